# SPDX-License-Identifier: GPL-3.0-or-later
"""The pages built with the test catalogues of tests/texts (English as a pseudo-language, every
message ⟦…⟧ and each word a third longer, and a made-up right-to-left language, zz): the
practice page and the window page's own additions show only the catalogues' words, and the
longer words stay inside their boxes. The window's controls keep the window's fixed places,
made for its own two languages' captions, and are not held to the longer words."""

import sys
import unittest
from pathlib import Path

import session
from page import Page
from practice_page import PracticePage
from site_server import SiteServer

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "texts"))
from extra_languages_test import OPEN, ZZ, foreign_words  # noqa: E402

# Every element that shows text of its own, with its text, whether its content overflows its
# box, and whether it shows at all.
SHOWN_TEXTS = """(root => [...root.querySelectorAll('*')]
  .filter(e => !e.closest('[hidden]') && !['SCRIPT', 'STYLE', 'NOSCRIPT', 'TITLE'].includes(e.tagName)
               && [...e.childNodes].some(n => n.nodeType === 3 && n.textContent.trim()))
  .map(e => ({
    id: e.id || e.tagName,
    text: [...e.childNodes].filter(n => n.nodeType === 3).map(n => n.textContent).join(' ').trim(),
    overflows: e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX !== 'visible'
               || e.getBoundingClientRect().right > document.documentElement.clientWidth + 1,
  })))(document.querySelector(%s))"""


class OtherLanguages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(session.languages_site)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def practice(self, query):
        page = PracticePage(session.browser.new_tab(language="fr-FR", size=(1280, 900)), self.server)
        self.addCleanup(page.tab.close)
        page.open_practice(query)
        return page

    def test_the_practice_page_in_the_pseudo_language(self):
        page = self.practice("lang=en&kinds=period,phase,duty&n=3&seed=42")
        page.answer(["1", "1"])
        shown = page.tab.evaluate(SHOWN_TEXTS % "'body'")
        self.assertGreater(len(shown), 10)
        for element in shown:
            with self.subTest(element["id"]):
                # The language button names the next language by its row of the table.
                if element["id"] != "LanguageButton":
                    self.assertEqual(foreign_words(element["text"], allowed={"⚠", "✓", "✗"}), [],
                                     element["text"])
                self.assertFalse(element["overflows"], element["text"])
        self.assertTrue(page.tab.evaluate("document.title").startswith(OPEN))

    def test_the_practice_page_in_the_made_up_language(self):
        page = self.practice("lang=zz&kinds=period&n=2&seed=42")
        self.assertEqual(page.tab.evaluate("document.documentElement.dir"), "rtl")
        self.assertEqual(page.tab.evaluate("document.documentElement.lang"), "zz")
        self.assertIn(ZZ + "Period and frequency", page.text("ExerciseTitle"))
        self.assertIn(ZZ, page.text("CheckButton"))
        # Its button offers the next language of the table, the first after the last.
        self.assertEqual(page.text("LanguageButton"), "Français")

    def test_the_window_pages_own_words_in_the_pseudo_language(self):
        tab = session.browser.new_tab(language="en-GB", size=(1280, 900))
        self.addCleanup(tab.close)
        page = Page(tab, self.server)
        page.open(f"seed={session.SEED}&lang=en")
        for element_id in ("PracticeLink", "CopierLien1", "SaveDialogCaption", "SaveDialogOK",
                           "SaveDialogCancel", "SaveDialogFileNameLabel"):
            with self.subTest(element_id):
                text = page.tab.evaluate(f"document.getElementById('{element_id}').textContent")
                self.assertTrue(text.strip().startswith(OPEN), text)
                self.assertEqual(foreign_words(text), [], text)
        link = page.tab.evaluate(SHOWN_TEXTS % "'nav'")
        self.assertFalse([e for e in link if e["overflows"]], link)
