#include "cli/settings_validation.h"

#include <array>
#include <optional>
#include <string_view>

#include "model/entry_ranges.h"

namespace morvane {

namespace {

// A checked value of a channel group: its key on the command line and the window's rule.
struct ChannelRule {
  std::optional<double> ChannelSettings::*value;
  const char* key;
  bool (*accepts)(double);
  const char* rule;
};

const std::array<ChannelRule, 5> kChannelRules = {{
    {&ChannelSettings::frequence, "f", IsValidFrequence, "the frequency must be greater than 0"},
    {&ChannelSettings::vpp, "vpp", IsValidVpp, "the amplitude must be 0 or more"},
    {&ChannelSettings::duty_cycle, "duty", IsValidDutyCycle,
     "the duty cycle must be between 0 and 100"},
    {&ChannelSettings::niveau_bruit, "noise", IsValidNiveauBruit,
     "the noise level must be 0 or more"},
    {&ChannelSettings::phase, "phase", IsValidPhase, "the phase must be between -360 and 360"},
}};

// A value too small for a double reads as 0, which the message must say, or "f=1e-400: the
// frequency must be greater than 0" reads as nonsense. Any other value reads as typed, to the
// rounding of its last digits.
std::string ReadsAs(double value, std::string_view as_typed) {
  const std::string_view typed_value = as_typed.substr(as_typed.find('=') + 1);
  const std::string_view mantissa = typed_value.substr(0, typed_value.find_first_of("eE"));
  if (value != 0 || mantissa.find_first_of("123456789") == std::string_view::npos) return "";
  return " (it reads as 0)";
}

}  // namespace

std::vector<std::string> SettingsErrors(const Settings& settings, const TypedValues& typed) {
  std::vector<std::string> errors;
  for (int ch = 1; ch <= 4; ++ch) {
    const ChannelSettings& channel = settings.channels[ch];
    for (const ChannelRule& rule : kChannelRules) {
      const std::optional<double>& value = channel.*rule.value;
      if (!value || rule.accepts(*value)) continue;
      const std::string& as_typed = typed[ch].at(rule.key);
      errors.push_back(as_typed + ": " + rule.rule + ReadsAs(*value, as_typed));
    }
  }
  return errors;
}

}  // namespace morvane
