#!/usr/bin/python3
"""Prints each redraw case of the benchmark's JSON output as a ratio to the floor."""

import json
import sys

results = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
floor = results["BM_Floor"]["real_time"]
print(f"floor (4 x 4008 noisy sine samples): {floor / 1000:.3f} ms, "
      f"{floor / (4 * 4008):.1f} ns a sample")
for name, result in results.items():
    if name.startswith("BM_RefreshScreen/"):
        case = name.split("/", 1)[1]
        print(f"RefreshScreen {case:7s}: {result['real_time'] / 1000:.3f} ms, "
              f"{result['real_time'] / floor:.2f} x the floor")
