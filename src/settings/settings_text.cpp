// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_text.h"

#include "model/shown_as_data.h"
#include "settings/option_reader.h"
#include "settings/settings_options.h"
#include "settings/settings_validation.h"
#include "settings/usage_error.h"

namespace morvane {

namespace {

// Turns one typed text into settings and the messages about them. Words cuts the text at blanks
// into views of it, OptionReader pairs each option with its value, and ApplySettingsOption fills
// the settings. SettingsErrors checks the values only once every option has been read.
constexpr std::string_view kBlanks = " \t\r\n";

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = text.find_first_not_of(kBlanks);
  while (at != std::string_view::npos) {
    const std::size_t end = text.find_first_of(kBlanks, at);
    // For the last word `end` is npos: substr takes the rest, and the next search from npos finds
    // nothing, which ends the loop.
    words.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    at = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

}  // namespace

SettingsReading ReadSettingsText(std::string_view text, Language language) {
  SettingsReading reading;
  TypedValues typed;
  const std::vector<std::string_view> words = Words(text);
  try {
    OptionReader reader(words);
    while (!reader.AtEnd()) {
      const Option option = reader.Next();
      // The dashes are tested first because substr(2) throws std::out_of_range on a one-character
      // name, which the catch below does not take.
      if (!option.name.starts_with("--") || !IsSettingsOption(option.name.substr(2))) {
        throw UsageError(Message::usage_unknown_option, {ShownAsData(option.name)});
      }
      ApplySettingsOption(reading.settings, typed, option.name.substr(2), option.name,
                          reader.ValueOf(option));
    }
  } catch (const UsageError& error) {
    reading.errors.push_back(error.Said(language));
    return reading;
  }
  reading.errors = SettingsErrors(reading.settings, typed, language);
  return reading;
}

}  // namespace morvane
