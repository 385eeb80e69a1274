// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/practice/practice_series_json.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "exercises/answer_box.h"
#include "exercises/answer_choice.h"
#include "exercises/answers.h"
#include "exercises/class_request.h"
#include "exercises/exercise_kinds.h"
#include "exercises/exercise_picture.h"
#include "exercises/exercise_settings.h"
#include "exercises/exercise_texts.h"
#include "exercises/practice_series.h"
#include "exercises/reading_check.h"
#include "exercises/reading_hints.h"
#include "model/meant_text.h"
#include "settings/query_words.h"
#include "settings/render_oscillogram.h"
#include "web/shared/json_text.h"

namespace morvane {

namespace {

// Turns a practice link's query into a LinkedSeries and writes the JSON and pictures for it.
// ReadPracticeSeries and CountsJson both pass the query through QueryWords, RequestWords and
// ReadClassRequest, so they judge a link by the same rules. SeriesJson then writes the whole
// series, CheckJson takes one exercise and SeriesPicture an index into it. Questions, answers and
// key lines are matched by position alone, as are the teacher's own exercises, so these orders
// must hold from one call to the next.
std::string JsonList(const std::vector<std::string>& items) {
  std::string json = "[";
  for (const std::string& item : items) json += (json.size() > 1 ? "," : "") + JsonQuoted(item);
  return json + "]";
}

// The page names the choices' options in its own words.
std::string ChoiceJson(ChoiceKind choice) {
  // The quotes are part of the returned text, so that None can be a bare null; do not pass it
  // through JsonQuoted.
  switch (choice) {
    case ChoiceKind::LeadingChannel:
      return "\"lead\"";
    case ChoiceKind::Slope:
      return "\"slope\"";
    case ChoiceKind::None:
      break;
  }
  return "null";
}

std::string ExerciseJson(const Exercise& exercise, Language language) {
  const std::vector<std::string> questions = Questions(exercise.kind, language);
  const std::vector<Answer> answers = Answers(exercise);
  // One index walks both lists below, so two questions against three answers would read past the
  // end of `questions`.
  if (questions.size() != answers.size())
    throw std::logic_error("an exercise whose questions and answers do not pair");
  std::string json = "{\"title\":" + JsonQuoted(KindTitle(exercise.kind, language)) +
                     ",\"description\":" + JsonQuoted(PictureDescription(exercise, language)) +
                     ",\"legends\":" + JsonList(LegendLines(exercise, language)) +
                     ",\"questions\":[";
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const AnswerBox box = BoxFor(exercise, answers[i]);
    json += std::string(i > 0 ? "," : "") + "{\"text\":" + JsonQuoted(questions[i]) +
            ",\"symbol\":" + JsonQuoted(QuantitySymbol(answers[i].quantity, language)) +
            ",\"unit\":" + JsonQuoted(box.unit) +
            ",\"choice\":" + ChoiceJson(ChoiceAsked(answers[i].quantity)) + "}";
  }
  return json + "]}";
}

}  // namespace

namespace {

// Words that FindRequestWord does not know in the link spelling are dropped without an error.
// Values are handed over as views, so `words` must outlive the result; both callers keep it in a
// local. A word without a value looks like one with an empty value.
std::vector<GivenWord> RequestWords(const std::vector<QueryWord>& words) {
  std::vector<GivenWord> given;
  for (const QueryWord& word : words) {
    if (const RequestWordRule* rule = FindRequestWord(RequestSpelling::Link, word.name))
      given.push_back({rule, word.value ? std::string_view(*word.value) : std::string_view()});
  }
  return given;
}

}  // namespace

LinkedSeries ReadPracticeSeries(std::string_view query, ClockSeconds now, Language language) {
  const std::vector<QueryWord> words = QueryWords(query);
  const ClassRequest request =
      ReadClassRequest(RequestWords(words), RequestSpelling::Link, kPracticeCounts, now, language);
  LinkedSeries series{request.kinds, request.seed, request.level, request.tolerance, {}};
  // The own readings must go in before the drawn ones, because SeriesPicture takes every index
  // below own_count as theirs. With 3 of them, indexes 0 to 2 show the teacher's picture and index
  // 3 is the first drawn exercise.
  if (request.own) {
    series.exercises = request.own->exercise.readings;
    series.own_picture = request.own->exercise.settings;
    series.own_count = series.exercises.size();
    if (request.own->place == OwnPlace::Only) return series;
  }
  for (Exercise& exercise : PracticeSeries(request.kinds, request.count,
                                           static_cast<std::uint64_t>(request.seed), request.level))
    series.exercises.push_back(std::move(exercise));
  return series;
}

std::string CountsJson(std::string_view query, ClockSeconds now, Language language) {
  // These defaults are replaced only once the whole request has been read, so a RequestError over
  // any word leaves all three in force.
  std::vector<ExerciseKind> kinds(std::begin(kAllKinds), std::end(kAllKinds));
  ClockSeconds seed = now;
  std::optional<ClassLevel> level;
  try {
    const std::vector<QueryWord> words = QueryWords(query);
    const ClassRequest request = ReadClassRequest(RequestWords(words), RequestSpelling::Link,
                                                  kPracticeCounts, now, language);
    kinds = request.kinds;
    seed = request.seed;
    level = request.level;
  } catch (const RequestError&) {
    // The form's choice cannot be read yet (no kind ticked): the limits of every kind.
  }
  return "{\"least\":1,\"most\":" + std::to_string(MostCount(kinds, seed, kPracticeCounts, level)) +
         ",\"usual\":" + std::to_string(kPracticeCounts.usual) + "}";
}

