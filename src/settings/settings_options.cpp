// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_options.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/entry_fields.h"
#include "model/lower_case.h"
#include "model/meant_text.h"
#include "model/quantity_text.h"
#include "model/rung_text.h"
#include "model/shown_as_data.h"
#include "model/waveform_words.h"
#include "settings/usage_error.h"
#include "settings/view_words.h"

namespace morvane {

namespace {

// Turns one option's name and value into changes on a Settings, throwing UsageError for what
// cannot be read. ApplySettingsOption passes the value through MeantText, then sends ch1 to ch4 to
// ApplyChannelGroup and other names through the kPictureOptions table. Channel, trigger and math
// values are split at commas, so a decimal comma is looked for before an item is used, and is
// refused with its pointed form. Trigger and math values are built aside and stored whole at the
// end, while a channel group is applied item by item, so a failure midway leaves its earlier items
// in place.
double QuantityOf(const EntryFieldRule& rule, std::string_view option, std::string_view item,
                  std::string_view value) {
  const QuantityReading reading = ReadQuantity(value, rule.unit);
  if (reading.status == QuantityStatus::Read) return reading.value;
  if (reading.status == QuantityStatus::WrongUnit) {
    throw UsageError(Message::usage_expected, {AsWritten(option, item), rule.expected});
  }
  if (reading.status == QuantityStatus::TooLarge) {
    throw UsageError(Message::usage_too_many_digits, {AsWritten(option, item)});
  }
  throw UsageError(Message::usage_not_a_number, {AsWritten(option, item)});
}

// `value` with its decimal comma as a point, "1,5kHz" as "1.5kHz": a sign, whole digits, a
// comma and a digit; nothing for any other value.
std::optional<std::string> WithDecimalPoint(std::string_view value) {
  // Three bytes in UTF-8, so it is matched as a string and skipped by its size, unlike the
  // one-byte '+' and '-'.
  constexpr std::string_view kMinusSign = "\u2212";
  std::size_t pos = value.find_first_not_of(' ');
  if (pos == std::string_view::npos) return std::nullopt;
  if (value[pos] == '+' || value[pos] == '-') {
    ++pos;
  } else if (value.substr(pos).starts_with(kMinusSign)) {
    pos += kMinusSign.size();
  }
  const std::size_t digits = pos;
  while (pos < value.size() && value[pos] >= '0' && value[pos] <= '9') ++pos;
  // In "1,5kHz" the digits end at pos 1, with ',' there and '5' after it. ",5" fails for want of a
  // whole digit and "1,kHz" for want of a digit after the comma. The size test comes first and
  // guards both reads that follow.
  const bool comma = pos > digits && pos + 1 < value.size() && value[pos] == ',' &&
                     value[pos + 1] >= '0' && value[pos + 1] <= '9';
  if (!comma) return std::nullopt;
  std::string pointed(value);
  // One byte replaces one byte, so the sign, the unit and any later text stay where they were.
  pointed[pos] = '.';
  return pointed;
}

// Never returns, so callers carry on below it only when there was no decimal comma.
[[noreturn]] void RefuseDecimalComma(std::string_view option, std::string_view written,
                                     const std::string& pointed) {
  throw UsageError(Message::usage_use_a_point, {AsWritten(option, written), ShownAsData(pointed)});
}

// A ladder as the messages name it.
struct LadderNames {
  Ladder ladder;
  Message wrong_unit;  // "expected a sensitivity in V..."
  Message not_a_rung;  // "not a sensitivity (1µV to 500V per division...)"
};

// Serves both a channel's gain and the math channel's gain, so the two refuse a bad value in the
// same words.
constexpr LadderNames kGainNames = {Ladder::Sensitivity, Message::usage_rung_wrong_unit_gain,
                                    Message::usage_not_a_gain};
constexpr LadderNames kTimebaseNames = {Ladder::TimeBase, Message::usage_rung_wrong_unit_time_base,
                                        Message::usage_not_a_time_base};

std::string RungLabels(Ladder ladder, const std::vector<int>& rungs) {
  std::string labels;
  for (const int rung : rungs) labels += (labels.empty() ? "" : " ") + RungText(ladder, rung);
  return labels;
}

// The rung `value` names; UsageError, starting with `as_written`, for anything else.
int RungOf(const LadderNames& names, const std::string& as_written, std::string_view value) {
  // Only a status of Read yields an index; every other one ends in a UsageError, so callers can
  // store the result unchecked.
  const Ladder ladder = names.ladder;
  const RungReading reading = ReadRung(value, ladder);
  switch (reading.status) {
    case RungStatus::Read:
      return reading.index;
    // The reading does carry an index, but the value is still refused: the message shows that rung
    // with its unit, then the ones near it.
    case RungStatus::BareNumber:
      throw UsageError(Message::usage_rung_needs_unit, {as_written, RungText(ladder, reading.index),
                                                        RungLabels(ladder, reading.near)});
    // Relies on ReadRung having put two rungs in `near` for this status.
    case RungStatus::BetweenRungs:
      throw UsageError(Message::usage_between_rungs, {as_written, RungText(ladder, reading.near[0]),
                                                      RungText(ladder, reading.near[1])});
    case RungStatus::NoSuchIndex:
      // Rungs count from 0, so the highest index to quote is the count less one.
      throw UsageError(Message::usage_no_such_rung,
                       {as_written, std::to_string(RungCount(ladder) - 1)});
    case RungStatus::WrongUnit:
      throw UsageError(names.wrong_unit, {as_written});
    case RungStatus::NotARung:
      break;
  }
  // Stands after the switch so that no path runs off the end of the function without a value.
  throw UsageError(names.not_a_rung, {as_written, std::to_string(RungCount(ladder) - 1)});
}

int CouplingOf(const std::string& as_written, std::string_view value) {
  const std::optional<int> couplage = ReadCouplingWord(value);
  if (!couplage) throw UsageError(Message::usage_expected_coupling, {as_written});
  return *couplage;
}

// One item of a channel group: a waveform name or key=value.
void ApplyChannelItem(ChannelSettings& channel, TypedItems& typed, std::string_view option,
                      std::string_view item) {
  const std::size_t equals = item.find('=');
  if (equals == std::string_view::npos) {
    // Stored before it is tested, so an unknown name leaves forme unset when the error goes out,
    // even if an earlier item had set it.
    channel.forme = ReadWaveformWord(item);
    if (channel.forme) return;
    // "1.5,5" or "sine,5": a number alone, a decimal comma's remains most likely.
    if (ReadQuantity(item, Unit::Volt).status == QuantityStatus::Read) {
      throw UsageError(Message::usage_number_without_key, {AsWritten(option, item)});
    }
    throw UsageError(Message::usage_unknown_waveform, {AsWritten(option, item)});
  }
  const std::string_view key = item.substr(0, equals);
  const std::string_view value = item.substr(equals + 1);
  if (key == "gain") {
    channel.index_gain = RungOf(kGainNames, AsWritten(option, item), value);
    return;
  }
  if (key == "coupling") {
    channel.couplage = CouplingOf(AsWritten(option, item), value);
    return;
  }
  // The table gives each entry field's key and unit, and EntryValue the member to fill, so the
  // fields need no branches of their own. gain and coupling are handled above because they name a
  // rung and a word, not a quantity, and leave nothing in `typed`.
  for (const EntryFieldRule& rule : kEntryFields) {
    if (key != rule.key) continue;
    // QuantityOf throws before anything is assigned, so a bad value leaves both the member and its
    // typed text as they were.
    channel.*EntryValue(rule.field) = QuantityOf(rule, option, item, value);
    // Replaces an earlier entry: with "f=1,f=2" the last value is in force, and the text quoted in
    // messages has to be the one that goes with it.
    typed.insert_or_assign(std::string(key), AsWritten(option, item));
    return;
  }
  throw UsageError(Message::usage_unknown_setting, {AsWritten(option, item)});
}

// "f=1,5kHz" splits into "f=1" and "5kHz", and no item of a group begins with a digit: a
// decimal comma, refused with the item as it was meant.
void RefuseDecimalCommaItem(std::string_view option, std::string_view item, std::string_view rest) {
  const std::size_t equals = item.find('=');
  // An item without '=' is a waveform name, which cannot be the whole part of a number.
  if (equals == std::string_view::npos) return;
  // Only the piece up to the next comma can belong to the number: for "f=1,5kHz,sine" the item is
  // "f=1", `rest` is "5kHz,sine" and `next` is "5kHz".
  const std::string_view next = rest.substr(0, rest.find(','));
  // A piece with its own '=' is a setting in its own right, not the end of a number.
  if (next.find('=') != std::string_view::npos) return;
  const std::string written = std::string(item) + "," + std::string(next);
  // Joined again, "f=1,5kHz" is tested from after its '=', and "1,5kHz" comes back as "1.5kHz", so
  // the message proposes "f=1.5kHz". "f=1,sine" passes, as no digit follows the comma.
  if (const std::optional<std::string> pointed = WithDecimalPoint(written.substr(equals + 1))) {
    RefuseDecimalComma(option, written, written.substr(0, equals + 1) + *pointed);
  }
}

void ApplyChannelGroup(ChannelSettings& channel, TypedItems& typed, std::string_view option,
                       std::string_view group) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = group.find(',', start);
    // For the last item `comma` is npos, and the huge length left by the subtraction is cut by
    // substr to what remains.
    const std::string_view item = group.substr(start, comma - start);
    // Catches an empty group, two commas in a row and a comma at the end alike.
    if (item.empty()) throw UsageError(Message::usage_empty_setting, {AsWritten(option, group)});
    // Has to come before the item is applied: "f=1" would otherwise be stored as a good value and
    // "5kHz" blamed as a waveform name.
    if (comma != std::string_view::npos)
      RefuseDecimalCommaItem(option, item, group.substr(comma + 1));
    ApplyChannelItem(channel, typed, option, item);
    if (comma == std::string_view::npos) return;
    // May equal the group's size after a final comma; substr allows that start and gives the empty
    // item refused above.
    start = comma + 1;
  }
}

