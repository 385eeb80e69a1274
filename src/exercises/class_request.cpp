// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/class_request.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "exercises/exercise_kinds.h"
#include "exercises/language_word.h"
#include "exercises/reading_words.h"
#include "exercises/variant_draw.h"
#include "model/meant_text.h"
#include "model/shown_as_data.h"
#include "model/word_key.h"
#include "settings/settings_link.h"
#include "settings/settings_words.h"
#include "texts/texts.h"

namespace morvane {

// The request as its words are read, in the rows' order: the language first, so that every
// later message is in it, the level before the kinds it offers, and the count last, as its limit
// depends on the level, the kinds and the seed.
struct RequestDraft {
  // Filled with defaults before any word is read, so a reader can use the seed or the kinds even
  // when their words are absent.
  ClassRequest request;
  // Tells a count that was asked for from the usual one: the first is refused when too great, the
  // second is lowered to the limit.
  bool count_given = false;
  // The own exercise's picture and place, until its readings are asked.
  std::optional<Settings> own_settings = {};
  // Kept for the error raised after all the words are read, when the context of the exercise's
  // word is gone.
  std::string own_quoted = {};
  // ReadAsked copies this into the request before ReadPlace has run, so ReadPlace has to update
  // both.
  OwnPlace place = OwnPlace::Only;
};

// Built afresh for each word, so that its language is the one known at that point.
struct WordContext {
  std::string quoted;  // the word as the front end writes it, shown as data
  Language language;
  CountBounds counts;
  RequestSpelling spelling;
};

// A given word points to its row here, and ReadClassRequest matches the two by address. A reader
// stores its result in the draft, or throws RequestError when it refuses the word.
struct RequestWordRule {
  std::string_view option;  // morvane-worksheet's option
  std::string_view link;    // the practice page's link word
  void (*read)(RequestDraft& draft, const WordContext& context, std::string_view meant);
};

namespace {

// The message in the request's language: {0} the word as written, then `values`.
RequestError Refusal(Message message, const WordContext& context, std::vector<std::string> values) {
  Sentence sentence{message, {context.quoted}};
  for (std::string& value : values) sentence.arguments.emplace_back(std::move(value));
  return RequestError(Say(sentence, context.language));
}

// A number too long for its type is kept apart from text that is no number, as the seed and the
// count have a message for each.
enum class NumberStatus { Read, NotANumber, TooManyDigits };

// Reads the whole text, less its blanks, as one number; anything left over makes it NotANumber.
// With an unsigned type a minus sign is refused too, instead of wrapping round to a great value.
template <typename Number>
std::pair<NumberStatus, Number> WholeNumber(std::string_view text) {
  text = WithoutBlanks(text);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Tested before the range, since from_chars goes past all the digits even when they overflow: a
  // long run of digits followed by "x" is not a number, rather than one with too many digits.
  if (text.empty() || stop != end) return {NumberStatus::NotANumber, number};
  if (error == std::errc::result_out_of_range) return {NumberStatus::TooManyDigits, number};
  if (error != std::errc{}) return {NumberStatus::NotANumber, number};
  return {NumberStatus::Read, number};
}

void ReadLanguage(RequestDraft& draft, const WordContext& context, std::string_view meant) {
  const std::optional<Language> language = ReadLanguageWord(meant);
  // No language has been read yet, so this refusal is in the fallback language.
  if (!language) throw Refusal(Message::request_unknown_language, context, {KnownLanguageWords()});
  draft.request.language = *language;
}

// A level's kinds are the request's unless --kinds names others, which it must offer.
void ReadLevel(RequestDraft& draft, const WordContext& context, std::string_view meant) {
  const std::optional<ClassLevel> level = ParseLevel(meant);
  if (!level) {
    throw Refusal(Message::request_unknown_level, context, {KnownLevelWords(context.language)});
  }
  const std::span<const ExerciseKind> kinds = RulesOf(level).kinds;
  draft.request.level = level;
  // Replaces the default of every kind. The level's named kinds stay out: Seconde draws Period,
  // Amplitude and DcComponent, and Trigger only when --kinds names it.
  draft.request.kinds.assign(kinds.begin(), kinds.end());
}

// A message for each level a kind may start at, so that each language gives the level its own
// article ("à partir de la première", "à partir du BTS"). A kind of Seconde is offered at every
// level, so it is never refused.
Message NotOfferedMessage(ClassLevel first) {
  switch (first) {
    case ClassLevel::Premiere:
      return Message::request_kind_from_premiere;
    case ClassLevel::Terminale:
      return Message::request_kind_from_terminale;
    case ClassLevel::Bts:
      return Message::request_kind_from_bts;
    case ClassLevel::Seconde:
      break;
  }
  throw std::logic_error("a kind of every level refused");
}

// Splits the list at its commas, skipping empty items and repeats and keeping the order written.
// The kinds gather in a local list that replaces the request's only once every item is accepted.
void ReadKinds(RequestDraft& draft, const WordContext& context, std::string_view list) {
  std::vector<ExerciseKind> kinds;
  // The last item ends at list.size(), which puts start one past it and stops the loop: in "a,b"
  // start goes 0, 2, 4. An empty list takes one pass and is refused below for naming no kind.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view item = WithoutBlanks(list.substr(start, comma - start));
    start = comma + 1;
    if (item.empty()) continue;
    const std::optional<ExerciseKind> kind = ParseKind(item);
    if (!kind) {
      throw Refusal(Message::request_unknown_kind, context,
                    {ShownAsData(item), KnownKindWords(context.language)});
    }
    // Without a level every kind is drawn, on Terminale's rungs.
    const std::optional<ClassLevel> level = draft.request.level;
    // ReadLevel has already run if a level was given, whichever word was written first. DutyRatio
    // asked in Seconde is refused with Terminale as the level it starts from.
    if (level && !Offers(level, *kind)) {
      throw Refusal(NotOfferedMessage(FirstLevelOffering(*kind)), context,
                    {std::string(KindWord(*kind, context.language)),
                     std::string(LevelWord(*level, context.language)),
                     std::string(LevelWord(FirstLevelOffering(*kind), context.language))});
    }
    if (std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) kinds.push_back(*kind);
  }
  if (kinds.empty())
    throw Refusal(Message::request_no_kind, context, {KnownKindWords(context.language)});
  draft.request.kinds = std::move(kinds);
}

// A number of small ticks such as "1", "0.5" or "0,25": two decimals at most, so that every
// tolerance worked out from it stays exact.
std::optional<ExactDecimal> TicksWritten(std::string_view text) {
  text = WithoutBlanks(text);
  const std::size_t point = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // One digit at most before the mark, and at least one after it if there is a mark: ".5" is
  // taken, "1." and "10" are not.
  if (whole.size() > 1 || decimals.size() > 2 || !digits(whole) || !digits(decimals) ||
      (whole.empty() && decimals.empty()) || (point != std::string_view::npos && decimals.empty()))
    return std::nullopt;
  // The digits are gathered as one integer and the exponent puts the mark back: "0,25" becomes 25
  // with exponent -2, with no floating point between.
  std::int64_t value = whole.empty() ? 0 : whole[0] - '0';
  for (const char digit : decimals) value = 10 * value + (digit - '0');
  return ExactDecimal(value, -static_cast<int>(decimals.size()));
}

void ReadTolerance(RequestDraft& draft, const WordContext& context, std::string_view meant) {
  // A text that is no number of ticks and a number ToleranceInTicks rejects both end in the same
  // refusal.
  if (const std::optional<ExactDecimal> ticks = TicksWritten(meant)) {
    try {
      draft.request.tolerance = ToleranceInTicks(*ticks);
      return;
    } catch (const std::invalid_argument&) {
      // More than one tick or none: refused below with the rule.
    }
  }
  throw Refusal(Message::request_not_a_tolerance, context, {});
}

// A whole percent from 0 to 100: what a platform compares the attempt's score with.
void ReadMastery(RequestDraft& draft, const WordContext& context, std::string_view meant) {
  std::string_view text = WithoutBlanks(meant);
  // The sign may stand after a blank, so blanks are removed again once it is cut: "80 %" reads as
  // 80.
  if (text.ends_with('%')) text = WithoutBlanks(text.substr(0, text.size() - 1));
  const auto [status, percent] = WholeNumber<unsigned>(text);
  if (status != NumberStatus::Read || percent > 100)
    throw Refusal(Message::request_not_a_mastery, context, {});
  draft.request.mastery = percent;
}

void ReadSeed(RequestDraft& draft, const WordContext& context, std::string_view meant) {
  const auto [status, seed] = WholeNumber<ClockSeconds>(meant);
  if (status == NumberStatus::TooManyDigits) {
    // digits10 is one less than the length of the type's greatest value, so adding 1 gives that
    // length: 19 for a signed 64-bit integer.
    throw Refusal(Message::request_seed_digits, context,
                  {std::to_string(std::numeric_limits<ClockSeconds>::digits10 + 1)});
  }
  if (status != NumberStatus::Read) throw Refusal(Message::request_not_a_seed, context, {});
  draft.request.seed = seed;
}

// The words a place is written with, in either language.
struct PlaceWords {
  OwnPlace place;
  std::string_view english;
  std::string_view french;
};
constexpr PlaceWords kPlaceWords[] = {{OwnPlace::Only, "only", "seul"},
                                      {OwnPlace::First, "first", "premier"}};

std::string_view SpelledAs(const RequestWordRule& rule, RequestSpelling spelling) {
  return spelling == RequestSpelling::CommandLine ? rule.option : rule.link;
}

// Declared ahead because the readers below use it, while its body needs the table that lists those
// readers.
std::string_view WordNamed(std::string_view option, RequestSpelling spelling);

// A picture of the teacher's own, as morvane-render's option words in one text or the window's
// page's link.
void ReadOwnExercise(RequestDraft& draft, const WordContext& context, std::string_view meant) {
  SettingsReading reading = ReadPictureText(meant, context.language);
  if (!reading.errors.empty())
    throw Refusal(Message::request_exercise_settings, context, {reading.errors.front()});
  // The picture's own seed wins; otherwise it takes the request's, which is why the --seed row has
  // to stand before --exercise.
  if (!reading.settings.seed) reading.settings.seed = draft.request.seed;
  // Nothing is built yet: the exercise is made in ReadAsked, once the readings are known.
  draft.own_settings = std::move(reading.settings);
  draft.own_quoted = context.quoted;
}

// The readings asked of it, each taken only where the picture shows it on the graticule.
void ReadAsked(RequestDraft& draft, const WordContext& context, std::string_view list) {
  // The --exercise row comes before this one, so empty settings mean that the word wasn't given,
  // not that it came later.
  if (!draft.own_settings) {
    throw Refusal(Message::request_needs_exercise, context,
                  {std::string(WordNamed("--exercise", context.spelling))});
  }
  std::vector<ExerciseKind> asked;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view item = WithoutBlanks(list.substr(start, comma - start));
    start = comma + 1;
    if (item.empty()) continue;
    const std::optional<ExerciseKind> kind = ParseReadingWord(item);
    if (!kind) {
      throw Refusal(Message::request_unknown_reading, context,
                    {ShownAsData(item), KnownReadingWords(context.language)});
    }
    if (std::find(asked.begin(), asked.end(), *kind) == asked.end()) asked.push_back(*kind);
  }
  if (asked.empty())
    throw Refusal(Message::request_no_reading, context, {KnownReadingWords(context.language)});
  // The refusal is turned into the request's own error type here, the one place where the language
  // is at hand.
  try {
    draft.request.own = OwnRequest{MakeOwnExercise(*draft.own_settings, asked), draft.place};
  } catch (const UnreadableReading& refusal) {
    throw RequestError(refusal.Said(context.language));
  }
}

