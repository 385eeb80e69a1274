// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/meant_text.h"

#include <gtest/gtest.h>

#include <string>

#include "model/word_key.h"

namespace morvane {
namespace {

// Typed text as NFC has it: the expected texts are Python's unicodedata.normalize("NFC", ...),
// with no-break spaces then as blanks.
TEST(MeantText, ComposesLatinLettersAndTakesNoBreakSpacesAsBlanks) {
  struct Case {
    const char* name;
    std::string typed;
    std::string meant;
  };
  // Dot below followed by circumflex shows full composition: e, U+0323 and U+0302 become the
  // single U+1EC7. Composition must not reach across a foreign byte either, so the acute after
  // 0xFF stays apart from the e. U+202E and U+200B come through unchanged, since only no-break
  // spaces turn into blanks.
  const Case kCases[] = {
      {"already composed", "période carré", "période carré"},
      {"a decomposed acute", "pe\u0301riode carre\u0301", "période carré"},
      {"capitals and cedilla", "E\u0301C\u0327", "\u00C9\u00C7"},
      {"two marks in canonical order", "e\u0323\u0302", "\u1EC7"},
      {"a mark on a composed letter", "\u00EA\u0301", "\u1EBF"},
      {"a mark no Latin letter takes", "x\u0301", "x\u0301"},
      {"a lone mark", "\u0301e", "\u0301e"},
      {"a mark after a blank", " \u0301", " \u0301"},
      {"no-break spaces", "1\u00A0kHz 2\u202FV 3\u2007s", "1 kHz 2 V 3 s"},
      {"other characters as they are", "µ° \u202E\u200B", "µ° \u202E\u200B"},
      {"bytes that are not UTF-8, then a mark", "e\xFF\u0301", "e\xFF\u0301"},
  };
  for (const Case& c : kCases) EXPECT_EQ(MeantText(c.typed), c.meant) << c.name;
}

TEST(WordKey, ComparesInAnyCaseAccentsAndBlanksOptional) {
  struct Case {
    std::string typed;
    std::string key;
  };
  // Blanks at the ends go and a run of blanks and tabs inside becomes one blank, so "  Rapport \t
  // Cyclique " gives "rapport cyclique". A zero-width space is no blank and stays in the key.
  const Case kCases[] = {
      {"  Rapport \t Cyclique ", "rapport cyclique"},
      {"PÉRIODE", "periode"},
      {"De\u0301phasage", "dephasage"},
      {"\u00A0bruit\u202F", "bruit"},
      {"pe\u200Briod", "pe\u200Briod"},
      {"", ""},
  };
  // These cases have no name, so the typed text labels a failure.
  for (const Case& c : kCases) EXPECT_EQ(WordKey(c.typed), c.key) << c.typed;
}

}  // namespace
}  // namespace morvane