// "ch1" to "ch4": the channel number, or nothing for any other name.
std::optional<int> ChannelOption(std::string_view name) {
  // The exact length keeps out "ch" and "ch12" and makes name[2] valid. Capitals do not match, so
  // a caller that accepts them lowers the case first, as ApplyTrigger does.
  if (name.size() != 3 || !name.starts_with("ch")) return std::nullopt;
  const int channel = name[2] - '0';
  if (channel < 1 || channel > 4) return std::nullopt;
  return channel;
}

void ApplyTimebase(Settings& settings, std::string_view option, std::string_view value) {
  // The value is not split at commas, so "1,5ms" arrives whole; testing it before RungOf gives the
  // message that proposes "1.5ms".
  if (const std::optional<std::string> pointed = WithDecimalPoint(value)) {
    RefuseDecimalComma(option, value, *pointed);
  }
  settings.index_basedetemps = RungOf(kTimebaseNames, AsWritten(option, value), value);
}

void ApplyGrid(Settings& settings, std::string_view option, std::string_view value) {
  if (value == "1") {
    settings.grille = 1;
  } else if (value == "2") {
    settings.grille = 2;
  } else if (LowerCase(value) == "off") {
    // No grid is a value of its own, 3, because an unset grille would mean the start-up grid.
    settings.grille = 3;
  } else {
    throw UsageError(Message::usage_expected_grid, {AsWritten(option, value)});
  }
}

