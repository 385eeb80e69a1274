// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/exact_entries.h"

#include <gtest/gtest.h>

#include "model/number_text.h"

namespace morvane {
namespace {

// Turns doubles into entry text and back. Each text must match exactly, and reading it with the
// same separator must return the very same double, so no digit the round trip needs may be
// dropped.
TEST(ExactEntryText, WritesTheShortestTextThatReadsBackLaidOutAsTheFieldsAre) {
  struct Case {
    double value;
    char separator;
    const char* text;
  };
  const Case kCases[] = {
      {0.1 + 0.2, '.', "0.30000000000000004"},
      {-1234.5, ',', "-1234,5"},
      {100, '.', "100"},
      {0.0001, ',', "0,0001"},
      {1.5e-5, '.', "1.5E-5"},
      {123456789012345.67, '.', "123456789012345.67"},
      {1e15, '.', "1E15"},
      {-1.7976931348623157e308, ',', "-1,7976931348623157E308"},
      {5e-324, '.', "5E-324"},
  };
  for (const Case& c : kCases) {
    const std::string text = ExactEntryText(c.value, c.separator);
    EXPECT_EQ(text, c.text);
    // EXPECT_EQ compares doubles exactly: a text of 0.3 would fail for 0.1 + 0.2.
    EXPECT_EQ(TextToNumber(text, c.separator), c.value) << text;
  }
}

}  // namespace
}  // namespace morvane
