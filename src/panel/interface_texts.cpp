// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/interface_texts.h"

namespace morvane {

// Maps a control to its caption in the given language's texts. Most controls take a fixed text and
// ignore `channel`; three group boxes have the number built into theirs, so they must be asked for
// again when the selected channel changes. The result is an owned copy, and a control with no case
// here yields nothing rather than an empty string.
std::optional<std::string> LanguageCaption(const InterfaceTexts& texts, Control control,
                                           int channel) {
  // The prefix brings the text before the number and this adds the rest: for channel 2 it appends
  // "2 )".
  const auto of_channel = [channel](std::string_view prefix) {
    return std::string(prefix) + std::to_string(channel) + " )";
  };
  switch (control) {
    case Control::Fichier1:
      return std::string(texts.Fichier1);
    case Control::Enregistrersous1:
      return std::string(texts.Enregistrersous1);
    case Control::Jpeg1:
      return std::string(texts.Jpeg1);
    case Control::Quitter1:
      return std::string(texts.Quitter1);
    case Control::Copier1:
      return std::string(texts.Copier1);
    case Control::ligne1:
      return std::string(texts.ligne1);
    case Control::Grille1:
      return std::string(texts.Grille1);
    case Control::On1:
      return std::string(texts.On1);
    case Control::Off1:
      return std::string(texts.Off1);
    case Control::Language1:
      return std::string(texts.Language1);
    case Control::RadioGroupNumeroVoie:
      return std::string(texts.RadioGroupNumeroVoie);
    case Control::GroupBoxOscillo:
      return std::string(texts.GroupBoxOscillo);
    case Control::GroupBoxBasedetemps:
      return std::string(texts.GroupBoxBasedetemps);
    case Control::RadioGroupForme:
      return std::string(texts.RadioGroupForme);
    case Control::GroupBoxFrequence:
      return std::string(texts.GroupBoxFrequence);
    case Control::GroupBoxVpp:
      return std::string(texts.GroupBoxVpp);
    case Control::GroupPhase:
      return std::string(texts.GroupPhase);
    case Control::GroupBoxDutyCycle:
      return std::string(texts.GroupBoxDutyCycle);
    case Control::GroupBoxBruit:
      return std::string(texts.GroupBoxBruit);
    case Control::GroupBoxGain:
      return of_channel(texts.GroupBoxGainPrefix);
    case Control::GroupBoxSignal:
      return of_channel(texts.GroupBoxSignalPrefix);
    case Control::GroupBoxDecalageVertical:
      return of_channel(texts.GroupBoxDecalageVerticalPrefix);
    // Off2, for one, ends here. A caller that dereferences the result directly, as
    // SetChannelCaptions does, must ask only for controls listed above.
    default:
      return std::nullopt;
  }
}

}  // namespace morvane