// "lines" or "dots", optionally with ":1", ":2" or ":3".
void ApplyTrace(Settings& settings, std::string_view option, std::string_view value) {
  const std::size_t colon = value.find(':');
  const std::string style = LowerCase(value.substr(0, colon));
  const std::string_view size =
      colon == std::string_view::npos ? std::string_view{} : value.substr(colon + 1);
  const bool good_style = style == "lines" || style == "dots";
  // "lines" is good without a size, but "lines:" is not: once there is a colon, exactly one digit
  // from 1 to 3 must follow.
  const bool good_size =
      colon == std::string_view::npos || (size.size() == 1 && size[0] >= '1' && size[0] <= '3');
  if (!good_style || !good_size) {
    throw UsageError(Message::usage_expected_trace, {AsWritten(option, value)});
  }
  // Written only after both parts have passed, so a bad size does not change the style.
  settings.vecteur = style == "lines";
  // Without a size the thickness is left alone, so one given by an earlier trace option still
  // holds.
  if (!size.empty()) settings.epaisseur_vecteur = size[0] - '0';
}

// The items of a group, split at its commas; a decimal comma or an empty item is refused.
std::vector<std::string_view> GroupItems(std::string_view option, std::string_view group) {
  // The items are views into `group` and hold only as long as its text does. The vector returned
  // has at least one item, since an empty group is refused; ApplyMath takes items[0] on that
  // ground.
  std::vector<std::string_view> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = group.find(',', start);
    const std::string_view item = group.substr(start, comma - start);
    if (item.empty()) throw UsageError(Message::usage_empty_setting, {AsWritten(option, group)});
    if (comma != std::string_view::npos)
      RefuseDecimalCommaItem(option, item, group.substr(comma + 1));
    items.push_back(item);
    if (comma == std::string_view::npos) return items;
    start = comma + 1;
  }
}

