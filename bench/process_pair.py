#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times two whole commands against each other: wall time and peak memory as ratios.

Usage: process_pair.py LABEL RUNS COMMAND_A... -- COMMAND_B...
The two run alternately under the offscreen Qt platform, output discarded; each run's
figures come from the kernel's accounting of that child alone, and medians are quoted.
"""

import os
import statistics
import sys
import time


def run(command):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
             (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.monotonic()
    pid = os.posix_spawn(command[0], command, env, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(command)} failed with status {status}")
    return elapsed, usage.ru_maxrss


def main():
    label, runs = sys.argv[1], int(sys.argv[2])
    split = sys.argv.index("--")
    a, b = sys.argv[3:split], sys.argv[split + 1:]
    run(a), run(b)  # warm the page cache
    figures = ([], [])
    for _ in range(runs):
        figures[0].append(run(a))
        figures[1].append(run(b))
    time_a, time_b = (statistics.median(t for t, _ in f) for f in figures)
    memory_a, memory_b = (statistics.median(m for _, m in f) for f in figures)
    print(f"{label}: {time_a * 1000:.1f} ms against {time_b * 1000:.1f} ms, "
          f"ratio {time_a / time_b:.2f}; peak memory {memory_a / 1024:.1f} MiB against "
          f"{memory_b / 1024:.1f} MiB, ratio {memory_a / memory_b:.2f}")


main()
