#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times morvane-worksheet writing a class set against morvane-render drawing the same pictures,
one process each, as a script would have to.

Usage: worksheet_pair.py LABEL RUNS WORKSHEET RENDER [WORKSHEET OPTIONS]...
The pictures' commands are read back with pdftotext from the worked key that the same options
write at one exercise a page; the set timed is the one the options ask for. The two sides run
alternately; wall and CPU times (the kernel's accounting of the children), medians of RUNS runs.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time


def run(command):
    quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
             (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    pid = os.posix_spawn(command[0], command, os.environ, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(command)} failed with status {status}")
    return usage.ru_utime + usage.ru_stime


def timed(commands):
    """Wall and CPU seconds of the commands run one after the other."""
    start = time.monotonic()
    cpu = sum(run(command) for command in commands)
    return time.monotonic() - start, cpu


def key_commands(key, render, folder):
    """Each picture's command from the key, the program and the output put in place."""
    text = subprocess.run(["pdftotext", key, "-"], check=True, capture_output=True,
                          text=True).stdout.splitlines()
    commands, pending = [], None
    for line in text:
        if line.startswith("morvane-render "):
            pending = ""
        if pending is not None:
            pending += " " + line.rstrip("\\")
            if not line.endswith("\\"):
                words = pending.split()
                words[0], words[-1] = render, os.path.join(folder, words[-1])
                commands.append(words)
                pending = None
    return commands


def main():
    label, runs, worksheet, render = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    options = sys.argv[5:]
    with tempfile.TemporaryDirectory() as folder:
        key = os.path.join(folder, "key.pdf")
        run([worksheet, *options, "--per-page", "1", "--key", key, "-o",
             os.path.join(folder, "worked.pdf")])
        pictures = key_commands(key, render, folder)
        if not pictures:
            sys.exit(f"no morvane-render command in {key}")
        whole = [worksheet, *options, "--key", key, "-o", os.path.join(folder, "set.pdf")]
        timed([whole]), timed(pictures)  # warm the page cache
        figures = ([], [])
        for _ in range(runs):
            figures[0].append(timed([whole]))
            figures[1].append(timed(pictures))
    (sheet_wall, render_wall), (sheet_cpu, render_cpu) = (
        [statistics.median(run[i] for run in side) for side in figures] for i in (0, 1))
    print(f"{label}: {sheet_wall * 1000:.0f} ms ({sheet_cpu * 1000:.0f} ms CPU) against "
          f"{render_wall * 1000:.0f} ms ({render_cpu * 1000:.0f} ms CPU) for {len(pictures)} "
          f"morvane-render runs of the same pictures, ratio {sheet_wall / render_wall:.2f} "
          f"({sheet_cpu / render_cpu:.2f} in CPU time)")


main()
