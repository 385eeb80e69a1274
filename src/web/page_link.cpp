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
      if (const std::optional<Language> language = ReadLanguageWord(*word.value))
        reading.english = *language == Language::English;
      else
        reading.errors.push_back("lang " + ShownAsData(*word.value) + ": expected one of " +
                                 KnownLanguageWords());
      continue;
    }
    if (name == kMeasureWord && word.value && (*word.value == "0" || *word.value == "1")) {
      reading.measurements = *word.value == "1";
      continue;
    }
    if (name == kMeasureWord) {
      reading.errors.push_back("measure " + ShownAsData(word.value.value_or("")) +
                               ": expected 1 (the measurements shown) or 0");
      continue;
    }
    if (name != kLanguageWord && !IsSettingsOption(name)) {
      reading.errors.push_back("unknown setting '" + ShownAsData(name) + "'");
      continue;
    }
    if (!word.value) {
      reading.errors.push_back("setting '" + ShownAsData(name) + "' needs a value");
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
      reading.errors.push_back(error.what());
    }
  }
  for (std::string& error : SettingsErrors(reading.settings, typed))
    reading.errors.push_back(std::move(error));
  return reading;
}

std::string LinkErrorText(const std::vector<std::string>& errors) {
  constexpr std::size_t kListed = 5;
  std::string text = "Ce lien ne peut pas s'ouvrir tel quel :\n";
  for (std::size_t i = 0; i < errors.size() && i < kListed; ++i) text += errors[i] + "\n";
  if (errors.size() > kListed) {
    const std::size_t more = errors.size() - kListed;
    text +=
        "\u2026 et " + std::to_string(more) + (more == 1 ? " autre erreur\n" : " autres erreurs\n");
  }
  return text + "La page s'ouvre avec les réglages de départ.";
}

std::string WriteLink(const Settings& settings, ClockSeconds seed, bool english,
                      bool measurements) {
  Settings with_seed = settings;
  with_seed.seed = seed;
  std::string query;
  for (const SettingWord& word : SettingsWords(with_seed)) {
    if (!query.empty()) query += '&';
    query += word.name + "=" + Encoded(word.value);
  }
  if (english) query += "&" + std::string(kLanguageWord) + "=en";
  if (measurements) query += "&" + std::string(kMeasureWord) + "=1";
  return query;
}

}  // namespace morvane
