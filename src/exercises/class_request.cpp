// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/class_request.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "exercises/exercise_kinds.h"
#include "exercises/language_word.h"
#include "exercises/variant_draw.h"
#include "model/meant_text.h"
#include "model/shown_as_data.h"
#include "model/word_key.h"
#include "texts/texts.h"

namespace morvane {

// The request as its words are read, in the rows' order: the language first, so that every
// later message is in it, and the count last, as its limit depends on the kinds and the seed.
struct RequestDraft {
  ClassRequest request;
  bool count_given = false;
};

struct WordContext {
  std::string quoted;  // the word as the front end writes it, shown as data
  Language language;
  CountBounds counts;
};

struct RequestWordRule {
  std::string_view option;  // morvane-worksheet's option
  std::string_view link;    // the practice page's link word
  void (*read)(RequestDraft& draft, const WordContext& context, std::string_view meant);
};

namespace {

// The message in the request's language: {0} the word as written, then `values`.
RequestError Refusal(Message message, const WordContext& context,
                     std::initializer_list<std::string> values) {
  switch (values.size()) {
    case 0:
      return RequestError(Say(message, context.language, {context.quoted}));
    case 1:
      return RequestError(Say(message, context.language, {context.quoted, values.begin()[0]}));
    default:
      return RequestError(
          Say(message, context.language, {context.quoted, values.begin()[0], values.begin()[1]}));
  }
}

enum class NumberStatus { Read, NotANumber, TooManyDigits };

template <typename Number>
std::pair<NumberStatus, Number> WholeNumber(std::string_view text) {
  text = WithoutBlanks(text);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || stop != end) return {NumberStatus::NotANumber, number};
  if (error == std::errc::result_out_of_range) return {NumberStatus::TooManyDigits, number};
  if (error != std::errc{}) return {NumberStatus::NotANumber, number};
  return {NumberStatus::Read, number};
}

void ReadLanguage(RequestDraft& draft, const WordContext& context, std::string_view meant) {
  const std::optional<Language> language = ReadLanguageWord(meant);
  if (!language) throw Refusal(Message::request_unknown_language, context, {KnownLanguageWords()});
  draft.request.language = *language;
}

void ReadKinds(RequestDraft& draft, const WordContext& context, std::string_view list) {
  std::vector<ExerciseKind> kinds;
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
    if (std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) kinds.push_back(*kind);
  }
  if (kinds.empty())
    throw Refusal(Message::request_no_kind, context, {KnownKindWords(context.language)});
  draft.request.kinds = std::move(kinds);
}

void ReadSeed(RequestDraft& draft, const WordContext& context, std::string_view meant) {
  const auto [status, seed] = WholeNumber<ClockSeconds>(meant);
  if (status == NumberStatus::TooManyDigits) {
    throw Refusal(Message::request_seed_digits, context,
                  {std::to_string(std::numeric_limits<ClockSeconds>::digits10 + 1)});
  }
  if (status != NumberStatus::Read) throw Refusal(Message::request_not_a_seed, context, {});
  draft.request.seed = seed;
}

void ReadCount(RequestDraft& draft, const WordContext& context, std::string_view meant) {
  const ClassRequest& request = draft.request;
  const std::size_t most = MostCount(request.kinds, request.seed, context.counts);
  const auto [status, count] = WholeNumber<std::size_t>(meant);
  if (status == NumberStatus::TooManyDigits)
    throw Refusal(Message::request_count_digits, context, {std::to_string(most)});
  if (status != NumberStatus::Read || count < 1 || (count > most && most == context.counts.most)) {
    throw Refusal(Message::request_not_a_count, context, {std::to_string(most)});
  }
  if (count > most) {
    const std::optional<TooFewReadable> fewest =
        MostVariants(request.kinds, static_cast<std::uint64_t>(request.seed));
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
    {"--lang", "lang", ReadLanguage},
    {"--kinds", "kinds", ReadKinds},
    {"--seed", "seed", ReadSeed},
    {"--variants", "n", ReadCount},
};

std::string Quoted(const RequestWordRule& rule, RequestSpelling spelling, std::string_view value) {
  if (spelling == RequestSpelling::CommandLine)
    return ShownAsData(rule.option) + " " + ShownAsData(value);
  return ShownAsData(rule.link) + "=" + ShownAsData(value);
}

}  // namespace

const RequestWordRule* FindRequestWord(RequestSpelling spelling, std::string_view name) {
  for (const RequestWordRule& rule : kRequestWords) {
    if (name == (spelling == RequestSpelling::CommandLine ? rule.option : rule.link)) return &rule;
  }
  return nullptr;
}

ClassRequest ReadClassRequest(std::span<const GivenWord> words, RequestSpelling spelling,
                              CountBounds counts, ClockSeconds now, Language fallback) {
  RequestDraft draft{{{std::begin(kAllKinds), std::end(kAllKinds)}, counts.usual, now, fallback}};
  for (const RequestWordRule& rule : kRequestWords) {
    const auto given = std::find_if(words.rbegin(), words.rend(),
                                    [&rule](const GivenWord& word) { return word.rule == &rule; });
    if (given == words.rend()) continue;
    const WordContext context{Quoted(rule, spelling, given->value), draft.request.language, counts};
    rule.read(draft, context, MeantText(given->value));
  }
  if (!draft.count_given) {
    ClassRequest& request = draft.request;
    request.count = std::min(request.count, MostCount(request.kinds, request.seed, counts));
  }
  return draft.request;
}

std::size_t MostCount(const std::vector<ExerciseKind>& kinds, ClockSeconds seed,
                      CountBounds counts) {
  const std::optional<TooFewReadable> fewest =
      MostVariants(kinds, static_cast<std::uint64_t>(seed));
  return fewest ? std::min(counts.most, fewest->Readable()) : counts.most;
}

}  // namespace morvane
