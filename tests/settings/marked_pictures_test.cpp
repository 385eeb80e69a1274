// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures with marks whose traces cross the screen's edges or run far off it, up to the held
// 2^29 rows: every build must draw each exactly as the pattern stepped along every segment, to
// its end, drew it, which the hashes recorded. A changed picture prints its hash and leaves
// <name>.actual.png in the working folder for review. These settings once took minutes to
// draw; the tests' timeout bounds them now.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "settings/render_oscillogram.h"
#include "settings/settings_options.h"
#include "settings/settings_validation.h"
#include "support/picture_hash.h"
#include "support/png_io.h"

namespace morvane {
namespace {

struct MarkedPicture {
  const char* name;
  std::vector<std::string_view> arguments;  // in pairs, as a command line gives them
  std::uint64_t hash;
};

const MarkedPicture kMarkedPictures[] = {
    // Some 10^8 rows above and below the screen, ten thousand times a sweep.
    {"dashed_sine_far_past_both_edges",
     {"--ch2", "sine,vpp=10V,f=10kHz,gain=1uV", "--seed", "1"},
     0x7343dbf7a140fe94},
    // Every sample some 10^7 rows off, either way, now and then on the screen.
    {"dashed_noise_of_a_megavolt", {"--ch2", "noise=1e6", "--seed", "1"}, 0x015ed1f146cca247},
    // The three patterns in and out across the top and bottom edges, steep and shallow, with
    // the widest pen.
    {"every_pattern_across_the_edges",
     {"--ch2", "sine,vpp=12V", "--ch3", "triangle,vpp=20V,f=1kHz,offset=3V", "--ch4",
      "square,vpp=9V,offset=-1V,duty=30%", "--trace", "lines:3", "--seed", "1"},
     0x1e1de0ac286ac4d5},
    // Dots take the pattern's phase along the segments between them, off the screen for
    // thousands of rows at a time.
    {"dotted_and_dash_dotted_dots_far_off",
     {"--ch3", "sine,vpp=100V,f=1kHz", "--ch4", "triangle,vpp=1V,gain=1mV,pos=-3mV", "--trace",
      "dots:2", "--seed", "1"},
     0x14334b5b0e898cb1},
};

void PrintTo(const MarkedPicture& picture, std::ostream* out) { *out << picture.name; }

class MarkedPictures : public testing::TestWithParam<MarkedPicture> {};

TEST_P(MarkedPictures, DrawTheSamePixelsAsSteppingThePatternDid) {
  const MarkedPicture& picture = GetParam();
  Settings settings;
  TypedValues typed;
  const std::vector<std::string_view>& arguments = picture.arguments;
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2)
    ApplySettingsOption(settings, typed, arguments[i].substr(2), arguments[i], arguments[i + 1]);
  ASSERT_TRUE(SettingsErrors(settings, typed).empty());

  const Canvas canvas = RenderOscillogram(settings, TraceMarks::PatternsAndNumbers);
  const std::uint64_t hash = PictureHash(canvas);
  if (hash != picture.hash) {
    WritePng(canvas, std::string(picture.name) + ".actual.png");
    ADD_FAILURE() << picture.name << ": hash 0x" << std::hex << hash << ", expected 0x"
                  << picture.hash << "; picture written to " << picture.name << ".actual.png";
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, MarkedPictures, testing::ValuesIn(kMarkedPictures),
                         [](const testing::TestParamInfo<MarkedPicture>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace morvane
