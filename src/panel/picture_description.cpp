// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/picture_description.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/number_text.h"

namespace morvane {

namespace {

struct DescriptionWords {
  char separator;
  std::string_view channel;                   // before the channel's number
  std::string_view after_channel;             // between the number and the waveform
  std::array<std::string_view, 5> waveforms;  // by waveform code
  std::string_view peak_to_peak;              // after "4 V"
  std::string_view offset;
  std::string_view duty_cycle;  // before the value, then the percent sign
  std::string_view percent;
  std::string_view phase;
  std::string_view noise;
  std::string_view rms;  // after the noise's volts
  std::string_view position;
  std::string_view between_parts;  // between the channels and before the time base
  std::string_view time_base;
  std::string_view no_channel;
};

// French puts a blank before ':', ';' and '%'; English does not.
constexpr DescriptionWords kFrench = {
    .separator = ',',
    .channel = "Voie ",
    .after_channel = " : ",
    .waveforms = {"", "continu", "sinusoïde", "rectangle", "triangle"},
    .peak_to_peak = " crête à crête",
    .offset = "décalage ",
    .duty_cycle = "rapport cyclique ",
    .percent = " %",
    .phase = "phase ",
    .noise = "bruit ",
    .rms = " efficace",
    .position = "position ",
    .between_parts = " ; ",
    .time_base = "base de temps ",
    .no_channel = "Aucune voie",
};

constexpr DescriptionWords kEnglish = {
    .separator = '.',
    .channel = "Channel ",
    .after_channel = ": ",
    .waveforms = {"", "DC", "sine", "square", "triangle"},
    .peak_to_peak = " peak to peak",
    .offset = "offset ",
    .duty_cycle = "duty cycle ",
    .percent = "%",
    .phase = "phase ",
    .noise = "noise ",
    .rms = " rms",
    .position = "position ",
    .between_parts = "; ",
    .time_base = "time base ",
    .no_channel = "No channel",
};

// Noise below a tenth of a division is a fuzz of a pixel or two, which the eye does not read
// as part of the signal; every channel starts with such a noise.
constexpr double kVisibleNoiseDivisions = 0.1;

std::string Volts(double value, char separator) { return NumberToText(value, separator) + " V"; }

std::string ChannelDescription(const DescriptionWords& words, int ch) {
  const char sep = words.separator;
  const int forme = Forme[ch];
  std::string text = std::string(words.channel) + std::to_string(ch) +
                     std::string(words.after_channel) +
                     std::string(words.waveforms[static_cast<std::size_t>(forme)]);
  const auto add = [&text](const std::string& part) { text += ", " + part; };
  if (forme == FormeContinu) {
    add(Volts(Offset[ch], sep));
  } else {
    add(NumberToText(Frequence[ch], sep) + " Hz");
    add(Volts(Vpp[ch], sep) + std::string(words.peak_to_peak));
    if (Offset[ch] != 0) add(std::string(words.offset) + Volts(Offset[ch], sep));
    if (forme == FormeRectangle || forme == FormeTriangle)
      add(std::string(words.duty_cycle) + NumberToText(DutyCycle[ch], sep) +
          std::string(words.percent));
    if (Phase[ch] != 0) add(std::string(words.phase) + NumberToText(Phase[ch], sep) + "°");
  }
  const double volts_per_division = ValeursGain[static_cast<std::size_t>(IndexGain[ch])];
  if (NiveauBruit[ch] >= kVisibleNoiseDivisions * volts_per_division)
    add(std::string(words.noise) + Volts(NiveauBruit[ch], sep) + std::string(words.rms));
  if (DecalageVertical[ch] != 0)
    add(std::string(words.position) + Volts(DecalageVertical[ch], sep));
  add(std::string(LibellesGain[static_cast<std::size_t>(IndexGain[ch])]) + "/div");
  return text;
}

}  // namespace

std::string PictureDescription(bool french) {
  const DescriptionWords& words = french ? kFrench : kEnglish;
  std::string text;
  for (int ch = 1; ch < kChannelSlots; ++ch) {
    if (Forme[ch] == FormeOff) continue;
    text += ChannelDescription(words, ch) + std::string(words.between_parts);
  }
  if (text.empty()) text = std::string(words.no_channel) + std::string(words.between_parts);
  return text + std::string(words.time_base) +
         std::string(LibellesBasedetemps[static_cast<std::size_t>(IndexBasedetemps)]) + "/div";
}

}  // namespace morvane
