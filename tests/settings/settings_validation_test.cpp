// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_validation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_options.h"

namespace morvane {
namespace {

// Options and their values in pairs, as a command line gives them: {"--ch1", "f=0", ...}.
std::vector<std::string> ErrorsOf(std::vector<std::string_view> arguments) {
  Settings settings;
  TypedValues typed;
  // The bound i + 1 < size keeps both halves of a pair in range, so a last option without a value
  // is dropped unread. substr(2) takes off the "--": "--ch1" is applied as "ch1", and the whole
  // word goes along as well.
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2)
    ApplySettingsOption(settings, typed, arguments[i].substr(2), arguments[i], arguments[i + 1]);
  return SettingsErrors(settings, typed);
}

// One row serves several channels: group is the value given to a channel option, and message is
// what must follow the option's name and a space.
struct Case {
  const char* group;
  const char* message;  // "" when the window accepts the value
};

// The window's bounds, each met exactly and just missed; messages quote the value as typed, and
// say what it reads as where that explains the refusal.
const Case kCases[] = {
    {"f=0", "f=0: the frequency must be greater than 0"},
    {"f=-5", "f=-5: the frequency must be greater than 0"},
    {"f=1e-400", "f=1e-400: the frequency must be greater than 0 (it reads as 0)"},
    {"f=0 Hz", "f=0 Hz: the frequency must be greater than 0"},
    {"f=0.00e5", "f=0.00e5: the frequency must be greater than 0"},
    {"f=2e-324Hz", "f=2e-324Hz: the frequency must be greater than 0 (it reads as 0)"},
    {"f=5e-324", ""},
    {"vpp=0", ""},
    {"vpp=-1e-9", "vpp=-1e-9: the amplitude must be 0 or more"},
    {"vpp=-2000mV", "vpp=-2000mV: the amplitude must be 0 or more"},
    {"vpp=-1e-400", ""},
    {"duty=0", ""},
    {"duty=100", ""},
    {"duty=100.5%", "duty=100.5%: the duty cycle must be between 0 and 100"},
    {"duty=100.00000000000001",
     "duty=100.00000000000001: the duty cycle must be between 0 and 100"},
    {"duty=-0.1", "duty=-0.1: the duty cycle must be between 0 and 100"},
    {"noise=0", ""},
    {"noise=-20mV", "noise=-20mV: the noise level must be 0 or more"},
    {"phase=360\u00B0", ""},
    {"phase=-360", ""},
    {"phase=400deg", "phase=400deg: the phase must be between -360 and 360"},
    {"phase=-360.5", "phase=-360.5: the phase must be between -360 and 360"},
    {"offset=-1e300,pos=1e300", ""},
};

// The tiny numbers turn on how a double reads: 2e-324 is under half the smallest double and
// becomes 0, while 5e-324 rounds to that smallest double and passes. In the same way -1e-400 reads
// as minus zero, which is not below 0.
TEST(SettingsErrors, AppliesTheWindowsRulesOnEveryChannel) {
  for (const Case& c : kCases) {
    // Two channels, so that a message with a fixed channel name would fail on one of them.
    for (const std::string_view option : {"--ch1", "--ch4"}) {
      SCOPED_TRACE(std::string(option) + " " + c.group);
      const std::vector<std::string> errors = ErrorsOf({option, c.group});
      if (c.message[0] == '\0') {
        // The streamed part is evaluated only when the check fails, that is when errors has a
        // first element to show.
        EXPECT_TRUE(errors.empty()) << errors.front();
      } else {
        // The whole list is compared, so a second, unexpected message fails too.
        EXPECT_EQ(errors, std::vector<std::string>{std::string(option) + " " + c.message});
      }
    }
  }
}

TEST(SettingsErrors, ReportsEveryRefusedValueChannelByChannelInFieldOrder) {
  // The input is out of order on purpose: channel 3 comes before channel 1, and phase before duty
  // and f. The "off" on channel 3 does not spare its phase from the check.
  EXPECT_EQ(ErrorsOf({"--ch3", "off,phase=400", "--ch1", "phase=400,duty=101,f=0"}),
            (std::vector<std::string>{
                "--ch1 f=0: the frequency must be greater than 0",
                "--ch1 duty=101: the duty cycle must be between 0 and 100",
                "--ch1 phase=400: the phase must be between -360 and 360",
                "--ch3 phase=400: the phase must be between -360 and 360",
            }));
}

TEST(SettingsErrors, OnlyTheValueInForceCounts) {
  // Both orders are tried: a good value after a bad one clears the error, and a bad value after a
  // good one raises it.
  EXPECT_TRUE(ErrorsOf({"--ch2", "f=0", "--ch2", "f=1k"}).empty());
  EXPECT_EQ(ErrorsOf({"--ch2", "f=1k", "--ch2", "f=-1k"}),
            std::vector<std::string>{"--ch2 f=-1k: the frequency must be greater than 0"});
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// XY mode and the spectrum both want the screen: refused together, each alone accepted, and
// either switched off makes room for the other.
TEST(SettingsErrors, RefusesTwoViewsOfTheScreenAtOnce) {
  const std::string message = "xy and spectrum are two views of the same screen: give one of them";
  EXPECT_EQ(ErrorsOf({"--xy", "1,2", "--spectrum", "1,db"}), std::vector<std::string>{message});
  EXPECT_TRUE(ErrorsOf({"--xy", "1,2"}).empty());
  EXPECT_TRUE(ErrorsOf({"--spectrum", "2"}).empty());
  EXPECT_TRUE(ErrorsOf({"--xy", "off", "--spectrum", "2"}).empty());
  EXPECT_TRUE(ErrorsOf({"--xy", "1,2", "--spectrum", "off"}).empty());
}

}  // namespace
}  // namespace morvane
