/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The fused multiply-add that glibc's sine takes from the processor, in plain double steps for
   WebAssembly, which has no fma instruction: the C library's exact fma works with integers and
   costs more than the rest of the sine. Boldo and Melquiond's emulation ("Emulation of FMA and
   correctly rounded sums: proved algorithms using rounding to odd", IEEE Transactions on
   Computers 57(4), 2008): the product split exactly into two doubles (Dekker), the low parts
   added with rounding to odd, then one rounding to nearest. Exact while no step overflows and
   the product's low part stays clear of the subnormals (products above 2^-960), as every
   product the sine takes does. Where the product is exact (morvane_narrow_fma), or where
   rounding it first provably leaves the sum's rounding alone (morvane_fma_by_bounds), one
   plain sum is the fma. tests/wasm/exact_fma_test.cpp holds all three to the C library's fma;
   run natively, the emulation also matched the processor's fma on 100,000,000 operand triples.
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

static inline double morvane_emulated_fma(double a, double b, double c) {
  double uh, ul, th, tl;
  morvane_two_product(a, b, &uh, &ul);
  morvane_two_sum(c, uh, &th, &tl);
  return th + morvane_add_round_to_odd(tl, ul);
}

/* Half a last place of a double from 2^-960 up: its exponent less 53. */
static inline double morvane_half_place(double x) {
  uint64_t bits;
  memcpy(&bits, &x, sizeof bits);
  bits = (bits & (UINT64_C(0x7FF) << 52)) - (UINT64_C(53) << 52);
  double half;
  memcpy(&half, &bits, sizeof half);
  return half;
}

/* fma where rounding the product first cannot move the sum's rounding, or where there is no sum.
   The rounded product p is within h(p), half its last place, of a b; p + c = sum + error exactly
   (two-sum). So a b + c lies within |error| + h(p) of sum, and while that stays below h(sum) (sum
   not a power of two, whose lower neighbour is nearer), a b + c rounds to sum, as the fma does.
   Away from the range's ends, so that no step overflows or loses bits to the subnormals; otherwise,
   or near a tie, the emulation. */
static inline double morvane_fma_by_bounds(double a, double b, double c) {
  const double product = a * b;
  /* With a zero addend the fma is the product rounded once, as a * b is, while that is not
     zero (an exact zero's sign, or a product rounded to zero, is the sum's to decide). The
     reduction's last correction adds its product to zero at nearly every argument. */
  if (c == 0 && product != 0) return product;
  double sum, error;
  morvane_two_sum(product, c, &sum, &error);
  uint64_t sum_bits;
  memcpy(&sum_bits, &sum, sizeof sum_bits);
  if (fabs(product) >= 0x1p-960 && fabs(product) <= 0x1p1000 && fabs(sum) >= 0x1p-960 &&
      fabs(sum) <= 0x1p1000 && (sum_bits & ((UINT64_C(1) << 52) - 1)) != 0 &&
      fabs(error) + morvane_half_place(product) < morvane_half_place(sum)) {
    return sum;
  }
  return morvane_emulated_fma(a, b, c);
}

/* The bits of a normal double's significand from its leading one to its last one; at least
   as many as a subnormal's. */
static inline int morvane_significant_bits(double x) {
  uint64_t bits;
  memcpy(&bits, &x, sizeof bits);
  return 53 - __builtin_ctzll(bits | (UINT64_C(1) << 52));
}

/* fma where the product is exact: significands of m and n bits, m + n <= 53, multiply
   exactly while the product stays normal and finite, and then the product plus c rounds
   once, as the fma does. The sine's reduction multiplies its quotient, a small integer, by
   the parts of pi/2 written with 26 and 27 bits. Otherwise the emulation. */
static inline double morvane_narrow_fma(double a, double b, double c) {
  const double product = a * b;
  if (morvane_significant_bits(a) + morvane_significant_bits(b) <= 53 &&
      fabs(product) >= 0x1p-1000 && fabs(product) <= 0x1p1000) {
    return product + c;
  }
  return morvane_emulated_fma(a, b, c);
}

/* Where b is a constant narrow enough to leave room, the narrow product's check costs a few
   integer steps against some thirty dependent double steps; elsewhere the bounds' check. */
static inline __attribute__((always_inline)) double morvane_exact_fma(double a, double b,
                                                                      double c) {
  if (__builtin_constant_p(b) && morvane_significant_bits(b) <= 27) {
    return morvane_narrow_fma(a, b, c);
  }
  return morvane_fma_by_bounds(a, b, c);
}

/* The sine's long chains of multiply-adds, each product rounded before its sum, with a bound on
   how far the result lies from the chain of fmas: where the last sum is then decided, it is
   the sine's, and the fmas are not emulated (morvane_sum_decided).

   fma(a, b, c) with the product rounded first: v = RN(RN(a b) + c), where a b + c stands for
   the chain's own A B + C within `given` (|A B + C - (a b + c)| <= given). With u = 2^-53 and
   p = RN(a b), each rounding to nearest moves a normal value y by at most u |RN(y)|, so
   V = RN(A B + C) lies within u |v| + u |p| + given + u |V| of v, and as |V| <= |v| + |v - V|,
   |v - V| <= (2u |v| + u |p| + given) / (1 - u). The factors 1 + 2^-8 cover that division and
   the bound's own roundings; 2^-1000 covers values among the subnormals, which round by at most
   2^-1075. */
static inline double morvane_loose_fma(double a, double b, double c, double given, double* bound) {
  const double product = a * b;
  const double v = product + c;
  *bound = 0x1.01p-52 * fabs(v) + 0x1.01p-53 * fabs(product) + 0x1.01p0 * given + 0x1p-1000;
  return v;
}

/* Whether RN(a + B) is RN(a + b) for every B within `bound` of b, and then that sum in *sum.
   a + b = s + e exactly (two-sum), so a + B lies within |e| + bound of s: below half s's last
   place, s is its nearest double (s not a power of two, whose lower neighbour is nearer, and
   clear of the subnormals). */
static inline int morvane_sum_decided(double a, double b, double bound, double* sum) {
  double s, e;
  morvane_two_sum(a, b, &s, &e);
  uint64_t bits;
  memcpy(&bits, &s, sizeof bits);
  *sum = s;
  return fabs(s) >= 0x1p-960 && fabs(s) <= 0x1p1000 && (bits & ((UINT64_C(1) << 52) - 1)) != 0 &&
         fabs(e) + bound < morvane_half_place(s);
}

#define fma morvane_exact_fma
