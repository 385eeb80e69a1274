#!/usr/bin/python3
"""Times morvane-worksheet writing a class set against morvane-render drawing the same pictures,
one process each, as a script would have to.

Usage: worksheet_pair.py LABEL RUNS WORKSHEET RENDER [WORKSHEET OPTIONS]...
The pictures' commands are read back from the set's key with pdftotext. The two sides run
alternately; wall times, medians of RUNS runs.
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
    _, status, _ = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(command)} failed with status {status}")


def timed(commands):
    start = time.monotonic()
    for command in commands:
        run(command)
    return time.monotonic() - start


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
        whole = [worksheet, *options, "--key", key, "-o", os.path.join(folder, "set.pdf")]
        run(whole)
        pictures = key_commands(key, render, folder)
        timed([whole]), timed(pictures)  # warm the page cache
        figures = ([], [])
        for _ in range(runs):
            figures[0].append(timed([whole]))
            figures[1].append(timed(pictures))
    sheet, renders = (statistics.median(f) for f in figures)
    print(f"{label}: {sheet * 1000:.0f} ms against {renders * 1000:.0f} ms for "
          f"{len(pictures)} morvane-render runs of the same pictures, ratio {sheet / renders:.2f}")


main()
