// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/multiply_add.h"

namespace morvane {

namespace {

// Far from both ends of the doubles, so that a 64-bit value is two doubles exactly and its
// high one splits without overflow.
bool WithinSplitRange(Extended x) { return x == 0 || WithinQuickRange(RoundToDouble(x)); }

}  // namespace

MultiplyAdd::MultiplyAdd(Extended m, Extended c)
    : m_(m),
      c_(c),
      quick_(m != 0 && WithinSplitRange(m) && WithinSplitRange(c)),
      m_high_(RoundToDouble(m)),
      m_low_(RoundToDouble(m - m_high_)),
      m_halves_(Split(m_high_)),
      c_high_(RoundToDouble(c)),
      c_low_(RoundToDouble(c - c_high_)),
      short_(m_low_ == 0 && c_low_ == 0) {}

// Out of line: the quick route's rare fallback stays out of the sample's loop.
[[gnu::noinline]] double MultiplyAdd::OutOfLineOf(double x) const { return ExactOf(x); }

}  // namespace morvane