void ReadPlace(RequestDraft& draft, const WordContext& context, std::string_view meant) {
  if (!draft.own_settings) {
    throw Refusal(Message::request_needs_exercise, context,
                  {std::string(WordNamed("--exercise", context.spelling))});
  }
  const std::string key = WordKey(meant);
  for (const PlaceWords& words : kPlaceWords) {
    if (key == WordKey(words.english) || key == WordKey(words.french)) {
      draft.place = words.place;
      // Without --ask there is no own exercise to update; ReadClassRequest then refuses the
      // request after its last row.
      if (draft.request.own) draft.request.own->place = words.place;
      return;
    }
  }
  std::string known;
  for (const PlaceWords& words : kPlaceWords)
    known += (known.empty() ? "" : ", ") +
             std::string(context.language == Language::fr ? words.french : words.english);
  throw Refusal(Message::request_unknown_place, context, {known});
}

// The greatest count the request allows: the drawn kinds' unless the own exercise is alone.
std::size_t MostOf(const ClassRequest& request, CountBounds counts) {
  // No kinds are drawn beside an exercise that stands alone, so their limits don't apply. This
  // relies on --ask and --exercise-place being read before --variants.
  if (request.own && request.own->place == OwnPlace::Only) return counts.most;
  return MostCount(request.kinds, request.seed, counts, request.level);
}

