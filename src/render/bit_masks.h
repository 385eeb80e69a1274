// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Branch-free choices between integers, for the canvas's trace steps: a mask is all ones
// (-1) or all zeros (0), and picking with it costs no branch to mispredict.

namespace morvane::detail {

// -1 when the condition holds, else 0.
constexpr int MaskIf(bool condition) { return -static_cast<int>(condition); }

// -1 when value is negative, else 0 (an arithmetic shift of the sign bit).
constexpr int SignMask(int value) { return value >> 31; }

// -value when mask is -1, value when it is 0.
constexpr int NegateIf(int mask, int value) { return (value ^ mask) - mask; }

// if_set when mask is -1, if_clear when it is 0.
constexpr int Select(int mask, int if_set, int if_clear) {
  return (if_set & mask) | (if_clear & ~mask);
}

}  // namespace morvane::detail
