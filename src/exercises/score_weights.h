// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What an answer is worth wherever a score is written: the question bank's and the QTI package's
// questions, and a practice attempt as a learning platform records it. In half points, so that
// every weight is a whole number.

namespace morvane {

// A question of the bank and of the package: a value read off the screen is worth one point; the
// leading channel, a choice of two, half of it, since a guess is right one time in two.
inline constexpr int kReadingHalves = 2;
inline constexpr int kChoiceHalves = 1;

// An exercise of a practice attempt: every answer right at the first try is worth one point,
// right only after the hint half of it, anything else nothing.
inline constexpr int kRightAtOnceHalves = 2;
inline constexpr int kRightAfterHintHalves = 1;

// The points as the writers give them: "1", "0.5", "1.5".
std::string PointsText(int halves);

}  // namespace morvane
