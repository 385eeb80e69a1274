// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>

// Where a walk along a pattern stands: in which of its elements, whole lengths drawn and
// skipped in turn, and how much of that element is left. The walk measures its way in a
// double, adding each step to it, and each sum rounds as doubles do.

namespace morvane {

class PatternPhase {
public:
  // At the start of the first element; `pattern` must outlive the phase.
  explicit PatternPhase(std::span<const int> pattern);

  std::size_t Element() const { return element_; }
  double Left() const { return left_; }
  // Whether the current element is drawn: the first, third and so on.
  bool Drawing() const { return element_ % 2 == 0; }

  // Takes `step`, at most Left(), off the current element, and turns to the next one whole
  // when none is left.
  void Take(double step);

  // Takes whole elements, done += Left() and Take(Left()) each, for as long as that sum
  // comes to at most `limit`, and returns done after them: to the bit where taking them one
  // by one would bring it and the phase, in a few dozen steps however far that is. The
  // pattern not empty, done 0 or more and `limit` below 2^51.
  double PassWholeElements(double done, double limit);

private:
  double LeapToTheLimitsPowerOfTwo(double done, double limit) const;
  double PassWholePeriods(double done, double bound) const;
  void TurnToNextElement();

  std::span<const int> pattern_;
  double period_;  // the pattern's elements together
  std::size_t element_ = 0;
  double left_;  // of the current element
};

}  // namespace morvane
