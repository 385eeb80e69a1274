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

// The box is French, as the page starts in French; the reasons are morvane-render's, in its
// words.
constexpr Language kBox = Language::fr;
constexpr Language kReasons = Language::en;

// The window's page speaks the window's two languages.
std::optional<Language> WindowLanguage(std::string_view word) {
  const std::optional<Language> language = ReadLanguageWord(word);
  if (language == Language::fr || language == Language::en) return language;
  return std::nullopt;
}

// Letters, digits and the few marks the words use stay readable; the rest ('%', '°', 'µ',
// blanks, '&', '+', '#') is encoded.
std::string Encoded(std::string_view text) {
  constexpr std::string_view kKept = "-._~,:=";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
        kKept.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      constexpr std::string_view kHex = "0123456789ABCDEF";
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

}  // namespace

LinkReading ReadLink(std::string_view query) {
  LinkReading reading;
  TypedValues typed;
  for (const QueryWord& word : QueryWords(query)) {
    const std::string& name = word.name;
    if (name == kLanguageWord && word.value) {
      if (const std::optional<Language> language = WindowLanguage(*word.value))
        reading.language = *language;
      else
        reading.errors.push_back(
            Say(Message::link_expected_language, kReasons, {ShownAsData(*word.value), "fr, en"}));
      continue;
    }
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
  for (std::string& error : SettingsErrors(reading.settings, typed, kReasons))
    reading.errors.push_back(std::move(error));
  return reading;
}

std::string LinkErrorText(const std::vector<std::string>& errors) {
  constexpr std::size_t kListed = 5;
  std::string text = std::string(Text(Message::link_error_intro, kBox)) + "\n";
  for (std::size_t i = 0; i < errors.size() && i < kListed; ++i) text += errors[i] + "\n";
  if (errors.size() > kListed)
    text += SayCount(Message::link_error_more, kBox, errors.size() - kListed) + "\n";
  return text + std::string(Text(Message::link_error_outro, kBox));
}

std::string WriteLink(const Settings& settings, ClockSeconds seed, Language language) {
  Settings with_seed = settings;
  with_seed.seed = seed;
  std::string query;
  for (const SettingWord& word : SettingsWords(with_seed)) {
    if (!query.empty()) query += '&';
    query += word.name + "=" + Encoded(word.value);
  }
  if (language != Language::fr)
    query += "&" + std::string(kLanguageWord) + "=" + std::string(About(language).code);
  return query;
}

}  // namespace morvane
