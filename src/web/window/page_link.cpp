// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/window/page_link.h"

#include <utility>

#include "exercises/language_word.h"
#include "model/shown_as_data.h"
#include "settings/settings_link.h"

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

}  // namespace

LinkReading ReadLink(std::string_view query) {
  LinkReading reading;
  // Returns true for a word that is the page's own, good or bad, and false for any other. A bad
  // one adds its message to `errors` and leaves `reading` as it was.
  const auto page_word = [&reading](const QueryWord& word, std::vector<std::string>& errors) {
    // The missing value is tested first because the next branch dereferences word.value.
    if (word.name == kLanguageWord && !word.value) {
      errors.push_back(Say(Message::link_needs_value, kReasons, {ShownAsData(word.name)}));
    } else if (word.name == kLanguageWord) {
      if (const std::optional<Language> language = ReadLanguageWord(*word.value)) {
        // Both fields are set together: lang=en gives English twice, while another known language
        // keeps its own name here and gives French for the window.
        reading.named_language = language;
        reading.language = WindowLanguage(*language);
      } else {
        errors.push_back(Say(Message::link_expected_language, kReasons,
                             {ShownAsData(*word.value), KnownLanguageWords()}));
      }
    } else if (word.name == kMeasureWord && word.value &&
               (*word.value == "0" || *word.value == "1")) {
      // measure=0 is accepted too and sets the default again. Any other value, or none, goes to
      // the error below.
      reading.measurements = *word.value == "1";
    } else if (word.name == kMeasureWord) {
      errors.push_back(
          Say(Message::link_expected_measure, kReasons, {ShownAsData(word.value.value_or(""))}));
    } else {
      return false;
    }
    return true;
  };
  // page_word writes the language and the measurements straight into `reading` during this call;
  // the lines after it fill in only the settings, the seed and the errors.
  SettingsLinkReading settings = ReadSettingsLink(query, page_word);
  reading.settings = std::move(settings.settings);
  reading.seed = settings.seed;
  reading.errors = std::move(settings.errors);
  return reading;
}

std::string LinkErrorText(const std::vector<std::string>& errors, Language language) {
  constexpr std::size_t kListed = 5;
  std::string text = std::string(Text(Message::link_error_intro, language)) + "\n";
  // With 7 errors, 5 are listed and the line below counts the other 2; with exactly 5 that line is
  // left out.
  for (std::size_t i = 0; i < errors.size() && i < kListed; ++i) text += errors[i] + "\n";
  if (errors.size() > kListed)
    text += SayCount(Message::link_error_more, language, errors.size() - kListed) + "\n";
  return text + std::string(Text(Message::link_error_outro, language));
}

std::string WriteLink(const Settings& settings, ClockSeconds seed, Language language,
                      bool measurements) {
  std::string query = WriteSettingsLink(settings, seed);
  if (language != Language::fr)
    query += "&" + std::string(kLanguageWord) + "=" + std::string(About(language).code);
  // Nothing is written while they are hidden, since LinkReading starts from false and a link
  // without the word reads back the same.
  if (measurements) query += "&" + std::string(kMeasureWord) + "=1";
  return query;
}

}  // namespace morvane