void ReadCount(RequestDraft& draft, const WordContext& context, std::string_view meant) {
  const ClassRequest& request = draft.request;
  const std::size_t most = MostOf(request, context.counts);
  const auto [status, count] = WholeNumber<std::size_t>(meant);
  if (status == NumberStatus::TooManyDigits)
    throw Refusal(Message::request_count_digits, context, {std::to_string(most)});
  // A count over the limit is refused here only when that limit is the general one. If the general
  // limit is 40 and the kinds allow 12, a count of 15 goes on to the message that names the kind
  // holding it back.
  if (status != NumberStatus::Read || count < 1 || (count > most && most == context.counts.most)) {
    throw Refusal(Message::request_not_a_count, context, {std::to_string(most)});
  }
  if (count > most) {
    // Has a value whenever this point is reached: the limit is below the general one, which
    // MostCount returns only after MostVariants gave it a value for these same arguments.
    const std::optional<TooFewReadable> fewest =
        MostVariants(request.kinds, static_cast<std::uint64_t>(request.seed), request.level);
    throw Refusal(request.kinds.size() == 1 ? Message::request_too_many_of_only_kind
                                            : Message::request_too_many_of_kind,
                  context,
                  {std::string(KindWord(fewest->Kind(), context.language)), std::to_string(most)});
  }
  draft.request.count = count;
  draft.count_given = true;
}

