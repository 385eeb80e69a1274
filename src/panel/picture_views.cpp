// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/picture_views.h"

#include <algorithm>
#include <cmath>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/quantity_text.h"

namespace morvane {

namespace {

struct ItemTexts {
  ViewItem item;
  std::string_view name, french, english;
};

constexpr std::array<ItemTexts, kViewItems.size()> kItems = {{
    {ViewItem::Declenchement1, "Declenchement1", "Déclenchement…", "Trigger…"},
    {ViewItem::ModeXY1, "ModeXY1", "Mode XY…", "XY mode…"},
    {ViewItem::VoieMath1, "VoieMath1", "Voie math…", "Math channel…"},
    {ViewItem::Spectre1, "Spectre1", "Spectre…", "Spectrum…"},
    {ViewItem::Couplage1, "Couplage1", "Couplage…", "Coupling…"},
    {ViewItem::Mesures1, "Mesures1", "Mesures", "Measurements"},
}};

const ItemTexts& TextsOf(ViewItem item) { return kItems[static_cast<std::size_t>(item)]; }

std::string Say(bool french, std::string_view fr, std::string_view en) {
  return std::string(french ? fr : en);
}

std::string ChannelName(int ch, bool french) {
  return Say(french, "Voie ", "Channel ") + std::to_string(ch);
}

// "Off", then the four channels: index 0 is off, index n channel n.
std::vector<std::string> OffOrChannel(bool french) {
  std::vector<std::string> choices = {Say(french, "Arrêt", "Off")};
  for (int ch = 1; ch <= 4; ++ch) choices.push_back(ChannelName(ch, french));
  return choices;
}

// The four channels: index n - 1 is channel n.
std::vector<std::string> Channels(bool french) {
  std::vector<std::string> choices;
  for (int ch = 1; ch <= 4; ++ch) choices.push_back(ChannelName(ch, french));
  return choices;
}

std::string Written(double volts, char separator) {
  std::string text = QuantityText(volts, Unit::Volt);
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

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
std::vector<DialogField> FieldsOf(ViewItem item, bool french, char separator) {
  switch (item) {
    case ViewItem::Declenchement1:
      return {
          Choice("TriggerSource", Say(french, "Source", "Source"), OffOrChannel(french),
                 VoieDeclenchement),
          Number("TriggerLevel", Say(french, "Niveau (V)", "Level (V)"), NiveauDeclenchement,
                 separator),
          Choice("TriggerSlope", Say(french, "Front", "Slope"),
                 {Say(french, "Montant", "Rising"), Say(french, "Descendant", "Falling")},
                 FrontDescendant ? 1 : 0),
          Choice("TriggerMode", Say(french, "Mode", "Mode"),
                 {Say(french, "Auto", "Auto"), Say(french, "Normal", "Normal")},
                 DeclenchementNormal ? 1 : 0),
          Check("TriggerHFReject", Say(french, "Réjection HF", "HF reject"), RejetHF),
      };
    case ViewItem::ModeXY1:
      return {
          Choice("XYChannelX", Say(french, "Voie en X", "X channel"), OffOrChannel(french), VoieX),
          Choice("XYChannelY", Say(french, "Voie en Y", "Y channel"), Channels(french),
                 (VoieY == 0 ? 2 : VoieY) - 1),
      };
    case ViewItem::VoieMath1: {
      std::vector<std::string> gains(LibellesGain.begin(), LibellesGain.end());
      return {
          Choice("MathOperation", Say(french, "Opération", "Operation"),
                 {Say(french, "Arrêt", "Off"), "A + B", "A − B"}, OperationMath),
          Choice("MathChannelA", "A", Channels(french), VoieMathA - 1),
          Choice("MathChannelB", "B", Channels(french), VoieMathB - 1),
          Choice("MathGain", Say(french, "Sensibilité (/div)", "Sensitivity (/div)"),
                 std::move(gains), IndexGainMath),
          Number("MathPosition", Say(french, "Position (V)", "Position (V)"), DecalageMath,
                 separator),
      };
    }
    case ViewItem::Spectre1:
      return {
          Choice("SpectrumChannel", Say(french, "Voie", "Channel"), OffOrChannel(french),
                 VoieSpectre),
          Choice("SpectrumScale", Say(french, "Échelle", "Scale"),
                 {Say(french, "Linéaire (V)", "Linear (V)"), "dB"}, SpectreDecibels ? 1 : 0),
      };
    case ViewItem::Couplage1: {
      std::vector<DialogField> fields;
      for (int ch = 1; ch <= 4; ++ch) {
        fields.push_back(Choice("Coupling" + std::to_string(ch), ChannelName(ch, french),
                                {"DC", "AC", Say(french, "Masse (GND)", "Ground (GND)")},
                                Couplage[ch]));
      }
      return fields;
    }
    case ViewItem::Mesures1:
      break;
  }
  return {};
}

std::string Refused(const DialogField& field, bool french, std::string_view fr,
                    std::string_view en) {
  return field.label + " : " + Say(french, fr, en);
}

}  // namespace

std::string_view ViewItemName(ViewItem item) { return TextsOf(item).name; }

std::optional<ViewItem> ViewItemNamed(std::string_view name) {
  for (const ItemTexts& texts : kItems) {
    if (texts.name == name) return texts.item;
  }
  return std::nullopt;
}

std::string_view ViewItemCaption(ViewItem item, bool french) {
  return french ? TextsOf(item).french : TextsOf(item).english;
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
      return std::any_of(Couplage.begin() + 1, Couplage.end(),
                         [](int c) { return c != CouplageDC; });
    case ViewItem::Mesures1:
      return measurements_shown;
  }
  return false;
}

bool HasDialog(ViewItem item) { return item != ViewItem::Mesures1; }

ViewDialog ViewDialogOf(ViewItem item, bool french, char separator) {
  std::string title(ViewItemCaption(item, french));
  if (title.ends_with("…")) title.resize(title.size() - std::string_view("…").size());
  return {title, FieldsOf(item, french, separator)};
}

std::optional<DialogRefusal> ApplyViewDialog(ViewItem item, const std::vector<std::string>& values,
                                             bool french, char separator) {
  const std::vector<DialogField> fields = FieldsOf(item, french, separator);
  if (values.size() != fields.size()) {
    return DialogRefusal{"", Say(french, "Réglages incomplets.", "Incomplete settings.")};
  }
  // Every field read first, so that a refusal changes nothing.
  std::vector<int> indexes(fields.size(), 0);
  std::vector<double> numbers(fields.size(), 0);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const DialogField& field = fields[k];
    const std::string& value = values[k];
    switch (field.kind) {
      case FieldKind::Choice: {
        const int count = static_cast<int>(field.choices.size());
        int index = -1;
        if (value.size() <= 3 && !value.empty() &&
            std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
          index = std::stoi(value);
        }
        if (index < 0 || index >= count) {
          return DialogRefusal{field.name,
                               Refused(field, french, "choix inconnu.", "unknown choice.")};
        }
        indexes[k] = index;
        break;
      }
      case FieldKind::Number: {
        std::string text = value;
        if (separator != '.') std::replace(text.begin(), text.end(), separator, '.');
        const QuantityReading reading = ReadQuantity(text, Unit::Volt);
        if (reading.status != QuantityStatus::Read || !std::isfinite(reading.value)) {
          return DialogRefusal{
              field.name, Refused(field, french, "une tension est attendue, par exemple 0,5 V.",
                                  "a voltage is expected, for example 0.5 V.")};
        }
        numbers[k] = reading.value;
        break;
      }
      case FieldKind::Check:
        if (value != "0" && value != "1") {
          return DialogRefusal{field.name,
                               Refused(field, french, "coché ou non.", "checked or not.")};
        }
        indexes[k] = value == "1" ? 1 : 0;
        break;
    }
  }
  switch (item) {
    case ViewItem::Declenchement1:
      VoieDeclenchement = indexes[0];
      NiveauDeclenchement = numbers[1];
      FrontDescendant = indexes[2] == 1;
      DeclenchementNormal = indexes[3] == 1;
      RejetHF = indexes[4] == 1;
      break;
    case ViewItem::ModeXY1:
      if (indexes[0] != 0 && indexes[0] == indexes[1] + 1) {
        return DialogRefusal{fields[1].name,
                             Refused(fields[1], french, "une autre voie que la voie en X.",
                                     "a channel other than the X channel.")};
      }
      VoieX = indexes[0];
      VoieY = indexes[0] == 0 ? 0 : indexes[1] + 1;
      if (VoieX != 0) VoieSpectre = 0;
      break;
    case ViewItem::VoieMath1:
      OperationMath = indexes[0];
      VoieMathA = indexes[1] + 1;
      VoieMathB = indexes[2] + 1;
      IndexGainMath = indexes[3];
      DecalageMath = numbers[4];
      break;
    case ViewItem::Spectre1:
      VoieSpectre = indexes[0];
      SpectreDecibels = indexes[1] == 1;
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
