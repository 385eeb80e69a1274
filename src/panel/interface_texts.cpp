// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/interface_texts.h"

namespace morvane {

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

}  // namespace morvane