// Serves the trigger's level and the math channel's position, which have no EntryFieldRule to give
// a unit. A number too large gets the same message as one that cannot be read.
double VoltsOf(std::string_view option, std::string_view item, std::string_view value) {
  const QuantityReading reading = ReadQuantity(value, Unit::Volt);
  if (reading.status == QuantityStatus::Read) return reading.value;
  if (reading.status == QuantityStatus::WrongUnit) {
    throw UsageError(Message::usage_expected_volts, {AsWritten(option, item)});
  }
  throw UsageError(Message::usage_not_volts, {AsWritten(option, item)});
}

// "off", or the source channel and then, in any order, level=V, slope=rising or falling,
// mode=auto or normal, and hfreject.
void ApplyTrigger(Settings& settings, std::string_view option, std::string_view value) {
  if (LowerCase(value) == "off") {
    // Stores a trigger with channel 0 instead of clearing the optional, so "off" stays distinct
    // from a trigger that was never given.
    settings.trigger = TriggerSettings{};
    return;
  }
  // Starts from the defaults, so a second trigger option replaces the first one whole and inherits
  // nothing from it.
  TriggerSettings trigger;
  for (const std::string_view item : GroupItems(option, value)) {
    const std::size_t equals = item.find('=');
    const std::string_view key = item.substr(0, equals);
    const std::string_view word = equals == std::string_view::npos ? "" : item.substr(equals + 1);
    // The whole item is tested, so "ch1=2" is no channel. The source may stand anywhere in the
    // list, and the last one named counts.
    if (const std::optional<int> channel = ChannelOption(LowerCase(item))) {
      trigger.voie = *channel;
    } else if (LowerCase(item) == "hfreject") {
      trigger.rejet_hf = true;
    } else if (key == "level" && equals != std::string_view::npos) {
      trigger.niveau = VoltsOf(option, item, word);
    } else if (key == "slope" && equals != std::string_view::npos) {
      const std::optional<bool> falling = ReadSlopeWord(word);
      if (!falling) throw UsageError(Message::usage_expected_slope, {AsWritten(option, item)});
      trigger.front_descendant = *falling;
    } else if (key == "mode" && equals != std::string_view::npos) {
      const std::optional<bool> normal = ReadModeWord(word);
      if (!normal)
        throw UsageError(Message::usage_expected_trigger_mode, {AsWritten(option, item)});
      trigger.normal = *normal;
    } else {
      throw UsageError(Message::usage_unknown_trigger_setting, {AsWritten(option, item)});
    }
  }
  // 0 is no channel's number, so it still being there means that no item named a source: "level=1"
  // alone is refused.
  if (trigger.voie == 0) {
    throw UsageError(Message::usage_trigger_channel, {AsWritten(option, value)});
  }
  settings.trigger = trigger;
}

