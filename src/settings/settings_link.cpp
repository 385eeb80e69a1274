// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_link.h"

#include "model/shown_as_data.h"
#include "settings/settings_options.h"
#include "settings/settings_validation.h"
#include "settings/settings_words.h"
#include "settings/usage_error.h"

namespace morvane {

namespace {

// morvane-render's reasons, in its words.
constexpr Language kReasons = Language::en;

}  // namespace

// Reads on past a bad word, so one pass gathers the messages of all the words. An option that
// fails midway may already have changed reading.settings: "ch1=sine,f=x" has stored the waveform
// by the time f=x is refused. That is why the settings count only when errors is empty.
SettingsLinkReading ReadSettingsLink(std::string_view query, const LinkWordReader& own_word) {
  SettingsLinkReading reading;
  TypedValues typed;
  for (const QueryWord& word : QueryWords(query)) {
    const std::string& name = word.name;
    if (!IsSettingsOption(name)) {
      // Asked before the test for a missing value, so the caller's own words may come without '='.
      if (!own_word(word, reading.errors))
        reading.errors.push_back(Say(Message::link_unknown_setting, kReasons, {ShownAsData(name)}));
      continue;
    }
    // Only a name without '=' stops here; "ch1=" has an empty value and goes on to the option's
    // reader, which words its own refusal.
    if (!word.value) {
      reading.errors.push_back(Say(Message::link_needs_value, kReasons, {ShownAsData(name)}));
      continue;
    }
    const std::string& value = *word.value;
    try {
      if (name == "seed") {
        // A scratch Settings keeps the seed out of reading.settings. A bad seed throws before the
        // assignment below, so an earlier good one stays; of several good ones the last wins.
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
  // Runs once all words are in, because it judges the settings as a whole; its messages therefore
  // follow those about unreadable words.
  for (std::string& error : SettingsErrors(reading.settings, typed, kReasons))
    reading.errors.push_back(std::move(error));
  return reading;
}

// Letters, digits and the few marks the words use stay readable; the rest ('%', '°', 'µ',
// blanks, '&', '+', '#') is encoded.
std::string EncodedLinkValue(std::string_view text) {
  constexpr std::string_view kKept = "-._~,:=";
  std::string encoded;
  for (const char c : text) {
    // char may be signed, and a negative value would give a wrong index after the shift. '°' is
    // the bytes C2 B0 in UTF-8 and becomes "%C2%B0".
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

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Text of blanks alone has no first character to keep; without this return, substr would throw
  // for a start at npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The link's query: what follows its '?' where the whole address is given, up to its '#'.
std::string_view LinkQuery(std::string_view link) {
  if (const std::size_t question = link.find('?'); question != std::string_view::npos)
    link.remove_prefix(question + 1);
  // Without a '#', find gives npos and substr keeps everything: "page?grid=1#top" gives "grid=1",
  // and a bare "grid=1" passes unchanged.
  return link.substr(0, link.find('#'));
}

// Returning true drops the word without a message, whatever its value.
bool PageWord(const QueryWord& word, std::vector<std::string>&) {
  return word.name == "lang" || word.name == "measure";
}

}  // namespace

SettingsReading ReadPictureText(std::string_view text, Language language) {
  const std::string_view given = Trimmed(text);
  // The dash is looked for after trimming, so blanks pasted in front do not turn option words into
  // a link.
  if (given.starts_with('-')) return ReadSettingsText(given, language);
  SettingsLinkReading link = ReadSettingsLink(LinkQuery(given), PageWord);
  // ReadSettingsLink hands the seed over apart from the settings, so it has to be put back here or
  // the picture would lose it.
  link.settings.seed = link.seed;
  return {link.settings, link.errors};
}

std::string WriteSettingsLink(const Settings& settings, ClockSeconds seed) {
  Settings with_seed = settings;
  // Replaces any seed that `settings` already holds.
  with_seed.seed = seed;
  std::string query;
  for (const SettingWord& word : SettingsWords(with_seed)) {
    if (!query.empty()) query += '&';
    // The encoding keeps a value in one piece when read back: math's "1+2" is written "1%2B2",
    // since a plain '+' would be decoded as a blank.
    query += word.name + "=" + EncodedLinkValue(word.value);
  }
  return query;
}

}  // namespace morvane