// One row a word; a new word of the request is one more row and its reading.
constexpr RequestWordRule kRequestWords[] = {
    {"--lang", "lang", ReadLanguage}, {"--level", "level", ReadLevel},
    {"--kinds", "kinds", ReadKinds},  {"--tolerance", "tolerance", ReadTolerance},
    {"--seed", "seed", ReadSeed},     {"--exercise", "exercise", ReadOwnExercise},
    {"--ask", "ask", ReadAsked},      {"--exercise-place", "exercise-place", ReadPlace},
    {"--variants", "n", ReadCount},   {"--mastery", "mastery", ReadMastery},
};

std::string_view WordNamed(std::string_view option, RequestSpelling spelling) {
  for (const RequestWordRule& rule : kRequestWords) {
    if (rule.option == option) return SpelledAs(rule, spelling);
  }
  return option;
}

// Gives the word back as its front end writes it: "--seed 12" on the command line, "seed=12" in a
// link.
std::string Quoted(const RequestWordRule& rule, RequestSpelling spelling, std::string_view value) {
  if (spelling == RequestSpelling::CommandLine)
    return ShownAsData(rule.option) + " " + ShownAsData(value);
  return ShownAsData(rule.link) + "=" + ShownAsData(value);
}

}  // namespace

// The English word whatever the request's language, as links use it; ReadPlace takes it back in
// both languages.
std::string_view PlaceName(OwnPlace place) {
  for (const PlaceWords& words : kPlaceWords) {
    if (words.place == place) return words.english;
  }
  return {};
}