// "1-2", "3+4", with a typeset minus sign too: the channels and the operation.
std::optional<MathSettings> ReadMathPair(std::string_view item) {
  constexpr std::string_view kMinusSign = "\u2212";
  if (item.size() < 3 || item[0] < '1' || item[0] > '4') return std::nullopt;
  // The operation is all that lies between the first and last bytes, not a single char, because
  // the typeset minus takes three bytes. "1--2" gives "--", which matches neither operation.
  std::string_view op = item.substr(1, item.size() - 2);
  const char last = item.back();
  if (last < '1' || last > '4') return std::nullopt;
  MathSettings math;
  if (op == "+") {
    math.operation = MathSomme;
  } else if (op == "-" || op == kMinusSign) {
    math.operation = MathDifference;
  } else {
    return std::nullopt;
  }
  // Both digits were checked to be 1 to 4 above. The same channel may stand on both sides, as in
  // "1-1".
  math.voie_a = item[0] - '0';
  math.voie_b = last - '0';
  return math;
}

// "off", or the two channels and their operation first ("1-2", "1+2"), then gain=RUNG and
// pos=V.
void ApplyMath(Settings& settings, std::string_view option, std::string_view value) {
  if (LowerCase(value) == "off") {
    settings.math = MathSettings{};
    return;
  }
  const std::vector<std::string_view> items = GroupItems(option, value);
  // The pair must come first; a gain or position in its place is refused as a bad pair.
  std::optional<MathSettings> math = ReadMathPair(items[0]);
  if (!math) {
    throw UsageError(Message::usage_expected_math_pair, {AsWritten(option, items[0])});
  }
  for (std::size_t k = 1; k < items.size(); ++k) {
    const std::string_view item = items[k];
    const std::size_t equals = item.find('=');
    const std::string_view key = item.substr(0, equals);
    const std::string_view word = equals == std::string_view::npos ? "" : item.substr(equals + 1);
    if (key == "gain" && equals != std::string_view::npos) {
      // Left unset when no gain is given, as is decalage without pos, so the window's start-up
      // value holds.
      math->index_gain = RungOf(kGainNames, AsWritten(option, item), word);
    } else if (key == "pos" && equals != std::string_view::npos) {
      math->decalage = VoltsOf(option, item, word);
    } else {
      throw UsageError(Message::usage_unknown_math_setting, {AsWritten(option, item)});
    }
  }
  // Reached only once every item has been read, so a bad one leaves the earlier math settings in
  // force.
  settings.math = math;
}

// "off", or the channel across and the channel up: "1,2".
void ApplyXY(Settings& settings, std::string_view option, std::string_view value) {
  if (LowerCase(value) == "off") {
    settings.xy = XYSettings{};
    return;
  }
  // 0 stands for anything but a single digit from 1 to 4, and is free for that because channels
  // count from 1.
  const auto channel = [](std::string_view digit) {
    return digit.size() == 1 && digit[0] >= '1' && digit[0] <= '4' ? digit[0] - '0' : 0;
  };
  const std::size_t comma = value.find(',');
  const int x = channel(value.substr(0, comma));
  // Takes all that follows the first comma, so "1,2,3" leaves "2,3", which is no channel and is
  // refused.
  const int y = comma == std::string_view::npos ? 0 : channel(value.substr(comma + 1));
  if (x == 0 || y == 0) {
    throw UsageError(Message::usage_expected_xy, {AsWritten(option, value)});
  }
  settings.xy = XYSettings{x, y};
}