std::string SeriesJson(const LinkedSeries& series, Language language) {
  std::vector<std::string> kinds;
  for (const ExerciseKind kind : series.kinds) kinds.emplace_back(KindName(kind));
  const std::string level =
      series.level ? JsonQuoted(LevelName(*series.level)) : std::string("null");
  // The seed is written even when it came from the clock, so that the page can ask for the same
  // draw again. The tolerance is a string with a point, whatever the language.
  std::string json = "{\"seed\":" + std::to_string(series.seed) + ",\"kinds\":" + JsonList(kinds) +
                     ",\"level\":" + level +
                     ",\"tolerance\":" + JsonQuoted(series.tolerance.ticks.Text('.')) +
                     ",\"exercises\":[";
  for (std::size_t i = 0; i < series.exercises.size(); ++i)
    json += (i > 0 ? "," : "") + ExerciseJson(series.exercises[i], language);
  return json + "]}";
}

std::string KindsJson(Language language) {
  std::string json = "[";
  // Spans let one loop serve both arrays, whatever their lengths; the flag beside each ends up as
  // "named".
  for (const auto& [kinds, named] : {std::pair{std::span<const ExerciseKind>(kAllKinds), false},
                                     std::pair{std::span<const ExerciseKind>(kNamedKinds), true}}) {
    for (const ExerciseKind kind : kinds) {
      std::string asks;
      for (const std::string& question : Questions(kind, language)) {
        asks += std::string(asks.empty() ? "" : ",") + JsonQuoted(question);
      }
      // `json` runs on across both lists, so this comma test also parts the last ordinary kind
      // from the first named one.
      json += std::string(json.size() > 1 ? "," : "") + "{\"name\":" + JsonQuoted(KindName(kind)) +
              ",\"title\":" + JsonQuoted(KindTitle(kind, language)) + ",\"asks\":[" + asks +
              "],\"named\":" + (named ? "true" : "false") + "}";
    }
  }
  return json + "]";
}

std::string LevelsJson(std::string_view query, Language language) {
  std::string chosen = "null";
  // A later level word overrides an earlier one, even with null if it cannot be parsed, but one
  // without a value is passed over: "level=seconde&level=premiere" chooses premiere.
  for (const QueryWord& word : QueryWords(query)) {
    if (word.name != "level" || !word.value) continue;
    const std::optional<ClassLevel> level = ParseLevel(MeantText(*word.value));
    chosen = level ? JsonQuoted(LevelName(*level)) : "null";
  }
  std::string json = "{\"chosen\":" + chosen + ",\"levels\":[";
  for (const ClassLevel level : kAllLevels) {
    std::vector<std::string> kinds;
    for (const ExerciseKind kind : RulesOf(level).kinds) kinds.emplace_back(KindName(kind));
    json += std::string(level == kAllLevels[0] ? "" : ",") +
            "{\"name\":" + JsonQuoted(LevelName(level)) +
            ",\"title\":" + JsonQuoted(LevelWord(level, language)) +
            ",\"kinds\":" + JsonList(kinds) + "}";
  }
  return json + "]}";
}

std::string CheckJson(const Exercise& exercise, std::size_t box, std::string_view typed, int chosen,
                      Language language, ReadingTolerance tolerance) {
  const std::vector<Answer> answers = Answers(exercise);
  // Must come before both uses of `box` as an index: in `answers`, and in KeyLines, whose lines
  // must follow the answers' order.
  if (box >= answers.size()) throw std::out_of_range("no such answer box");
  const ReadingCheck check = CheckAnswer(exercise, box, typed, chosen, language, tolerance);
  const Answer& answer = answers[box];
  // The verdict's numeric value picks the word, so this order must follow Verdict's enumerators,
  // and a new one needs its word here.
  static constexpr const char* kVerdicts[] = {"right", "wrong", "unread"};
  return std::string("{\"verdict\":\"") + kVerdicts[static_cast<int>(check.verdict)] +
         "\",\"reason\":" + JsonQuoted(check.reason) +
         ",\"hint\":" + JsonQuoted(ReadingHint(exercise, answer.quantity, language)) +
         ",\"worked\":" + JsonQuoted(KeyLines(exercise, language)[box]) + "}";
}

Canvas PracticePicture(const Exercise& exercise, ClockSeconds seed) {
  return RenderOscillogram(ExerciseSettings(exercise, seed), ExerciseMarks(exercise));
}

Canvas SeriesPicture(const LinkedSeries& series, std::size_t index) {
  const Exercise& exercise = series.exercises.at(index);
  // own_picture is dereferenced without a test: ReadPracticeSeries sets it together with
  // own_count, and a series built elsewhere must do the same. An index past the series has already
  // thrown std::out_of_range from at().
  if (index < series.own_count)
    return RenderOscillogram(*series.own_picture, ExerciseMarks(exercise));
  return PracticePicture(exercise, series.seed);
}

}  // namespace morvane
