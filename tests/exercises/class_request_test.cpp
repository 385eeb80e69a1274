// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/class_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/exercise_kinds.h"
#include "exercises/variant_draw.h"
#include "requests/request_rows.h"

namespace morvane {
namespace {

// Puts requests for sets of exercises through ReadClassRequest and holds the results against the
// shared rows, the variant draw and the usual counts. RowWords turns a row into GivenWords, each
// pairing a text with the rule FindRequestWord finds for it; ReadClassRequest then gives a
// ClassRequest or throws RequestError. MostCount is checked against DrawVariants, which sets the
// real limit. This fixed time is passed as the clock, so a request without a seed gets the same
// one at every run.
constexpr ClockSeconds kNow = 1700000000;

// The words of a row as a front end spelling them so hands them over.
std::vector<GivenWord> RowWords(const RequestRow& row, RequestSpelling spelling) {
  const bool line = spelling == RequestSpelling::CommandLine;
  const struct {
    // A reference into the row, so the table copies no text and is good only while the row lives.
    const std::optional<std::string>& value;
    const char* option;
    const char* link;
  } kWords[] = {{row.kinds, "--kinds", "kinds"},
                {row.count, "--variants", "n"},
                {row.seed, "--seed", "seed"},
                {row.lang, "--lang", "lang"},
                {row.level, "--level", "level"},
                {row.tolerance, "--tolerance", "tolerance"},
                {row.mastery, "--mastery", "mastery"},
                {row.exercise, "--exercise", "exercise"},
                {row.ask, "--ask", "ask"},
                {row.place, "--exercise-place", "exercise-place"}};
  std::vector<GivenWord> words;
  for (const auto& word : kWords) {
    // An absent value gives no word at all, while an empty text is still handed over, so the
    // reader can tell the two apart.
    if (!word.value) continue;
    const RequestWordRule* rule = FindRequestWord(spelling, line ? word.option : word.link);
    // An EXPECT, since an ASSERT cannot leave a function that returns a value.
    EXPECT_NE(rule, nullptr) << word.option;
    words.push_back({rule, *word.value});
  }
  return words;
}

// Every row of the shared table, with the command line's spelling and bounds and with the
// link's: one verdict for both.
TEST(ClassRequest, GivesEachRowItsVerdict) {
  // A row holds a single expected count, so that count must come out under the bounds of both
  // front ends.
  const struct {
    RequestSpelling spelling;
    CountBounds counts;
  } kFrontEnds[] = {{RequestSpelling::CommandLine, kClassSetCounts},
                    {RequestSpelling::Link, kPracticeCounts}};
  for (const auto& front_end : kFrontEnds) {
    for (const RequestRow& row : ReadRequestRows(MORVANE_REQUEST_ROWS)) {
      SCOPED_TRACE(row.name);
      const std::vector<GivenWord> words = RowWords(row, front_end.spelling);
      try {
        const ClassRequest request =
            ReadClassRequest(words, front_end.spelling, front_end.counts, kNow, Language::fr);
        // The refusal should have been thrown above; the fields of a request taken by mistake are
        // not compared.
        if (row.refused) {
          ADD_FAILURE() << "accepted";
          continue;
        }
        std::vector<std::string> kinds;
        for (const ExerciseKind kind : request.kinds) kinds.emplace_back(KindName(kind));
        EXPECT_EQ(kinds, row.kinds_read);
        EXPECT_EQ(request.count, row.count_read);
        // Language and tolerance are compared only where the row states them; mastery, asked kinds
        // and place always are, so leaving those empty in a row demands that the request has none.
        if (row.lang_read) {
          EXPECT_EQ(request.language == Language::en ? "en" : "fr", *row.lang_read);
        }
        if (row.tolerance_read) {
          EXPECT_EQ(request.tolerance.ticks.Text('.'), *row.tolerance_read);
        }
        const std::optional<std::size_t> mastery = request.mastery;
        EXPECT_EQ(mastery, row.mastery_read);
        std::optional<std::vector<std::string>> asked;
        std::optional<std::string> place;
        if (request.own) {
          asked.emplace();
          for (const Exercise& reading : request.own->exercise.readings)
            asked->emplace_back(KindName(reading.kind));
          place = std::string(PlaceName(request.own->place));
        }
        EXPECT_EQ(asked, row.asked_read);
        EXPECT_EQ(place, row.place_read);
      } catch (const RequestError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(row.refused.value_or("(accepted)")), std::string::npos) << message;
        EXPECT_LT(message.size(), 400u) << message;
      }
    }
  }
}

// The limit is the draw's own: the most a request may ask for is drawn, one more is not,
// whatever the kinds' order and the seed, which change what a kind can give.
TEST(ClassRequest, MostCountIsWhatTheDrawGives) {
  const struct {
    std::vector<ExerciseKind> kinds;
    ClockSeconds seed;
  } kCases[] = {
      {{ExerciseKind::Period}, 1},
      {{ExerciseKind::Noise}, 42},
      {{ExerciseKind::Noise}, 1700000000},
      {{ExerciseKind::PhaseShift, ExerciseKind::Noise, ExerciseKind::DcComponent}, 7},
      {{ExerciseKind::DcComponent, ExerciseKind::Noise}, 3},
  };
  for (const auto& c : kCases) {
    // The upper bound of 1000 is meant to lie above what these kinds can give, so that the draw's
    // limit comes back and not the bound.
    const std::size_t most = MostCount(c.kinds, c.seed, {1, 1000});
    SCOPED_TRACE(most);
    EXPECT_EQ(DrawVariants(c.kinds, most, static_cast<std::uint64_t>(c.seed)).size(), most);
    EXPECT_THROW(DrawVariants(c.kinds, most + 1, static_cast<std::uint64_t>(c.seed)),
                 TooFewReadable);
    // A bound below the draw's limit wins over it.
    EXPECT_EQ(MostCount(c.kinds, c.seed, {1, most - 1}), most - 1);
  }
}

// With no count asked for, the front end's usual count, but never more than the kinds give.
TEST(ClassRequest, DefaultsToEveryKindTheUsualCountAndTheClock) {
  const ClassRequest request =
      ReadClassRequest({}, RequestSpelling::Link, kPracticeCounts, kNow, Language::en);
  EXPECT_EQ(request.kinds, std::vector<ExerciseKind>(std::begin(kAllKinds), std::end(kAllKinds)));
  EXPECT_EQ(request.count, kPracticeCounts.usual);
  EXPECT_EQ(request.seed, kNow);
  EXPECT_EQ(request.language, Language::en);
  // Both bounds are above 45, so the 45 can only be what the period exercises give with the seed
  // taken from kNow.
  const GivenWord period[] = {{FindRequestWord(RequestSpelling::Link, "kinds"), "period"}};
  EXPECT_EQ(ReadClassRequest(period, RequestSpelling::Link, {100, 200}, kNow, Language::fr).count,
            45u);
}

// A word given twice is read as its last; the language, wherever it stands, is the messages'.
TEST(ClassRequest, TheLastOfAWordAndTheLanguageFirst) {
  const auto rule = [](const char* name) { return FindRequestWord(RequestSpelling::Link, name); };
  // An unknown kind alone is refused, as the next request shows; this one passes only if the
  // earlier word is dropped before its text is judged.
  const GivenWord twice[] = {{rule("kinds"), "spectrum"}, {rule("kinds"), "phase"}};
  EXPECT_EQ(
      ReadClassRequest(twice, RequestSpelling::Link, kPracticeCounts, kNow, Language::fr).kinds,
      std::vector<ExerciseKind>{ExerciseKind::PhaseShift});
  // The bad kind stands before the language and the fallback is French, so an English message
  // proves the language is looked for first.
  const GivenWord late_language[] = {{rule("kinds"), "spectrum"}, {rule("lang"), "en"}};
  try {
    ReadClassRequest(late_language, RequestSpelling::Link, kPracticeCounts, kNow, Language::fr);
    FAIL() << "accepted";
  } catch (const RequestError& error) {
    EXPECT_STREQ(error.what(),
                 "kinds=spectrum: unknown kind of exercise \u201Cspectrum\u201D; the kinds: "
                 "period, amplitude, offset, phase, duty, noise, ellipse, rms, rise, trigger.");
  }
  // The count is "n" in a link and "--variants" on the command line, and neither spelling knows
  // the other's name.
  EXPECT_EQ(rule("variants"), nullptr);
  EXPECT_EQ(FindRequestWord(RequestSpelling::CommandLine, "--n"), nullptr);
}

}  // namespace
}  // namespace morvane
