// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "exercises/class_levels.h"
#include "exercises/exercise.h"
#include "exercises/own_exercise.h"
#include "exercises/tolerances.h"
#include "model/clock_seconds.h"
#include "texts/texts.h"

// A class's request, as morvane-worksheet's options and the practice page's link and form
// give it: which kinds, how many variants (or exercises), the seed, the language, the class's
// level and the readings' tolerance. One reader
// for all of them, one row a word (kRequestWords, class_request.cpp), so that a word reads the
// same wherever it is written.
//
// The rules every front end shares: words are compared as WordKey compares them (any case,
// accents optional, no-break spaces as spaces, decomposed accents as composed); the kinds are
// a list separated by commas, where blanks around a name and empty items are layout and a
// kind named twice is taken once, where it first comes; numbers are whole, blanks around them
// dropped; a count is at most what the front end allows and what the kinds asked for give with
// this seed (MostCount).

namespace morvane {

// Where a teacher's own exercise goes: alone, the same for every student, or first on each
// sheet before the drawn ones.
enum class OwnPlace { Only, First };

struct OwnRequest {
  OwnExercise exercise;
  OwnPlace place = OwnPlace::Only;
};

struct ClassRequest {
  std::vector<ExerciseKind> kinds;  // each once, in the order asked; all of them by default
  std::size_t count;                // variants of a class set, exercises of a practice series
  ClockSeconds seed;                // `now` by default
  Language language;
  std::optional<ClassLevel> level;     // none: the draw as Terminale's
  ReadingTolerance tolerance;          // one small tick by default
  std::optional<unsigned> mastery;     // the percent a platform's attempt passes with; none: unset
  std::optional<OwnRequest> own = {};  // the readings asked of a picture of the teacher's own
};

// The place's word in links and options: "only", "first".
std::string_view PlaceName(OwnPlace place);

// The link's words that ask for the own exercise again:
// "exercise=--ch1%20sine,f=1kHz...&ask=period,amplitude&exercise-place=only".
std::string OwnLinkWords(const OwnRequest& own);

// How a front end writes the words, and so how its messages quote them.
enum class RequestSpelling {
  CommandLine,  // "--kinds phase,period"
  Link,         // "kinds=phase,period"
};

// A front end's count when none is asked for, and the most it takes.
struct CountBounds {
  std::size_t usual;
  std::size_t most;
};

// A class set: a class's worth and more; a practice series: beyond a session's worth, and
// drawing many more would keep a phone busy.
inline constexpr CountBounds kClassSetCounts{30, 200};
inline constexpr CountBounds kPracticeCounts{10, 50};

struct RequestWordRule;

struct GivenWord {
  const RequestWordRule* rule;
  std::string_view value;  // as written, not yet normalised
};

// The rule of the word a front end names `name` ("--variants", "n"); nothing for another word.
const RequestWordRule* FindRequestWord(RequestSpelling spelling, std::string_view name);

// A word that cannot be read; the text, in the request's language (`fallback` until its own
// language is read), quotes the word as written and names what is accepted.
class RequestError : public std::invalid_argument {
public:
  using std::invalid_argument::invalid_argument;
};

// The request the words give, in any order (a word given twice: the last). Throws RequestError.
ClassRequest ReadClassRequest(std::span<const GivenWord> words, RequestSpelling spelling,
                              CountBounds counts, ClockSeconds now, Language fallback);

// The greatest count that `kinds`, `seed` and `level` allow under `counts`.
std::size_t MostCount(const std::vector<ExerciseKind>& kinds, ClockSeconds seed, CountBounds counts,
                      std::optional<ClassLevel> level = {});

}  // namespace morvane
