/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The fused multiply-add that glibc's sine takes from the processor, in plain double steps for
   WebAssembly, which has no fma instruction: the C library's exact fma works with integers and
   costs more than the rest of the sine. Boldo and Melquiond's emulation ("Emulation of FMA and
   correctly rounded sums: proved algorithms using rounding to odd", IEEE Transactions on
   Computers 57(4), 2008): the product split exactly into two doubles (Dekker), the low parts
   added with rounding to odd, then one rounding to nearest. Exact while no step overflows and
   the product's low part stays clear of the subnormals (products above 2^-960), as every
   product the sine takes does. tests/wasm/exact_fma_test.cpp holds it to the C library's exact
   fma; run natively, it also matched the processor's fma on 100,000,000 operand triples.
   Included before glibc's files, it stands in for their fma. */
#pragma once

#include <math.h>
#include <stdint.h>
#include <string.h>

/* hi + lo == a + b exactly (Knuth's two-sum). */
static inline void morvane_two_sum(double a, double b, double* hi, double* lo) {
  double s = a + b;
  double bb = s - a;
  *hi = s;
  *lo = (a - (s - bb)) + (b - bb);
}

/* hi + lo == a * b exactly (Dekker's product with Veltkamp's split). */
static inline void morvane_two_product(double a, double b, double* hi, double* lo) {
  const double split = 134217729.0; /* 2^27 + 1 */
  double ta = split * a, tb = split * b;
  double ah = ta - (ta - a), al = a - ah;
  double bh = tb - (tb - b), bl = b - bh;
  double p = a * b;
  *hi = p;
  *lo = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

/* a + b rounded to odd: the exact sum where it is a double, else whichever of its two
   neighbouring doubles has an odd last bit. Without a branch: whether rounding to nearest chose
   the even neighbour is a coin toss, which a branch would mispredict half the time. */
static inline double morvane_add_round_to_odd(double a, double b) {
  double s, e;
  morvane_two_sum(a, b, &s, &e);
  uint64_t bits;
  memcpy(&bits, &s, sizeof bits);
  /* The odd neighbour lies on e's side: one step away from zero or one towards it. */
  const uint64_t inexact = e != 0 ? 1 : 0;
  const uint64_t even_and_inexact = inexact & ~bits & 1;
  const uint64_t away_from_zero = (e > 0) == (s > 0) ? 1 : 0;
  bits += even_and_inexact * (2 * away_from_zero - 1);
  memcpy(&s, &bits, sizeof s);
  return s;
}

static inline double morvane_exact_fma(double a, double b, double c) {
  double uh, ul, th, tl;
  morvane_two_product(a, b, &uh, &ul);
  morvane_two_sum(c, uh, &th, &tl);
  return th + morvane_add_round_to_odd(tl, ul);
}

#define fma morvane_exact_fma
