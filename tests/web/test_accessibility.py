# SPDX-License-Identifier: GPL-3.0-or-later
"""The page for everyone: axe-core finds no WCAG 2.1 A or AA violation in French, in English,
with a message box open, on a phone held upright, or in the page's own save dialog; the
picture is told in words in the page's language; and a link in English opens the page in
English."""

import unittest

import session
from accessibility import report, violations
from page import NO_SAVE_PICKER, Page

SEED_QUERY = f"seed={session.SEED}"
FRENCH_PICTURE = (
    "Voie 1 : sinusoïde, 200 Hz, 4 V crête à crête, 1 V/div ; Voie 2 : rectangle, 200 Hz, "
    "4 V crête à crête, rapport cyclique 50 %, 1 V/div ; base de temps 1 ms/div"
)
ENGLISH_PICTURE = (
    "Channel 1: sine, 200 Hz, 4 V peak to peak, 1 V/div; Channel 2: square, 200 Hz, 4 V peak "
    "to peak, duty cycle 50%, 1 V/div; time base 1 ms/div"
)


class AccessibilityTest(session.PageTestCase):
    def assert_no_violation(self):
        found = violations(self.page.tab)
        self.assertEqual(found, [], "axe-core:\n" + report(found))

    def picture_text(self):
        return self.page.tab.evaluate('document.getElementById("Image1").getAttribute("aria-label")')

    def test_french_and_english_pass_axe_and_tell_the_picture(self):
        for query, language, picture in (
            (SEED_QUERY, "fr", FRENCH_PICTURE),
            (SEED_QUERY + "&lang=en", "en", ENGLISH_PICTURE),
        ):
            with self.subTest(language):
                self.page.open(query)
                self.assertEqual(self.page.tab.evaluate("document.documentElement.lang"), language)
                self.assertEqual(self.picture_text(), picture)
                self.assert_no_violation()

    def test_with_a_message_box_open(self):
        page = self.page
        for language in ("", "&lang=en"):
            with self.subTest(language=language):
                page.open(SEED_QUERY + language)
                page.enter("EditVpp", "abc")
                self.assertEqual(page.next_message(), ("Erreur 06", "Valeur non valide !"))
                self.assert_no_violation()
                page.click("MessageBoxOK")
                page.idle()

    def test_the_words_follow_the_picture_and_the_language(self):
        page = self.page
        page.open(SEED_QUERY)
        page.do([("choose", "RadioGroupNumeroVoie", 1), ("choose", "RadioGroupForme", 0),
                 ("click", "ButtonBasedetempsPlus")])
        self.assertEqual(
            self.picture_text(),
            "Voie 1 : sinusoïde, 200 Hz, 4 V crête à crête, 1 V/div ; base de temps 2 ms/div",
        )
        page.do([("menu", "English1")])
        self.assertEqual(self.picture_text(), "Channel 1: sine, 200 Hz, 4 V peak to peak, 1 V/div; time base 2 ms/div")
        self.assertTrue(page.link().endswith("&lang=en"), page.link())


class NarrowAndSaveAccessibilityTest(unittest.TestCase):
    def test_a_phone_held_upright_and_the_pages_own_save_dialog_pass_axe(self):
        tab = session.browser.new_tab(before_load=(NO_SAVE_PICKER,), size=(390, 844), language="fr-FR")
        try:
            page = Page(tab, session.site)
            page.open(SEED_QUERY)
            found = violations(tab)
            self.assertEqual(found, [], "axe-core:\n" + report(found))
            page.menu("Enregistrersous1")
            page.tab.evaluate(
                """(async () => { const d = document.getElementById("SaveDialog1");
                   while (!d.open) await new Promise(r => setTimeout(r, 10)); })()"""
            )
            found = violations(tab)
            self.assertEqual(found, [], "axe-core, the save dialog open:\n" + report(found))
        finally:
            tab.close()


if __name__ == "__main__":
    unittest.main()
