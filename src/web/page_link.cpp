// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_link.h"

#include <utility>

#include "model/shown_as_data.h"
#include "settings/settings_options.h"
#include "settings/settings_validation.h"
#include "settings/settings_words.h"
#include "settings/usage_error.h"

namespace morvane {

namespace {

// The page's own word, beside morvane-render's, which draws no language.
constexpr std::string_view kLanguageWord = "lang";

// The box is French, as the page starts in French; the reasons are morvane-render's, in its
// words.
constexpr Language kBox = Language::fr;
constexpr Language kReasons = Language::en;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// As a browser's URLSearchParams decodes: "%XX" is a byte, '+' a blank; a '%' without two hex
// digits stands for itself.
std::string Decoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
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
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view pair = query.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    const std::string name = Decoded(pair.substr(0, equals));
    if (name == kLanguageWord && equals != std::string_view::npos) {
      const std::string value = Decoded(pair.substr(equals + 1));
      if (value == "fr" || value == "en")
        reading.language = *LanguageOfCode(value);
      else
        reading.errors.push_back(
            Say(Sentence{Message::usage_expected_language,
                         {"lang " + ShownAsData(value), Choices{{"fr", "en"}}}},
                kReasons));
      continue;
    }
    if (name != kLanguageWord && !IsSettingsOption(name)) {
      reading.errors.push_back(Say(Message::link_unknown_setting, kReasons, {ShownAsData(name)}));
      continue;
    }
    if (equals == std::string_view::npos) {
      reading.errors.push_back(Say(Message::link_needs_value, kReasons, {ShownAsData(name)}));
      continue;
    }
    const std::string value = Decoded(pair.substr(equals + 1));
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
