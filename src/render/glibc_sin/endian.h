/* SPDX-License-Identifier: GPL-3.0-or-later */
/* glibc's private endian.h, as its sine reads it: which half of a double holds the sign and
   the exponent. WebAssembly is little-endian. */
#pragma once

#include_next <endian.h>

#if __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the glibc sine's tables are set up for little-endian doubles here"
#endif
#define LITTLE_ENDI 1
#define HIGH_HALF 1
#define LOW_HALF 0
