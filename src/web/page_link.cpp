// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_link.h"

#include <utility>

#include "exercises/language_word.h"
#include "model/shown_as_data.h"
#include "settings/settings_options.h"
#include "settings/settings_validation.h"
#include "settings/settings_words.h"
#include "settings/usage_error.h"
#include "web/query_words.h"

namespace morvane {

namespace {

// The page's own word, beside morvane-render's, which draws no language.
constexpr std::string_view kLanguageWord = "lang";
// And the measurements panel's, which the teacher may give or leave out.
constexpr std::string_view kMeasureWord = "measure";

// The reasons are morvane-render's, in its words.
constexpr Language kReasons = Language::en;

// The window speaks French and English; any other language is its page's additions' alone.
Language WindowLanguage(Language named) {
  return named == Language::en ? Language::en : Language::fr;
}

// Letters, digits and the few marks the words use stay readable; the rest ('%', '°', 'µ',
// blanks, '&', '+', '#') is encoded.
std::string Encoded(std::string_view text) {
  constexpr std::string_view kKept = "-._~,:=";
  std::string encoded;
  for (const char c : text) {
    // char may be signed: without the cast, a UTF-8 byte above 0x7F could shift to a negative
    // number and index outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
        kKept.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      constexpr std::string_view kHex = "0123456789ABCDEF";
      // Each byte is encoded by itself, so a character of several bytes gives several groups: '°',
      // C2 B0 in UTF-8, becomes "%C2%B0".
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

}  // namespace

// Reads on after a bad word, so that one pass gathers the errors of the whole link. The settings
// then hold just the words that were accepted, so a caller must look at the errors before using
// them.
LinkReading ReadLink(std::string_view query) {
  LinkReading reading;
  TypedValues typed;
  for (const QueryWord& word : QueryWords(query)) {
    const std::string& name = word.name;
    if (name == kLanguageWord && word.value) {
      if (const std::optional<Language> language = ReadLanguageWord(*word.value)) {
        reading.named_language = language;
        // Both are kept: the language as named, and the one of the window's two that stands for
        // it. A later language word replaces an earlier one.
        reading.language = WindowLanguage(*language);
      } else {
        reading.errors.push_back(Say(Message::link_expected_language, kReasons,
                                     {ShownAsData(*word.value), KnownLanguageWords()}));
      }
      continue;
    }
    if (name == kMeasureWord && word.value && (*word.value == "0" || *word.value == "1")) {
      reading.measurements = *word.value == "1";
      continue;
    }
    // Reached by a measure word with no value or with one other than 0 and 1; a missing value is
    // quoted as empty text.
    if (name == kMeasureWord) {
      reading.errors.push_back(
          Say(Message::link_expected_measure, kReasons, {ShownAsData(word.value.value_or(""))}));
      continue;
    }
    // A language word without a value also gets this far; it is let through so that the next test
    // reports the missing value rather than an unknown setting.
    if (name != kLanguageWord && !IsSettingsOption(name)) {
      reading.errors.push_back(Say(Message::link_unknown_setting, kReasons, {ShownAsData(name)}));
      continue;
    }
    if (!word.value) {
      reading.errors.push_back(Say(Message::link_needs_value, kReasons, {ShownAsData(name)}));
      continue;
    }
    const std::string& value = *word.value;
    try {
      if (name == "seed") {
        // The seed is parsed into a throwaway Settings, so reading.settings keeps its own and
        // reading.seed is set only when the link gives one.
        Settings seed_only;
        ApplySettingsOption(seed_only, typed, name, name, value);
        reading.seed = seed_only.seed;
      } else {
        ApplySettingsOption(reading.settings, typed, name, name, value);
      }
    } catch (const UsageError& error) {
      reading.errors.push_back(error.Said(kReasons));
    }
  }
  // Runs after the loop because it judges the settings together, once every word has been applied;
  // its errors follow those of the single words.
  for (std::string& error : SettingsErrors(reading.settings, typed, kReasons))
    reading.errors.push_back(std::move(error));
  return reading;
}

std::string LinkErrorText(const std::vector<std::string>& errors, Language language) {
  constexpr std::size_t kListed = 5;
  std::string text = std::string(Text(Message::link_error_intro, language)) + "\n";
  // At most five errors are listed, then a count of the rest: 7 errors give five lines and a line
  // for the other 2.
  for (std::size_t i = 0; i < errors.size() && i < kListed; ++i) text += errors[i] + "\n";
  if (errors.size() > kListed)
    text += SayCount(Message::link_error_more, language, errors.size() - kListed) + "\n";
  return text + std::string(Text(Message::link_error_outro, language));
}

std::string WriteLink(const Settings& settings, ClockSeconds seed, Language language,
                      bool measurements) {
  // Works on a copy, so the caller's settings keep their own seed while the link carries the one
  // passed in.
  Settings with_seed = settings;
  with_seed.seed = seed;
  std::string query;
  for (const SettingWord& word : SettingsWords(with_seed)) {
    if (!query.empty()) query += '&';
    // Only the value is encoded; the names go in as they are, so they must hold no character that
    // a query reserves.
    query += word.name + "=" + Encoded(word.value);
  }
  // French and hidden measurements add no word, which keeps the usual link short.
  if (language != Language::fr)
    query += "&" + std::string(kLanguageWord) + "=" + std::string(About(language).code);
  if (measurements) query += "&" + std::string(kMeasureWord) + "=1";
  return query;
}

}  // namespace morvane
