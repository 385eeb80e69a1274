// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/shared/readable_colour.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// WCAG's own figures: black on white is 21:1, white on white 1:1, pure red on white 3.998:1.
TEST(ReadableColour, ContrastAsWcagComputesIt) {
  EXPECT_NEAR(ContrastRatio(clBlack, clWhite), 21, 1e-9);
  EXPECT_NEAR(ContrastRatio(clWhite, clWhite), 1, 1e-9);
  EXPECT_NEAR(ContrastRatio(clWhite, clRed), 3.998, 5e-4);
}

// The window's red is darkened to the lightest red that reads at 4.5:1; the next lighter one
// does not. The other channels' colours and black are the window's.
TEST(ReadableColour, DarkensOnlyWhatFailsAndNoMoreThanNeeded) {
  EXPECT_EQ(ReadableOnWhite(clRed), 0xEE0000u);
  EXPECT_GE(ContrastRatio(0xEE0000, clWhite), 4.5);
  EXPECT_LT(ContrastRatio(0xEF0000, clWhite), 4.5);
  for (const Colour kept : {clBlack, clBlue, clGreen, clPurple})
    EXPECT_EQ(ReadableOnWhite(kept), kept);
  EXPECT_EQ(ReadableOnWhite(0xFFFF00), 0x7A7A00u);
}

}  // namespace
}  // namespace morvane