// Writes the three link words that ReadOwnExercise, ReadAsked and ReadPlace read. The settings
// hold several words joined by blanks, so they are encoded to stay one value; the kind names and
// the place are written as they are.
std::string OwnLinkWords(const OwnRequest& own) {
  std::string words;
  for (const std::string& word : SettingsArguments(own.exercise.settings))
    words += (words.empty() ? "" : " ") + word;
  std::string asked;
  for (const Exercise& reading : own.exercise.readings)
    asked += (asked.empty() ? "" : ",") + std::string(KindName(reading.kind));
  return "exercise=" + EncodedLinkValue(words) + "&ask=" + asked +
         "&exercise-place=" + std::string(PlaceName(own.place));
}

// The pointer is to a row of the constant table, so it stays valid and can be compared by address.
// Null means that this spelling has no such word.
const RequestWordRule* FindRequestWord(RequestSpelling spelling, std::string_view name) {
  for (const RequestWordRule& rule : kRequestWords) {
    if (name == (spelling == RequestSpelling::CommandLine ? rule.option : rule.link)) return &rule;
  }
  return nullptr;
}

// Walks the table's rows rather than the words given, so the order a request is written in changes
// nothing. The first refusal in row order is thrown and ends the reading.
ClassRequest ReadClassRequest(std::span<const GivenWord> words, RequestSpelling spelling,
                              CountBounds counts, ClockSeconds now, Language fallback) {
  RequestDraft draft{
      {{std::begin(kAllKinds), std::end(kAllKinds)}, counts.usual, now, fallback, {}, {}, {}}};
  for (const RequestWordRule& rule : kRequestWords) {
    // Searched from the end, so the last of a repeated word counts: seeds 1 then 2 give 2, and the
    // earlier value is never read or checked.
    const auto given = std::find_if(words.rbegin(), words.rend(),
                                    [&rule](const GivenWord& word) { return word.rule == &rule; });
    if (given == words.rend()) continue;
    // Made inside the loop so that it takes up the language ReadLanguage may just have set.
    const WordContext context{Quoted(rule, spelling, given->value), draft.request.language, counts,
                              spelling};
    rule.read(draft, context, MeantText(given->value));
  }
  // Can only be known after every row has run: the picture was read, but no --ask turned it into
  // an exercise.
  if (draft.own_settings && !draft.request.own) {
    throw RequestError(Say(Sentence{Message::request_exercise_without_ask,
                                    {draft.own_quoted, std::string(WordNamed("--ask", spelling)),
                                     KnownReadingWords(draft.request.language)}},
                           draft.request.language));
  }
  // With a usual count of 30 and kinds that allow 12, the request gets 12 without an error. A
  // given count has already been checked against the same limit.
  if (!draft.count_given) {
    ClassRequest& request = draft.request;
    request.count = std::min(request.count, MostOf(request, counts));
  }
  return draft.request;
}

std::size_t MostCount(const std::vector<ExerciseKind>& kinds, ClockSeconds seed, CountBounds counts,
                      std::optional<ClassLevel> level) {
  const std::optional<TooFewReadable> fewest =
      MostVariants(kinds, static_cast<std::uint64_t>(seed), level);
  // The kind with the fewest readable variants sets the limit, never above the general one;
  // without such a kind the general one stands.
  return fewest ? std::min(counts.most, fewest->Readable()) : counts.most;
}

}  // namespace morvane
