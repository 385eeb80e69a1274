// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/multiply_add.h"

namespace morvane {

MultiplyAdd::MultiplyAdd(Extended m, Extended c)
    : m_(m),
      c_(c),
      quick_(m != 0 && WithinSplitRange(m) && WithinSplitRange(c)),
      m_parts_(PartsOf(m)),
      m_halves_(Split(m_parts_.high)),
      c_parts_(PartsOf(c)),
      short_(m_parts_.low == 0 && c_parts_.low == 0) {}

// Out of line: the quick route's rare fallback stays out of the sample's loop.
[[gnu::noinline]] double MultiplyAdd::OutOfLineOf(double x) const { return ExactOf(x); }

}  // namespace morvane
