#!/usr/bin/python3
"""Start-up to the first picture, and peak memory, against a minimal Qt window.

Runs the two programs alternately under the offscreen platform and prints medians and
ratios; each run's figures come from the kernel's accounting of that child alone.
"""

import os
import statistics
import sys
import time


def run(program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    start = time.monotonic()
    quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
             (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    pid = os.posix_spawn(program, [program], env, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program} failed with status {status}")
    return elapsed, usage.ru_maxrss


def main():
    morvane, minimal, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 15
    run(morvane), run(minimal)  # warm the page cache
    figures = {morvane: [], minimal: []}
    for _ in range(runs):
        for program in (morvane, minimal):
            figures[program].append(run(program))
    times = {p: statistics.median(t for t, _ in f) for p, f in figures.items()}
    memory = {p: statistics.median(m for _, m in f) for p, f in figures.items()}
    print(f"start-up to first picture: {times[morvane] * 1000:.1f} ms against "
          f"{times[minimal] * 1000:.1f} ms, ratio {times[morvane] / times[minimal]:.2f}")
    print(f"peak resident memory: {memory[morvane] / 1024:.1f} MiB against "
          f"{memory[minimal] / 1024:.1f} MiB, ratio {memory[morvane] / memory[minimal]:.2f}")


main()
