#include "cli/settings_validation.h"

#include <array>
#include <optional>

#include "model/entry_ranges.h"
#include "model/number_text.h"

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

}  // namespace

std::vector<std::string> SettingsErrors(const Settings& settings) {
  std::vector<std::string> errors;
  for (int ch = 1; ch <= 4; ++ch) {
    const ChannelSettings& channel = settings.channels[ch];
    for (const ChannelRule& rule : kChannelRules) {
      const std::optional<double>& value = channel.*rule.value;
      if (!value || rule.accepts(*value)) continue;
      errors.push_back("--ch" + std::to_string(ch) + " " + rule.key + "=" +
                       NumberToText(*value, '.') + ": " + rule.rule);
    }
  }
  return errors;
}

}  // namespace morvane
