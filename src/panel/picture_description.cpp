// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/picture_description.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/number_text.h"
#include "texts/texts.h"

namespace morvane {

namespace {

// Builds a sentence from the instrument's global settings, not from the drawn pixels.
// PictureDescription walks the channels, skips those that are off, has ChannelDescription word
// each of the others, and ends with the time base. Joined is used at both levels: with the
// list_part text between the values of a channel, and with list_group between the channels and the
// time base. It puts the separator before a part only once some text has been written, so an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string joined;
  for (const std::string& part : parts)
    joined += (joined.empty() ? "" : std::string(between)) + part;
  return joined;
}

// By waveform code, from DC: a channel that is off is not described.
constexpr std::array<Message, 4> kWaveforms = {Message::describe_dc, Message::describe_sine,
                                               Message::describe_square,
                                               Message::describe_triangle};

// Noise below a tenth of a division is a fuzz of a pixel or two, which the eye does not read
// as part of the signal; every channel starts with such a noise.
constexpr double kVisibleNoiseDivisions = 0.1;

std::string Volts(double value, char separator) { return NumberToText(value, separator) + " V"; }

// The channel must not be off, and IndexGain[ch] must be a valid rung of filled ladders, since
// neither is checked here.
std::string ChannelDescription(Language language, int ch) {
  const char sep = DecimalSeparator(language);
  const auto say = [language](Message message, const std::string& value) {
    return Say(message, language, {value});
  };
  const int forme = Forme[ch];
  // Codes start at 1 for the waveforms described, hence the shift: code 1 takes kWaveforms[0].
  std::vector<std::string> parts = {
      std::string(Text(kWaveforms[static_cast<std::size_t>(forme - 1)], language))};
  // For DC the offset is the level itself, so it is given even at 0; for the other waveforms a
  // zero offset or phase is left out.
  if (forme == FormeContinu) {
    parts.push_back(Volts(Offset[ch], sep));
  } else {
    parts.push_back(NumberToText(Frequence[ch], sep) + " Hz");
    parts.push_back(say(Message::describe_peak_to_peak, Volts(Vpp[ch], sep)));
    if (Offset[ch] != 0) parts.push_back(say(Message::describe_offset, Volts(Offset[ch], sep)));
    if (forme == FormeRectangle || forme == FormeTriangle)
      parts.push_back(say(Message::describe_duty_cycle, NumberToText(DutyCycle[ch], sep)));
    if (Phase[ch] != 0) parts.push_back(say(Message::describe_phase, NumberToText(Phase[ch], sep)));
  }
  // The noise limit follows the sensitivity: at 1 V per division noise is mentioned from 0.1 V, at
  // 5 V per division from 0.5 V.
  const double volts_per_division = ValeursGain[static_cast<std::size_t>(IndexGain[ch])];
  if (NiveauBruit[ch] >= kVisibleNoiseDivisions * volts_per_division)
    parts.push_back(say(Message::describe_noise, Volts(NiveauBruit[ch], sep)));
  if (DecalageVertical[ch] != 0)
    parts.push_back(say(Message::describe_position, Volts(DecalageVertical[ch], sep)));
  parts.push_back(std::string(LibellesGain[static_cast<std::size_t>(IndexGain[ch])]) + "/div");
  return Say(Message::describe_channel, language,
             {std::to_string(ch), Joined(parts, Text(Message::list_part, language))});
}

}  // namespace

std::string PictureDescription(Language language) {
  std::vector<std::string> parts;
  // Channel numbers start at 1, so slot 0 is passed over.
  for (int ch = 1; ch < kChannelSlots; ++ch) {
    if (Forme[ch] != FormeOff) parts.push_back(ChannelDescription(language, ch));
  }
  // Tested before the time base is added, while an empty list still means that no channel is on.
  if (parts.empty()) parts.emplace_back(Text(Message::describe_no_channel, language));
  parts.push_back(Say(Message::describe_time_base, language,
                      {LibellesBasedetemps[static_cast<std::size_t>(IndexBasedetemps)]}));
  return Joined(parts, Text(Message::list_group, language));
}

}  // namespace morvane
