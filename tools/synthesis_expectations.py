#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works out the exact sample values that tests/render/synthesis_test.cpp expects.

Usage: tools/synthesis_expectations.py (from anywhere; the Python standard library only).

An independent model of a sample's arithmetic, not a copy of the C++: exact rational
arithmetic (fractions.Fraction) with every intermediate rounded as the program rounds it, to
a 64-bit significand (extended) or to a 53-bit one (stored double), ties to even; math.sin and
math.fmod stand for the C library's, which take and give doubles. It prints each case of the
test with its value; a value computed with doubles only, or with a constant rounded
differently, misses them in the last bits.
"""

import math
from fractions import Fraction

TWO = Fraction(2)


def round_significand(x, bits, smallest_exponent):
    """x rounded to `bits` significant bits, ties to even, no finer than 2^smallest_exponent."""
    if x == 0:
        return Fraction(0)
    magnitude = abs(x)
    exponent = magnitude.numerator.bit_length() - magnitude.denominator.bit_length()
    if TWO**exponent > magnitude:
        exponent -= 1
    step = TWO ** max(exponent - (bits - 1), smallest_exponent)
    whole, rest = divmod(magnitude / step, 1)
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return (whole * step) if x > 0 else -(whole * step)


def ext(x):
    """An x87 extended-precision result."""
    return round_significand(Fraction(x), 64, -16445)


class Overflow(Exception):
    pass


def store(x):
    """A result stored as a double; beyond the double range it is a fault."""
    value = round_significand(Fraction(x), 53, -1074)
    if abs(value) >= TWO**1024:
        raise Overflow
    return value


def double(x):
    return Fraction(float(x))


SAMPLE_STEP = ext(Fraction(1, 400))  # 0.0025L
PER_DEGREE = ext(Fraction(1, 180))  # 1.0L / 180
TWO_PI = double(2 * math.pi)
PI = double(math.pi)
PER_CENT = double(0.01)
NOISE_SCALE = ext(1 / double(3651.48))


class Noise:
    """The generator: a 64-bit state seeded from a 32-bit value."""

    MULTIPLIER = (346 << 32) + 20021

    def __init__(self, seed):
        low = (seed * 22695477 + 1) % 2**32
        self.state = low

    def below_4001(self):
        self.state = (self.state * self.MULTIPLIER + 1) % 2**64
        return ((self.state >> 32) & 0x7FFFFFFF) % 4001


def sample_value(noise, i, forme, f, A, O, D, N, P, Tb=0.001):
    f, A, O, D, N, P, Tb = (double(v) for v in (f, A, O, D, N, P, Tb))
    t = store(ext(i * Tb) * SAMPLE_STEP)
    half_swing = ext(A / 2)
    duty = ext(D * PER_CENT)

    def phase_fraction():
        shifted = store(t + ext(ext(P + 360) / ext(360 * f)))
        period = store(ext(1 / f))
        remainder = store(math.fmod(float(shifted), float(period)))
        return store(remainder * f)

    if forme == "dc":
        w = O
    elif forme == "sine":
        phi = store(ext(ext(TWO_PI * f) * t) + ext(ext(P * PI) * PER_DEGREE))
        w = store(ext(half_swing * double(math.sin(float(phi)))) + O)
    elif forme == "square":
        r = phase_fraction()
        w = store(O + half_swing) if duty > r else store(O - half_swing)
    else:
        r = phase_fraction()
        minimum = ext(O - half_swing)
        if duty > r:
            w = store(minimum + ext(ext(r / duty) * A))
        else:
            w = store(minimum + ext(ext(ext(1 - r) / ext(1 - duty)) * A))
    draws = sum(noise.below_4001() for _ in range(10))
    return store(ext(ext((draws - 20000) * N) * NOISE_SCALE) + w)


def wave(forme="sine", f=200, A=4, O=0, D=50, N=0, P=0):
    return dict(forme=forme, f=f, A=A, O=O, D=D, N=N, P=P)


# (name, wave, sample); each sample is taken on its own, right after seeding with 1.
EDGE_CASES = [
    ("sine starts at 0", wave(), 0),
    ("sine quarter period", wave(), 500),
    ("sine half period", wave(), 1000),
    ("sine P 90 starts at its maximum", wave(O=1, P=90), 0),
    ("sine near the end of the sweep", wave(), 3999),
    ("sine with an odd phase", wave(P=33.3), 7),
    ("square starts high", wave("square"), 0),
    ("square high until r passes d", wave("square"), 1000),
    ("square falls", wave("square"), 1001),
    ("square low at period end", wave("square"), 1999),
    ("square next period high", wave("square"), 2000),
    ("square P 270 starts low", wave("square", P=270), 0),
    ("square P 270 low a quarter", wave("square", P=270), 499),
    ("square P 270 then high", wave("square", P=270), 500),
    ("square P 270 high half period", wave("square", P=270), 1499),
    ("square P 270 low again", wave("square", P=270), 1500),
    ("triangle starts at minimum", wave("triangle"), 0),
    ("triangle one step up", wave("triangle"), 1),
    ("triangle quarter", wave("triangle"), 500),
    ("triangle top", wave("triangle"), 1000),
    ("triangle last before period", wave("triangle"), 1999),
    ("triangle next period", wave("triangle"), 2000),
    ("sawtooth D 0 jumps to top", wave("triangle", D=0), 0),
    ("sawtooth D 0 quarter", wave("triangle", D=0), 500),
    ("sawtooth D 0 end", wave("triangle", D=0), 1999),
    ("sawtooth D 100 start", wave("triangle", D=100), 0),
    ("sawtooth D 100 half", wave("triangle", D=100), 1000),
    ("sawtooth D 100 end", wave("triangle", D=100), 1999),
]

# Sample 0 one step before a period boundary, where rounding makes r exactly 1.
ROUNDED_TO_ONE = [
    (f"{forme} D {D}", wave(forme, f=1.000003535626655, D=D, P=-1e-16), 0)
    for forme in ("square", "triangle")
    for D in (50, 99.99, 100)
]


def main():
    for title, cases in (("Exact values at the edges", EDGE_CASES),
                         ("Phase fraction rounded to one", ROUNDED_TO_ONE)):
        print(f"{title}:")
        for name, settings, i in cases:
            print(f"  {name}: {float(sample_value(Noise(1), i, **settings))!r}")
    print("Noise, DC 1 V with 0.5 V RMS, samples 0 and 1 after seeding with 1:")
    noise = Noise(1)
    for i in (0, 1):
        print(f"  {float(sample_value(noise, i, 'dc', 200, 4, 1, 50, 0.5, 0))!r}")


if __name__ == "__main__":
    main()
