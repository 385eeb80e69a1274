# SPDX-License-Identifier: GPL-3.0-or-later
"""The language menu, both ways: every caption of the panel's tables as the panel gives it
in each language, the page's own command, the check marks, the channel and waveform lists,
and the fields reloaded from the stored settings."""

import unittest

import session

SEED_QUERY = f"seed={session.SEED}"
FRENCH, ENGLISH = "fr", "en"
# The page's own command beside the window's, captioned by the page.
PAGE_CAPTIONS = {"CopierLien1": {FRENCH: "Copier le lien", ENGLISH: "Copy link"}}


class LanguageTest(session.PageTestCase):
    def assert_language(self, language, channel, waveform):
        page = self.page
        tables = session.tables[language]
        expected = dict(tables["captions"])
        expected.update({name: shown[channel - 1] for name, shown in tables["channelCaptions"].items()})
        expected.update({name: texts[language] for name, texts in PAGE_CAPTIONS.items()})
        seen = {name: page.caption(name) for name in expected}
        self.assertEqual(seen, expected)
        self.assertEqual(page.items("RadioGroupNumeroVoie"), [tables["items"]["RadioGroupNumeroVoie"], channel - 1])
        self.assertEqual(page.items("RadioGroupForme"), [tables["items"]["RadioGroupForme"], waveform])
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
