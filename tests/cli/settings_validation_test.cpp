/*
 * Feeds edited settings to SettingsErrors and compares the returned strings word for word. A table
 * covers one rule at a time: each row's callback edits one channel of a default Settings, and the
 * row either expects no error at all or exactly one message behind a "--chN " prefix that the test
 * adds. This works only while default settings are themselves accepted. A second test spoils
 * several fields on two channels at once, which is what checks the order and completeness of the
 * list.
 */
#include "cli/settings_validation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace morvane {
namespace {

struct Case {
  const char* name;
  // Edits the channel in place; fields it leaves alone keep their defaults, so they must not cause
  // errors of their own.
  std::function<void(ChannelSettings&)> set;
  const char* message;  // "" when the window accepts the value
};

// The window's bounds, each met exactly and just missed.
const Case kCases[] = {
    {"frequency 0", [](ChannelSettings& c) { c.frequence = 0; },
     "f=0: the frequency must be greater than 0"},
    {"negative frequency", [](ChannelSettings& c) { c.frequence = -5; },
     "f=-5: the frequency must be greater than 0"},
    {"tiny frequency", [](ChannelSettings& c) { c.frequence = 5e-324; }, ""},
    {"amplitude 0", [](ChannelSettings& c) { c.vpp = 0; }, ""},
    {"negative amplitude", [](ChannelSettings& c) { c.vpp = -1e-9; },
     "vpp=-1E-9: the amplitude must be 0 or more"},
    {"duty 0", [](ChannelSettings& c) { c.duty_cycle = 0; }, ""},
    {"duty 100", [](ChannelSettings& c) { c.duty_cycle = 100; }, ""},
    {"duty 100.5", [](ChannelSettings& c) { c.duty_cycle = 100.5; },
     "duty=100.5: the duty cycle must be between 0 and 100"},
    {"negative duty", [](ChannelSettings& c) { c.duty_cycle = -0.1; },
     "duty=-0.1: the duty cycle must be between 0 and 100"},
    {"noise 0", [](ChannelSettings& c) { c.niveau_bruit = 0; }, ""},
    {"negative noise", [](ChannelSettings& c) { c.niveau_bruit = -0.02; },
     "noise=-0.02: the noise level must be 0 or more"},
    {"phase 360", [](ChannelSettings& c) { c.phase = 360; }, ""},
    {"phase -360", [](ChannelSettings& c) { c.phase = -360; }, ""},
    {"phase 400", [](ChannelSettings& c) { c.phase = 400; },
     "phase=400: the phase must be between -360 and 360"},
    {"phase -360.5", [](ChannelSettings& c) { c.phase = -360.5; },
     "phase=-360.5: the phase must be between -360 and 360"},
    {"offset and position take anything",
     [](ChannelSettings& c) {
       // Huge values of opposite sign show that neither field has a lower or an upper bound within
       // this range.
       c.offset = -1e300;
       c.decalage_vertical = 1e300;
     },
     ""},
};

TEST(SettingsErrors, AppliesTheWindowsRulesOnEveryChannel) {
  for (const Case& c : kCases) {
    for (int ch = 1; ch <= 4; ++ch) {
      SCOPED_TRACE(std::string(c.name) + " on channel " + std::to_string(ch));
      // Built anew on each pass, so that a bad value from an earlier row or channel cannot add a
      // second error.
      Settings settings;
      c.set(settings.channels[ch]);
      const std::vector<std::string> errors = SettingsErrors(settings);
      // The streamed front() is evaluated only when the expectation fails, and then the list has a
      // first element.
      if (c.message[0] == '\0') {
        EXPECT_TRUE(errors.empty()) << errors.front();
      } else {
        // Comparing whole vectors also rejects extra errors: duty 100.5 on channel 2 must give
        // just "--ch2 duty=100.5: the duty cycle must be between 0 and 100".
        EXPECT_EQ(errors, std::vector<std::string>{"--ch" + std::to_string(ch) + " " + c.message});
      }
    }
  }
}

TEST(SettingsErrors, ReportsEveryRefusedValueChannelByChannelInFieldOrder) {
  Settings settings;
  // Channel 3 is filled before channel 1, yet its error is expected last: the order follows the
  // channel number.
  settings.channels[3] = {.forme = FormeOff, .phase = 400};  // an Off channel is checked too
  settings.channels[1] = {.frequence = 0, .duty_cycle = 101, .phase = 400};
  EXPECT_EQ(SettingsErrors(settings),
            (std::vector<std::string>{
                "--ch1 f=0: the frequency must be greater than 0",
                "--ch1 duty=101: the duty cycle must be between 0 and 100",
                "--ch1 phase=400: the phase must be between -360 and 360",
                "--ch3 phase=400: the phase must be between -360 and 360",
            }));
}

}  // namespace
}  // namespace morvane
