#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints each redraw case of the benchmark's JSON output as a ratio to the floor, and, given
a second output from the build with the extended arithmetic in software, each of its redraw
cases as a ratio to the same case on the x87.

CPU time rather than wall time: on a shared machine the process's own time is the steadier.
"""

import json
import sys

UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def micros(result):
    return result["cpu_time"] * UNIT_SECONDS[result["time_unit"]] * 1e6


def load(path):
    return {b["name"]: b for b in json.load(open(path))["benchmarks"]}


results = load(sys.argv[1])
floor = micros(results["BM_Floor"])
print(f"floor (4 x 4008 noisy sine samples): {floor:.1f} us, "
      f"{floor * 1000 / (4 * 4008):.1f} ns a sample")
for name, result in results.items():
    if name.startswith("BM_RefreshScreen/"):
        case = name.split("/", 1)[1]
        print(f"RefreshScreen {case:7s}: {micros(result):.1f} us, "
              f"{micros(result) / floor:.2f} x the floor")
if len(sys.argv) > 2:
    for name, result in load(sys.argv[2]).items():
        if name.startswith("BM_RefreshScreen/"):
            case = name.split("/", 1)[1]
            print(f"RefreshScreen {case:7s} in software: {micros(result):.1f} us, "
                  f"{micros(result) / micros(results[name]):.2f} x the x87's")
