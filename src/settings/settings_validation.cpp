// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_validation.h"

#include <optional>
#include <string>
#include <string_view>

#include "model/entry_fields.h"

namespace morvane {

namespace {

// A value too small for a double reads as 0, which the message must say, or "f=1e-400: the
// frequency must be greater than 0" reads as nonsense. Any other value reads as typed, to the
// rounding of its last digits.
bool ReadsAsZero(double value, std::string_view as_typed) {
  const std::string_view typed_value = as_typed.substr(as_typed.find('=') + 1);
  const std::string_view mantissa = typed_value.substr(0, typed_value.find_first_of("eE"));
  return value == 0 && mantissa.find_first_of("123456789") != std::string_view::npos;
}

}  // namespace

std::vector<std::string> SettingsErrors(const Settings& settings, const TypedValues& typed,
                                        Language language) {
  std::vector<std::string> errors;
  for (int ch = 1; ch <= 4; ++ch) {
    const ChannelSettings& channel = settings.channels[ch];
    for (const EntryFieldRule& rule : kEntryFields) {
      const std::optional<double>& value = channel.*EntryValue(rule.field);
      if (!value || rule.accepts == nullptr || rule.accepts(*value)) continue;
      const std::string& as_typed = typed[ch].at(std::string(rule.key));
      errors.push_back(Say(ReadsAsZero(*value, as_typed) ? Message::usage_rule_reads_as_zero
                                                         : Message::usage_refused,
                           language, {as_typed, Text(*rule.rule, language)}));
    }
  }
  const bool xy = settings.xy && settings.xy->voie_x != 0;
  const bool spectrum = settings.spectrum && settings.spectrum->voie != 0;
  if (xy && spectrum) {
    errors.push_back(std::string(Text(Message::usage_xy_and_spectrum, language)));
  }
  return errors;
}

}  // namespace morvane
