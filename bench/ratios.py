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


# Each redraw against its own floor, the samples as a trace takes them: with the channels' values
# kept from the sweep before, the noise on them; under a new time base each time, the sines too.
CASES = {"BM_RefreshScreen/lines3": ("lines3", "BM_Floor"),
         "BM_RefreshScreen/dots3": ("dots3", "BM_Floor"),
         "BM_RefreshScreen/lines1": ("lines1", "BM_Floor"),
         "BM_RefreshScreenNewTimeBase": ("new time base", "BM_FloorNewTimeBase")}

results = load(sys.argv[1])
for floor_name, what in (("BM_Floor", "values kept"), ("BM_FloorNewTimeBase", "new time base")):
    floor = micros(results[floor_name])
    print(f"floor, {what} (4 x 4008 noisy sine samples): {floor:.1f} us, "
          f"{floor * 1000 / (4 * 4008):.1f} ns a sample")
for name, (case, floor_name) in CASES.items():
    redraw = micros(results[name])
    print(f"RefreshScreen {case:13s}: {redraw:.1f} us, {redraw / micros(results[floor_name]):.2f} x its floor")
# Each redraw with marks against the same redraw without them.
MARKED = {"BM_RefreshScreenLines1/marked": "BM_RefreshScreen/lines1",
          "BM_RefreshScreenLines1/far_off_marked": "BM_RefreshScreenLines1/far_off"}
for name, unmarked in MARKED.items():
    redraw = micros(results[name])
    print(f"RefreshScreen {name.split('/')[1]:14s}: {redraw:.1f} us, "
          f"{redraw / micros(results[unmarked]):.2f} x without marks")
if len(sys.argv) > 2:
    soft = load(sys.argv[2])
    for name, (case, _) in CASES.items():
        print(f"RefreshScreen {case:13s} in software: {micros(soft[name]):.1f} us, "
              f"{micros(soft[name]) / micros(results[name]):.2f} x the x87's")
