# SPDX-License-Identifier: GPL-3.0-or-later
"""The language menu, both ways: every caption that changes, those that do not, the check
marks, the channel and waveform lists, and the fields reloaded from the stored settings."""

import unittest

import session

SEED_QUERY = f"seed={session.SEED}"

# Element id: (French, English).
CAPTIONS = {
    "Fichier1": ("Fichier", "File"),
    "Enregistrersous1": (
        "Enregistrer l'oscillogramme (bitmap 541x285 pixels)",
        "Save Oscillogram (bitmap 541x285 pixels)",
    ),
    "Jpeg1": ("Enregistrer l'oscillogramme (JPEG 541x285 pixels)", "Save Oscillogram (JPEG 541x285 pixels)"),
    "Copier1": ("Copier l'oscillogramme", "Copy to clipboard"),
    "CopierLien1": ("Copier le lien", "Copy link"),
    "ligne1": ("Vecteur", "Vector"),
    "Grille1": ("Grille", "Grid"),
    "On1": ("Grille 1", "Grid 1"),
    "Off1": ("Grille 2", "Grid 2"),
    "Language1": ("Language", "Langue"),
    "RadioGroupNumeroVoie": ("Sélection Voie", "Channel Selection"),
    "GroupBoxOscillo": ("Réglage Oscilloscope", "Oscilloscope Setup"),
    "GroupBoxBasedetemps": ("Base de temps", "Horizontal"),
    "RadioGroupForme": ("Forme", "Waveform"),
    "GroupBoxFrequence": ("Fréquence (Hz)", "Frequency (Hz)"),
    "GroupBoxVpp": ("Amplitude crête à crête (V)", "Amplitude (Vpp)"),
    "GroupPhase": ("Phase à l'origine (°)", "Phase (°)"),
    "GroupBoxDutyCycle": ("Rapport cyclique (%)", "Duty cycle (%)"),
    "GroupBoxBruit": ("Valeur efficace du bruit (V)", "Noise (Vrms)"),
}
# Prefixes of the three captions that name the selected channel, then the number and " )".
CHANNEL_CAPTIONS = {
    "GroupBoxGain": ("Amplification (Voie ", "Vertical (Channel "),
    "GroupBoxSignal": ("Réglage Signal (Voie ", "Signal Setup (Channel "),
    "GroupBoxDecalageVertical": ("Position (Voie ", "Position (Channel "),
}
UNCHANGED = {
    "Edition1": "Edition",
    "ligne2": "On",
    "point1": "Off",
    "N1pixel1": "1 pixel",
    "N2pixels2": "2 pixels",
    "N3pixels1": "3 pixels",
    "Off2": "Off",
    "Franais1": "Français",
    "English1": "English",
    "GroupBoxOffset": "Offset (V)",
}
CHANNELS = (["Voie 1", "Voie 2", "Voie 3", "Voie 4"], ["Channel 1", "Channel 2", "Channel 3", "Channel 4"])
WAVEFORMS = (["Off", "Continu", "Sinus", "Rectangle", "Triangle"], ["Off", "DC", "Sine", "Square", "Triangle"])
FRENCH, ENGLISH = 0, 1


class LanguageTest(session.PageTestCase):
    def assert_language(self, language, channel, waveform):
        page = self.page
        seen = {name: page.caption(name) for name in [*CAPTIONS, *CHANNEL_CAPTIONS, *UNCHANGED]}
        expected = {name: texts[language] for name, texts in CAPTIONS.items()}
        expected.update({name: f"{texts[language]}{channel} )" for name, texts in CHANNEL_CAPTIONS.items()})
        expected.update(UNCHANGED)
        self.assertEqual(seen, expected)
        self.assertEqual(page.items("RadioGroupNumeroVoie"), [CHANNELS[language], channel - 1])
        self.assertEqual(page.items("RadioGroupForme"), [WAVEFORMS[language], waveform])
        marks = {"Franais1": page.checked("Franais1"), "English1": page.checked("English1")}
        self.assertEqual(marks, {"Franais1": language == FRENCH, "English1": language == ENGLISH})

    def test_french_to_english_and_back(self):
        page = self.page
        page.open(SEED_QUERY)
        self.assert_language(FRENCH, channel=1, waveform=2)
        page.do([("choose", "RadioGroupNumeroVoie", 2), ("type", "EditFrequence", "999")])

        self.assertEqual(page.do([("menu", "English1")]), [])
        self.assert_language(ENGLISH, channel=3, waveform=0)
        self.assertEqual(page.value("EditFrequence"), "200", "the text not confirmed is replaced by the stored value")
        self.assert_picture("language", [])

        page.do([("choose", "RadioGroupNumeroVoie", 0)])
        self.assert_language(ENGLISH, channel=1, waveform=2)
        self.assertEqual(
            page.do([("enter", "EditFrequence", "-5")]),
            [("Erreur 01", "La fréquence doit être positive !")],
            "the messages stay French",
        )

        self.assertEqual(page.do([("menu", "Franais1")]), [])
        self.assert_language(FRENCH, channel=1, waveform=2)
        self.assert_picture("language", [])


if __name__ == "__main__":
    unittest.main()
