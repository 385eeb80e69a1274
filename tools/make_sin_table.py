#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes tests/render/sin_table.bin: glibc's sin over 100,000 arguments spread as the
waveform synthesis spreads them, for the test that every build's sin gives glibc's bits.

Usage: /usr/bin/python3 tools/make_sin_table.py, on x86-64 Linux with glibc (Python's
math.sin is the C library's). See tools/README.md.
"""

import math
import pathlib
import random
import struct

OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "tests/render/sin_table.bin"

SWEEPS = 500
SAMPLES_PER_SWEEP = 200  # every 20th of a sweep's 4008, from a different start each sweep
SAMPLE_STRIDE = 20
TIME_BASES = [m * 10.0**e for e in range(-9, 3) for m in (1, 2, 5)][:34]  # 1 ns .. 100 s


def sweep_parameters(rng):
    """Frequency, time base and phase of one sweep: every decade the entries allow in
    practice, the whole time-base ladder, round and arbitrary phases."""
    mantissa = rng.choice((1.0, 2.0, 5.0, 1.5, 3.3, rng.uniform(1, 10)))
    frequency = mantissa * 10.0 ** rng.randint(-3, 12)
    phase = rng.choice((0.0, 30.0, 90.0, -45.0, 360.0, -360.0, rng.uniform(-360, 360)))
    return frequency, rng.choice(TIME_BASES), phase


def arguments(sweep, frequency, time_base, phase):
    """As the test computes them, in doubles: (2 pi f) t + P pi / 180, t = i Tb 0.0025."""
    angular_speed = 2 * math.pi * frequency
    phase_angle = phase * math.pi / 180
    first = sweep % SAMPLE_STRIDE
    for k in range(SAMPLES_PER_SWEEP):
        t = (first + k * SAMPLE_STRIDE) * time_base * 0.0025
        yield angular_speed * t + phase_angle


def main():
    rng = random.Random(15)
    sweeps = [sweep_parameters(rng) for _ in range(SWEEPS)]
    # The table: the sweep count, each sweep's three doubles, then the last byte of glibc's
    # result for every argument, sweep by sweep; all little-endian. The last byte decides
    # between results the test has already found within 64 units in the last place.
    table = bytearray(struct.pack("<I", SWEEPS))
    for frequency, time_base, phase in sweeps:
        table += struct.pack("<ddd", frequency, time_base, phase)
    for sweep, (frequency, time_base, phase) in enumerate(sweeps):
        for x in arguments(sweep, frequency, time_base, phase):
            table.append(struct.unpack("<Q", struct.pack("<d", math.sin(x)))[0] & 0xFF)
    OUTPUT.write_bytes(table)


if __name__ == "__main__":
    main()
