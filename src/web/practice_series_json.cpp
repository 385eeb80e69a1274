// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/practice_series_json.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "exercises/answer_box.h"
#include "exercises/answers.h"
#include "exercises/exercise_kinds.h"
#include "exercises/exercise_picture.h"
#include "exercises/exercise_settings.h"
#include "exercises/exercise_texts.h"
#include "exercises/practice_series.h"
#include "exercises/reading_check.h"
#include "exercises/reading_hints.h"
#include "exercises/variant_draw.h"
#include "model/shown_as_data.h"
#include "settings/render_oscillogram.h"
#include "web/json_text.h"

namespace morvane {

namespace {

// Reads a practice series from separate texts for kinds, count and seed, draws its exercises and
// writes them as JSON, then checks answers and renders pictures for single exercises.
// ReadPracticeSeries checks the kinds, then the count, then the seed, and draws last, so a request
// with several faults reports only the first, as std::invalid_argument with a message in the
// language asked for. ExerciseJson and CheckJson pair questions, answers and key lines by
// position. This default applies when the count text is empty.
constexpr std::size_t kDefaultCount = 10;
// Beyond a session's worth; and drawing many more would keep a phone busy.
constexpr std::size_t kMaxCount = 50;

// An empty list means every kind, but a list of commas alone is refused. Empty names are skipped,
// and a repeated kind counts once, at its first place: "phase,,period,phase" gives phase, period.
std::vector<ExerciseKind> ReadKinds(std::string_view list, Language language) {
  if (list.empty()) return {std::begin(kAllKinds), std::end(kAllKinds)};
  std::vector<ExerciseKind> kinds;
  // With no comma left, find gives npos and the minimum turns it into the list's size; start then
  // becomes size + 1, which ends the loop. After a trailing comma start equals the size, which
  // substr still accepts, giving an empty name.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view name = list.substr(start, comma - start);
    start = comma + 1;
    if (name.empty()) continue;
    const std::optional<ExerciseKind> kind = ParseKind(name);
    if (!kind) {
      std::string known;
      for (const ExerciseKind each : kAllKinds)
        known += (known.empty() ? "" : ", ") + std::string(KindName(each));
      throw std::invalid_argument(
          Say(Message::series_unknown_kind, language, {ShownAsData(name), known}));
    }
    if (std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) kinds.push_back(*kind);
  }
  if (kinds.empty())
    throw std::invalid_argument(std::string(Text(Message::series_no_kind, language)));
  return kinds;
}

template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  // from_chars stops at the first character it cannot use, so the end is compared too: "10x" is
  // refused, as are an empty text, a leading space or plus sign, a number too large for the type,
  // and "-1" for an unsigned type.
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string JsonList(const std::vector<std::string>& items) {
  std::string json = "[";
  for (const std::string& item : items) json += (json.size() > 1 ? "," : "") + JsonQuoted(item);
  return json + "]";
}

std::string ExerciseJson(const Exercise& exercise, Language language) {
  const std::vector<std::string> questions = Questions(exercise.kind, language);
  const std::vector<Answer> answers = Answers(exercise);
  // One index serves both lists below, so unequal lengths must stop here before questions[i] can
  // run past its end.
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
            ",\"lead\":" + (answers[i].quantity == Quantity::TimeShift ? "true" : "false") + "}";
  }
  return json + "]}";
}

}  // namespace

LinkedSeries ReadPracticeSeries(std::string_view kinds, std::string_view count,
                                std::string_view seed, ClockSeconds now, Language language) {
  LinkedSeries series{ReadKinds(kinds, language), now, {}};
  const std::optional<std::size_t> length =
      count.empty() ? kDefaultCount : WholeNumber<std::size_t>(count);
  // The test for no value must come first, since the others dereference `length`. 0, 51 and
  // unreadable text all get the same message.
  if (!length || *length < 1 || *length > kMaxCount)
    throw std::invalid_argument(
        Say(Message::series_bad_count, language, {std::to_string(kMaxCount)}));
  // Without a seed text, `now` stays the seed, and SeriesJson hands it back with the series.
  if (!seed.empty()) {
    const std::optional<ClockSeconds> given = WholeNumber<ClockSeconds>(seed);
    if (!given) {
      throw std::invalid_argument(Say(Message::series_bad_seed, language, {ShownAsData(seed)}));
    }
    series.seed = *given;
  }
  // Passes a draw that finds too few readable exercises on as std::invalid_argument, like the
  // faults above, so one handler serves them all.
  try {
    series.exercises =
        PracticeSeries(series.kinds, *length, static_cast<std::uint64_t>(series.seed));
  } catch (const TooFewReadable& error) {
    throw std::invalid_argument(
        Say(Message::series_too_few, language,
            {std::to_string(error.Readable()), KindTitle(error.Kind(), language)}));
  }
  return series;
}

std::string SeriesJson(const LinkedSeries& series, Language language) {
  std::vector<std::string> kinds;
  for (const ExerciseKind kind : series.kinds) kinds.emplace_back(KindName(kind));
  std::string json = "{\"seed\":" + std::to_string(series.seed) + ",\"kinds\":" + JsonList(kinds) +
                     ",\"exercises\":[";
  for (std::size_t i = 0; i < series.exercises.size(); ++i)
    json += (i > 0 ? "," : "") + ExerciseJson(series.exercises[i], language);
  return json + "]}";
}

std::string KindsJson(Language language) {
  std::string json = "[";
  for (const ExerciseKind kind : kAllKinds) {
    json += std::string(json.size() > 1 ? "," : "") + "{\"name\":" + JsonQuoted(KindName(kind)) +
            ",\"title\":" + JsonQuoted(KindTitle(kind, language)) + "}";
  }
  return json + "]";
}

std::string CheckJson(const Exercise& exercise, std::size_t box, std::string_view typed, int lead,
                      Language language) {
  const std::vector<Answer> answers = Answers(exercise);
  // Guards both answers[box] and the KeyLines lookup at the end, whose lines must follow the
  // answers' order.
  if (box >= answers.size()) throw std::out_of_range("no such answer box");
  const ReadingCheck check = CheckAnswer(exercise, box, typed, lead, language);
  const Answer& answer = answers[box];
  // Indexed by Verdict's numeric value, so the words must keep the enumerators' order.
  static constexpr const char* kVerdicts[] = {"right", "wrong", "unread"};
  return std::string("{\"verdict\":\"") + kVerdicts[static_cast<int>(check.verdict)] +
         "\",\"reason\":" + JsonQuoted(check.reason) +
         ",\"hint\":" + JsonQuoted(ReadingHint(exercise, answer.quantity, language)) +
         ",\"worked\":" + JsonQuoted(KeyLines(exercise, language)[box]) + "}";
}

Canvas PracticePicture(const Exercise& exercise, ClockSeconds seed) {
  return RenderOscillogram(ExerciseSettings(exercise, seed), ExerciseMarks(exercise));
}

}  // namespace morvane
