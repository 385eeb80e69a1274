// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/picture_views.h"

#include <algorithm>
#include <cmath>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/quantity_text.h"
#include "texts/texts.h"

namespace morvane {

namespace {

// Describes the context menu's view items and their dialogs, and moves values between those
// dialogs and the instrument's global settings. FieldsOf is the centre: ViewDialogOf shows its
// fields, and ApplyViewDialog calls it again to learn the kind, choices and label against which
// the returned values are checked. Values travel as text and are matched by position, so the order
// of fields in FieldsOf and the indexes used in ApplyViewDialog must change together. Applying
// runs in two passes, reading all the values and then storing them, and does not redraw the
// picture itself.
struct ItemTexts {
  ViewItem item;
  std::string_view name;
  Message caption;
};

// Kept in the order of the ViewItem enumerators, because TextsOf uses the enumerator's value as
// the index; a new item needs its row at the same place.
constexpr std::array<ItemTexts, kViewItems.size()> kItems = {{
    {ViewItem::Declenchement1, "Declenchement1", Message::views_declenchement1},
    {ViewItem::ModeXY1, "ModeXY1", Message::views_modexy1},
    {ViewItem::VoieMath1, "VoieMath1", Message::views_voiemath1},
    {ViewItem::Spectre1, "Spectre1", Message::views_spectre1},
    {ViewItem::Couplage1, "Couplage1", Message::views_couplage1},
    {ViewItem::Mesures1, "Mesures1", Message::views_mesures1},
}};

const ItemTexts& TextsOf(ViewItem item) { return kItems[static_cast<std::size_t>(item)]; }

std::string Said(Message message, Language language) {
  return std::string(Text(message, language));
}

// "Off", then the four channels: index 0 is off, index n channel n.
std::vector<std::string> OffOrChannel(Language language) {
  std::vector<std::string> choices = {Said(Message::views_off, language)};
  for (int ch = 1; ch <= 4; ++ch) choices.push_back(std::string(ChannelName(ch, language)));
  return choices;
}

// The four channels: index n - 1 is channel n.
std::vector<std::string> Channels(Language language) {
  std::vector<std::string> choices;
  for (int ch = 1; ch <= 4; ++ch) choices.push_back(std::string(ChannelName(ch, language)));
  return choices;
}

// Replaces the '.' of the written quantity by the user's separator; ApplyViewDialog does the
// reverse before reading, so a number shown can be sent back as it stands.
std::string Written(double volts, char separator) {
  std::string text = QuantityText(volts, Unit::Volt);
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

// The index is stored as decimal digits, the form ApplyViewDialog expects back.
DialogField Choice(std::string name, std::string label, std::vector<std::string> choices,
                   int index) {
  return {std::move(name), std::move(label), FieldKind::Choice, std::move(choices),
          std::to_string(index)};
}

DialogField Number(std::string name, std::string label, double volts, char separator) {
  return {std::move(name), std::move(label), FieldKind::Number, {}, Written(volts, separator)};
}

DialogField Check(std::string name, std::string label, bool checked) {
  return {std::move(name), std::move(label), FieldKind::Check, {}, checked ? "1" : "0"};
}

// The dialog's fields as the settings in force give them, without their values read back.
std::vector<DialogField> FieldsOf(ViewItem item, Language language, char separator) {
  // The position of a field in each list is its index in ApplyViewDialog: TriggerLevel, second
  // here, is read there as numbers[1].
  switch (item) {
    case ViewItem::Declenchement1:
      return {
          Choice("TriggerSource", Said(Message::views_source, language), OffOrChannel(language),
                 VoieDeclenchement),
          Number("TriggerLevel", Said(Message::views_level, language), NiveauDeclenchement,
                 separator),
          Choice("TriggerSlope", Said(Message::views_slope, language),
                 {Said(Message::views_rising, language), Said(Message::views_falling, language)},
                 FrontDescendant ? 1 : 0),
          Choice("TriggerMode", Said(Message::views_mode, language),
                 {Said(Message::views_auto, language), Said(Message::views_normal, language)},
                 DeclenchementNormal ? 1 : 0),
          Check("TriggerHFReject", Said(Message::views_hf_reject, language), RejetHF),
      };
    case ViewItem::ModeXY1:
      // X offers "off" first, so its index is the channel number, while Y has no "off" and its
      // index is one less. With VoieY at 0 the dialog proposes channel 2, index 1.
      return {
          Choice("XYChannelX", Said(Message::views_x_channel, language), OffOrChannel(language),
                 VoieX),
          Choice("XYChannelY", Said(Message::views_y_channel, language), Channels(language),
                 (VoieY == 0 ? 2 : VoieY) - 1),
      };
    case ViewItem::VoieMath1: {
      // The dialog's choices are owned strings, so the ladder's labels are copied; their order
      // makes the chosen index the value of IndexGainMath.
      std::vector<std::string> gains(LibellesGain.begin(), LibellesGain.end());
      return {
          Choice("MathOperation", Said(Message::views_operation, language),
                 {Said(Message::views_off, language), "A + B", "A − B"}, OperationMath),
          Choice("MathChannelA", "A", Channels(language), VoieMathA - 1),
          Choice("MathChannelB", "B", Channels(language), VoieMathB - 1),
          Choice("MathGain", Said(Message::views_sensitivity, language), std::move(gains),
                 IndexGainMath),
          Number("MathPosition", Said(Message::views_position, language), DecalageMath, separator),
      };
    }
    case ViewItem::Spectre1:
      return {
          Choice("SpectrumChannel", Said(Message::views_channel, language), OffOrChannel(language),
                 VoieSpectre),
          Choice("SpectrumScale", Said(Message::views_scale, language),
                 {Said(Message::views_linear, language), "dB"}, SpectreDecibels ? 1 : 0),
      };
    case ViewItem::Couplage1: {
      std::vector<DialogField> fields;
      // The coupling code is the index in the list of choices, and the field for channel ch stands
      // at position ch - 1.
      for (int ch = 1; ch <= 4; ++ch) {
        fields.push_back(Choice("Coupling" + std::to_string(ch),
                                std::string(ChannelName(ch, language)),
                                {"DC", "AC", Said(Message::views_ground, language)}, Couplage[ch]));
      }
      return fields;
    }
    // The measurements have no dialog, so they get the empty list below.
    case ViewItem::Mesures1:
      break;
  }
  return {};
}

std::string Refused(const DialogField& field, Language language, Message reason) {
  return Say(Message::views_refused, language, {field.label, Said(reason, language)});
}

}  // namespace

std::string_view ViewItemName(ViewItem item) { return TextsOf(item).name; }

// The match is exact, case included; an unknown name gives nothing, which the caller has to
// handle.
std::optional<ViewItem> ViewItemNamed(std::string_view name) {
  for (const ItemTexts& texts : kItems) {
    if (texts.name == name) return texts.item;
  }
  return std::nullopt;
}

std::string_view ViewItemCaption(ViewItem item, Language language) {
  return Text(TextsOf(item).caption, language);
}

bool ViewItemChecked(ViewItem item, bool measurements_shown) {
  switch (item) {
    case ViewItem::Declenchement1:
      return VoieDeclenchement != 0;
    case ViewItem::ModeXY1:
      return VoieX != 0;
    case ViewItem::VoieMath1:
      return OperationMath != MathOff;
    case ViewItem::Spectre1:
      return VoieSpectre != 0;
    case ViewItem::Couplage1:
      // Slot 0 is skipped because channels are numbered from 1; its content must not check the
      // item.
      return std::any_of(Couplage.begin() + 1, Couplage.end(),
                         [](int c) { return c != CouplageDC; });
    case ViewItem::Mesures1:
      return measurements_shown;
  }
  return false;
}

bool HasDialog(ViewItem item) { return item != ViewItem::Mesures1; }

ViewDialog ViewDialogOf(ViewItem item, Language language, char separator) {
  std::string title(ViewItemCaption(item, language));
  // The caption's "…" announces a dialog and has no place in the dialog's own title. It takes
  // several bytes in UTF-8, so its whole length is removed; cutting one byte would leave a broken
  // character.
  if (title.ends_with("…")) title.resize(title.size() - std::string_view("…").size());
  return {title, FieldsOf(item, language, separator)};
}

std::optional<DialogRefusal> ApplyViewDialog(ViewItem item, const std::vector<std::string>& values,
                                             Language language, char separator) {
  // Used for the names, labels, kinds and choices; the current values that come with them are
  // ignored.
  const std::vector<DialogField> fields = FieldsOf(item, language, separator);
  // Guards the indexing by position below. The refusal names no field, as none can be singled out.
  // For the measurements an empty list passes and nothing is changed.
  if (values.size() != fields.size()) {
    return DialogRefusal{"", Said(Message::views_incomplete, language)};
  }
  // Every field read first, so that a refusal changes nothing.
  std::vector<int> indexes(fields.size(), 0);
  // Both vectors are as long as the field list, so a field's position serves for either; a Number
  // fills this one, a Choice or a Check fills indexes.
  std::vector<double> numbers(fields.size(), 0);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const DialogField& field = fields[k];
    const std::string& value = values[k];
    switch (field.kind) {
      case FieldKind::Choice: {
        const int count = static_cast<int>(field.choices.size());
        int index = -1;
        // Three digits at most keep std::stoi within range, so it cannot throw. The test for empty
        // is needed because all_of accepts an empty string. Signs and spaces leave the index at
        // -1, which is refused below; "02" reads as 2.
        if (value.size() <= 3 && !value.empty() &&
            std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
          index = std::stoi(value);
        }
        if (index < 0 || index >= count) {
          return DialogRefusal{field.name, Refused(field, language, Message::views_unknown_choice)};
        }
        indexes[k] = index;
        break;
      }
      case FieldKind::Number: {
        std::string text = value;
        // With ',' as separator "1,5 V" becomes "1.5 V" before it is read; a '.' typed by the user
        // passes unchanged.
        if (separator != '.') std::replace(text.begin(), text.end(), separator, '.');
        const QuantityReading reading = ReadQuantity(text, Unit::Volt);
        // A reading that is infinite or not a number is refused too, so neither reaches the
        // trigger level or the math position.
        if (reading.status != QuantityStatus::Read || !std::isfinite(reading.value)) {
          return DialogRefusal{field.name,
                               Refused(field, language, Message::views_voltage_expected)};
        }
        numbers[k] = reading.value;
        break;
      }
      case FieldKind::Check:
        if (value != "0" && value != "1") {
          return DialogRefusal{field.name, Refused(field, language, Message::views_checked_or_not)};
        }
        indexes[k] = value == "1" ? 1 : 0;
        break;
    }
  }
  // All the values are now well formed. The one check left, in XY mode, compares two fields and
  // must come before the first assignment of its case.
  switch (item) {
    case ViewItem::Declenchement1:
      VoieDeclenchement = indexes[0];
      NiveauDeclenchement = numbers[1];
      FrontDescendant = indexes[2] == 1;
      DeclenchementNormal = indexes[3] == 1;
      RejetHF = indexes[4] == 1;
      break;
    case ViewItem::ModeXY1:
      // The two indexes have different bases: X at 3 is channel 3, and Y at 2 is also channel 3,
      // so that pair is refused. With X off, Y does not matter.
      if (indexes[0] != 0 && indexes[0] == indexes[1] + 1) {
        return DialogRefusal{fields[1].name,
                             Refused(fields[1], language, Message::views_other_than_x)};
      }
      VoieX = indexes[0];
      // Turning XY off clears Y as well, so the channel chosen in the dialog is not kept and the
      // next opening proposes channel 2.
      VoieY = indexes[0] == 0 ? 0 : indexes[1] + 1;
      // The spectrum gives way only when XY is turned on; applying the dialog with X off leaves it
      // as it was.
      if (VoieX != 0) VoieSpectre = 0;
      break;
    case ViewItem::VoieMath1:
      // The channels, sensitivity and position are stored even when the operation is off, so the
      // dialog shows them again next time.
      OperationMath = indexes[0];
      VoieMathA = indexes[1] + 1;
      VoieMathB = indexes[2] + 1;
      IndexGainMath = indexes[3];
      DecalageMath = numbers[4];
      break;
    case ViewItem::Spectre1:
      VoieSpectre = indexes[0];
      SpectreDecibels = indexes[1] == 1;
      // The reverse of the XY case: choosing a spectrum channel clears both XY channels, while
      // choosing "off" leaves them alone.
      if (VoieSpectre != 0) VoieX = VoieY = 0;
      break;
    case ViewItem::Couplage1:
      for (int ch = 1; ch <= 4; ++ch) Couplage[ch] = indexes[static_cast<std::size_t>(ch - 1)];
      break;
    case ViewItem::Mesures1:
      break;
  }
  return std::nullopt;
}

}  // namespace morvane
