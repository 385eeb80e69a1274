// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_words.h"

#include <utility>

#include "model/quantity_text.h"
#include "model/rung_text.h"
#include "model/waveform_words.h"
#include "settings/view_words.h"

namespace morvane {

namespace {

// Writes settings back as option words, the reverse of reading them. SettingsWords goes through
// the parts in a fixed order and leaves out those not given; the helpers above it build each
// value, with AddItem putting the commas between a channel's items. SettingsArguments flattens the
// pairs into a command line's alternating options and values.
void AddItem(std::string& group, const std::string& item) {
  if (!group.empty()) group += ',';
  group += item;
}

// Stays empty when the channel has nothing given, which is how SettingsWords knows to leave the
// channel out.
std::string ChannelGroup(const ChannelSettings& channel) {
  std::string group;
  if (channel.forme) AddItem(group, std::string(WaveformWord(*channel.forme)));
  for (const EntryFieldRule& rule : kEntryFields) {
    if (const std::optional<double>& value = channel.*EntryValue(rule.field))
      AddItem(group, EntryItem(rule.field, *value));
  }
  if (channel.index_gain)
    AddItem(group, "gain=" + RungText(Ladder::Sensitivity, *channel.index_gain));
  if (channel.couplage) AddItem(group, "coupling=" + std::string(CouplingWord(*channel.couplage)));
  return group;
}

// 3 stands for no grid; other values are written as their number.
std::string GridWord(int grille) {
  if (grille == 3) return "off";
  return std::to_string(grille);
}

// Level, slope and mode are written even at their usual values; only hfreject appears just when
// set. Channel 1 at 1 V, rising and not normal gives "ch1,level=1V,slope=rising,mode=auto".
std::string TriggerWord(const TriggerSettings& trigger) {
  if (trigger.voie == 0) return "off";
  std::string word = "ch" + std::to_string(trigger.voie) +
                     ",level=" + QuantityText(trigger.niveau, Unit::Volt) +
                     ",slope=" + std::string(SlopeWord(trigger.front_descendant)) +
                     ",mode=" + std::string(ModeWord(trigger.normal));
  if (trigger.rejet_hf) word += ",hfreject";
  return word;
}

// Any operation other than MathOff and MathSomme is written with a minus, so a new operation needs
// its own case here. Channels 1 and 2 under MathSomme begin "1+2".
std::string MathWord(const MathSettings& math) {
  if (math.operation == MathOff) return "off";
  std::string word = std::to_string(math.voie_a) + (math.operation == MathSomme ? "+" : "-") +
                     std::to_string(math.voie_b);
  if (math.index_gain) word += ",gain=" + RungText(Ladder::Sensitivity, *math.index_gain);
  if (math.decalage) word += ",pos=" + QuantityText(*math.decalage, Unit::Volt);
  return word;
}

}  // namespace

// Key and unit both come from the field's rule, so the channel groups and outside callers write a
// field alike.
std::string EntryItem(EntryField field, double value) {
  const EntryFieldRule& rule = EntryRule(field);
  return std::string(rule.key) + "=" + QuantityText(value, rule.unit);
}

std::vector<SettingWord> SettingsWords(const Settings& settings) {
  std::vector<SettingWord> words;
  for (int ch = 1; ch <= 4; ++ch) {
    const std::string group = ChannelGroup(settings.channels[ch]);
    if (!group.empty()) words.push_back({"ch" + std::to_string(ch), group});
  }
  if (settings.index_basedetemps)
    words.push_back({"timebase", RungText(Ladder::TimeBase, *settings.index_basedetemps)});
  if (settings.grille) words.push_back({"grid", GridWord(*settings.grille)});
  // Either value alone is enough for a trace word. The word must name a style before the
  // thickness, so a missing style is written as lines: thickness 2 alone gives "lines:2".
  if (settings.vecteur || settings.epaisseur_vecteur) {
    std::string trace = settings.vecteur.value_or(true) ? "lines" : "dots";
    if (settings.epaisseur_vecteur) trace += ":" + std::to_string(*settings.epaisseur_vecteur);
    words.push_back({"trace", trace});
  }
  if (settings.trigger) words.push_back({"trigger", TriggerWord(*settings.trigger)});
  if (settings.math) words.push_back({"math", MathWord(*settings.math)});
  // An XY setting given with channel 0 is an explicit off and is written; one not given produces
  // no word.
  if (settings.xy) {
    const XYSettings& xy = *settings.xy;
    words.push_back({"xy", xy.voie_x == 0
                               ? "off"
                               : std::to_string(xy.voie_x) + "," + std::to_string(xy.voie_y)});
  }
  if (settings.spectrum) {
    const SpectrumSettings& spectrum = *settings.spectrum;
    // Channel 2 in decibels gives "2,db"; without decibels, just "2".
    words.push_back({"spectrum", spectrum.voie == 0 ? "off"
                                                    : std::to_string(spectrum.voie) +
                                                          (spectrum.decibels ? ",db" : "")});
  }
  if (settings.seed) words.push_back({"seed", std::to_string(*settings.seed)});
  return words;
}

std::vector<std::string> SettingsArguments(const Settings& settings) {
  std::vector<std::string> arguments;
  // SettingsWords returns a temporary that lives as long as the loop, so its values can be moved
  // out.
  for (SettingWord& word : SettingsWords(settings)) {
    arguments.push_back("--" + word.name);
    arguments.push_back(std::move(word.value));
  }
  return arguments;
}

}  // namespace morvane