// "off", or a channel, then db for a scale in decibels: "1", "2,db".
void ApplySpectrum(Settings& settings, std::string_view option, std::string_view value) {
  if (LowerCase(value) == "off") {
    settings.spectrum = SpectrumSettings{};
    return;
  }
  const std::size_t comma = value.find(',');
  const std::string_view channel = value.substr(0, comma);
  const std::string scale =
      comma == std::string_view::npos ? "" : LowerCase(value.substr(comma + 1));
  const bool good_channel = channel.size() == 1 && channel[0] >= '1' && channel[0] <= '4';
  // The comma itself is tested, not just the scale: "1," leaves the scale as empty as "1" does,
  // yet is refused.
  if (!good_channel || !(comma == std::string_view::npos || scale == "db")) {
    throw UsageError(Message::usage_expected_spectrum, {AsWritten(option, value)});
  }
  settings.spectrum = SpectrumSettings{channel[0] - '0', scale == "db"};
}

// A whole number of seconds since the epoch, as the clock gives it.
void ApplySeed(Settings& settings, std::string_view option, std::string_view value) {
  ClockSeconds seed = 0;
  const char* end = value.data() + value.size();
  // from_chars skips no blanks and takes no leading '+', and it does not depend on the locale.
  const auto [stop, error] = std::from_chars(value.data(), end, seed);
  // Out of range with `stop` at the end means digits throughout, but too many; digits followed by
  // other text get the general message below.
  if (!value.empty() && error == std::errc::result_out_of_range && stop == end) {
    throw UsageError(Message::usage_too_many_digits_seconds, {AsWritten(option, value)});
  }
  // Testing `stop` refuses "12s", of which from_chars reads the 12 and stops at the 's' without an
  // error.
  if (value.empty() || error != std::errc{} || stop != end) {
    throw UsageError(Message::usage_expected_seconds, {AsWritten(option, value)});
  }
  settings.seed = seed;
}

// The options that apply to the whole picture; ch1 to ch4 are read apart.
using PictureOption = void (*)(Settings&, std::string_view option, std::string_view value);
// Both IsSettingsOption and ApplySettingsOption look names up here, so a new row makes an option
// known to the two at once.
constexpr std::pair<std::string_view, PictureOption> kPictureOptions[] = {
    {"timebase", ApplyTimebase},
    {"grid", ApplyGrid},
    {"trace", ApplyTrace},
    {"seed", ApplySeed},
    {"trigger", ApplyTrigger},
    {"math", ApplyMath},
    {"xy", ApplyXY},
    {"spectrum", ApplySpectrum},
};

PictureOption FindPictureOption(std::string_view name) {
  for (const auto& [option_name, apply] : kPictureOptions) {
    if (option_name == name) return apply;
  }
  return nullptr;
}

}  // namespace

// Makes the same two lookups as ApplySettingsOption, so a name accepted here cannot end in its
// unknown option error. Names match only in lower case.
bool IsSettingsOption(std::string_view name) {
  return ChannelOption(name) || FindPictureOption(name) != nullptr;
}

void ApplySettingsOption(Settings& settings, TypedValues& typed, std::string_view name,
                         std::string_view written, std::string_view typed_value) {
  // "carre" and U+0301 is "carré", and "1 kHz" with a no-break space "1 kHz".
  const std::string meant = MeantText(typed_value);
  // A view into `meant`, which lives until this function returns; whatever the readers keep in
  // `settings` or `typed` must be a copy.
  const std::string_view value = meant;
  if (const std::optional<int> channel = ChannelOption(name)) {
    // The same channel number picks both slots, so the typed texts stay with the values they
    // belong to. Slot 0 is never touched.
    ApplyChannelGroup(settings.channels[*channel], typed[*channel], written, value);
  } else if (const PictureOption apply = FindPictureOption(name)) {
    apply(settings, written, value);
  } else {
    throw UsageError(Message::usage_unknown_option, {ShownAsData(written)});
  }
}

}  // namespace morvane
