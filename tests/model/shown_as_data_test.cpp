// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shown_as_data.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

// What could pass for the message's own words, end it or reorder it is written as an escape;
// what a person reads as text stays as it is.
TEST(ShownAsData, EscapesWhatCouldForgeTheMessage) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case kCases[] = {
      {"plain text and accents", "vpp=1,5 µV é°", "vpp=1,5 µV é°"},
      {"a forged line", "1\nVotre professeur", "1\\nVotre professeur"},
      {"carriage return and tab", "a\r\tb", "a\\r\\tb"},
      {"a NUL that would end the text", std::string("1\0abc", 5), "1\\x00abc"},
      {"escape and delete", "\x1B[31m\x7F", "\\x1b[31m\\x7f"},
      {"a C1 control", "a\u0085b", "a\\u0085b"},
      {"line and paragraph separators", "a\u2028b\u2029c", "a\\u2028b\\u2029c"},
      {"a right-to-left override", "\u202Etxt.exe", "\\u202etxt.exe"},
      {"invisible marks", "a\u200Bb\uFEFF", "a\\u200bb\\ufeff"},
      {"isolates, marks and format characters", "\u2066a\u2069\u200E\u00AD\U000E0041",
       "\\u2066a\\u2069\\u200e\\u00ad\\U000e0041"},
      {"spaces that look like a blank", "1\u00A0kHz 1\u202FkHz", "1\\u00a0kHz 1\\u202fkHz"},
      {"noncharacters", "\uFFFE\uFDD0\U0010FFFF", "\\ufffe\\ufdd0\\U0010ffff"},
      {"bytes that are not UTF-8", "a\xFF\xC3(\xED\xA0\x80", "a\\xff\\xc3(\\xed\\xa0\\x80"},
      {"a sequence cut short at the end", "a\xE2\x82", "a\\xe2\\x82"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ShownAsData(c.text), c.shown) << c.name;
  }
}

// `limit` characters at most, the ellipsis one of them; an escape is never cut in two.
TEST(ShownAsData, CutsLongTextsWithAnEllipsis) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t limit;
    std::string shown;
  };
  const Case kCases[] = {
      {"exactly the limit", "abcde", 5, "abcde"},
      {"one more", "abcdef", 5, "abcd\u2026"},
      {"accents count as one character", "ééééé", 5, "ééééé"},
      {"an escape that would cross the limit", "abc\nd", 5, "abc\u2026"},
      {"an escape that ends exactly there", "abc\n", 5, "abc\\n"},
      {"a hundred thousand digits", std::string(100000, '7'), kShownLength,
       std::string(kShownLength - 1, '7') + "\u2026"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ShownAsData(c.text, c.limit), c.shown) << c.name;
  }
}

}  // namespace
}  // namespace morvane
