// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/interface_texts.h"

namespace morvane {

// Holds the wording of the interface in two tables of the same shape and looks up the caption of
// one control in whichever table the caller passes. Most captions are copied straight from a
// field; three are built from a prefix and the selected channel's number, so they have to be
// fetched again when the channel changes as well as when the language does. The radio groups'
// items aren't reached through the lookup: callers read those arrays from the table directly.
const InterfaceTexts kFrenchTexts = {
    .Fichier1 = "Fichier",
    .Enregistrersous1 = "Enregistrer l'oscillogramme (bitmap 541x285 pixels)",
    .Jpeg1 = "Enregistrer l'oscillogramme (JPEG 541x285 pixels)",
    .Quitter1 = "Quitter",
    .Copier1 = "Copier l'oscillogramme",
    .ligne1 = "Vecteur",
    .Grille1 = "Grille",
    .On1 = "Grille 1",
    .Off1 = "Grille 2",
    // The language menu is titled in the other language, so that a reader of it finds it.
    .Language1 = "Language",
    .RadioGroupNumeroVoie = "Sélection Voie",
    .GroupBoxOscillo = "Réglage Oscilloscope",
    .GroupBoxBasedetemps = "Base de temps",
    .RadioGroupForme = "Forme",
    .GroupBoxFrequence = "Fréquence (Hz)",
    .GroupBoxVpp = "Amplitude crête à crête (V)",
    .GroupPhase = "Phase à l'origine (°)",
    .GroupBoxDutyCycle = "Rapport cyclique (%)",
    .GroupBoxBruit = "Valeur efficace du bruit (V)",
    .GroupBoxGainPrefix = "Amplification (Voie ",
    .GroupBoxSignalPrefix = "Réglage Signal (Voie ",
    .GroupBoxDecalageVerticalPrefix = "Position (Voie ",
    .ChannelItems = {"Voie 1", "Voie 2", "Voie 3", "Voie 4"},
    .FormeItems = {"Off", "Continu", "Sinus", "Rectangle", "Triangle"},
};

// Has to fill the same fields as the French table, in the order the structure declares them. A
// field left out would compile and show as an empty caption. The items must also keep the French
// order, since a selection is known by its index: item 2 is "Sinus" there and "Sine" here.
const InterfaceTexts kEnglishTexts = {
    .Fichier1 = "File",
    .Enregistrersous1 = "Save Oscillogram (bitmap 541x285 pixels)",
    .Jpeg1 = "Save Oscillogram (JPEG 541x285 pixels)",
    .Quitter1 = "Exit",
    .Copier1 = "Copy to clipboard",
    .ligne1 = "Vector",
    .Grille1 = "Grid",
    .On1 = "Grid 1",
    .Off1 = "Grid 2",
    .Language1 = "Langue",
    .RadioGroupNumeroVoie = "Channel Selection",
    .GroupBoxOscillo = "Oscilloscope Setup",
    .GroupBoxBasedetemps = "Horizontal",
    .RadioGroupForme = "Waveform",
    .GroupBoxFrequence = "Frequency (Hz)",
    .GroupBoxVpp = "Amplitude (Vpp)",
    .GroupPhase = "Phase (°)",
    .GroupBoxDutyCycle = "Duty cycle (%)",
    .GroupBoxBruit = "Noise (Vrms)",
    .GroupBoxGainPrefix = "Vertical (Channel ",
    .GroupBoxSignalPrefix = "Signal Setup (Channel ",
    .GroupBoxDecalageVerticalPrefix = "Position (Channel ",
    .ChannelItems = {"Channel 1", "Channel 2", "Channel 3", "Channel 4"},
    .FormeItems = {"Off", "DC", "Sine", "Square", "Triangle"},
};

// Returns its own copy of the text, so the caller may keep or change it without touching the
// table. The channel matters to the three per-channel captions only.
std::optional<std::string> LanguageCaption(const InterfaceTexts& texts, Control control,
                                           int channel) {
  // The prefix brings the opening parenthesis and the space before the number: "Position (Voie "
  // with channel 2 gives "Position (Voie 2 )".
  const auto of_channel = [channel](std::string_view prefix) {
    return std::string(prefix) + std::to_string(channel) + " )";
  };
  // A control listed in kCaptionedControls needs a case here, or its caption comes back as
  // nothing.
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
    // Reached by controls such as Off2 and the pixel size items, which have no entry in the
    // tables. Nothing is different from an empty caption: it tells the caller there is no text to
    // set.
    default:
      return std::nullopt;
  }
}

}  // namespace morvane
