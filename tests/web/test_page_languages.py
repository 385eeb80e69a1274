# SPDX-License-Identifier: GPL-3.0-or-later
"""What the window's page adds to the window speaks any language of the catalogues: the link's
lang word, else the browser's first language among them, else the window's. The window itself
keeps its French and English, left to right, and its Language menu takes the additions with
it, but for a language of the link's that the window does not speak. Arabic additions lay out
right to left in their own containers; axe-core finds no violation with each view open."""

import unittest

import session
from accessibility import report, violations

SEED_QUERY = f"seed={session.SEED}"
# Each view with a dialog, and the link's words that put it on.
VIEWS_ON = [("Declenchement1", "trigger=ch1,level=500mV"), ("ModeXY1", "xy=1,2"), ("VoieMath1", "math=1-2"),
            ("Spectre1", "spectrum=1"), ("Couplage1", "ch1=coupling=ac")]

# A few of each language's catalogue texts, as a teacher of that language reads them.
TEXTS = {
    "uk": {"PracticeLink": "Тренування з читання осцилограм", "CopierLien1": "Копіювати посилання",
           "Curseurs1": "Курсори", "Mesures1": "Вимірювання", "ViewDialogOK": "Гаразд",
           "ViewDialogCancel": "Скасувати", "channel": "Канал 1"},
    "ar": {"PracticeLink": "التدرّب على قراءة الرسوم التذبذبية", "CopierLien1": "نسخ الرابط",
           "Curseurs1": "المؤشرات", "Mesures1": "القياسات", "ViewDialogOK": "موافق",
           "ViewDialogCancel": "إلغاء", "channel": "القناة 1"},
    "de": {"PracticeLink": "Oszillogramme ablesen üben", "CopierLien1": "Link kopieren",
           "Curseurs1": "Cursor", "Mesures1": "Messungen", "ViewDialogOK": "OK",
           "ViewDialogCancel": "Abbrechen", "channel": "Kanal 1"},
    "en": {"PracticeLink": "Practise reading oscillograms", "CopierLien1": "Copy link",
           "Curseurs1": "Cursors"},
    "fr": {"PracticeLink": "S'entraîner à lire des oscillogrammes", "CopierLien1": "Copier le lien",
           "Curseurs1": "Curseurs"},
}
RIGHT_TO_LEFT = {"ar"}
# The additions' containers, each with its language and direction.
CONTAINERS = ["PageLinks", "CopierLien1", "SaveDialog1", "PictureMenu", "CursorReadout", "ViewDialog",
              "MeasurementsPanel"]
WINDOW_DIRECTION = """getComputedStyle(document.getElementById("Form1")).direction"""


class PageLanguagesTest(unittest.TestCase):
    def new_page(self, browser_language="fr-FR"):
        page = session.new_page(language=browser_language)
        self.addCleanup(page.tab.close)
        return page

    def text(self, page, element_id):
        return page.tab.evaluate(f"document.getElementById({element_id!r}).textContent").strip()

    def open_picture_menu(self, page):
        page.tab.evaluate('document.getElementById("Image1").focus()')
        for kind in ("rawKeyDown", "keyUp"):
            page.tab.call("Input.dispatchKeyEvent", type=kind, key="ContextMenu", code="ContextMenu",
                          windowsVirtualKeyCode=93)
        page.idle()

    def assert_window_in(self, page, language):
        """Every caption of the window's tables, its marks and lists, left to right."""
        tables = session.tables[language]
        channel = page.items("RadioGroupNumeroVoie")[1] + 1
        expected = dict(tables["captions"])
        expected.update({name: shown[channel - 1] for name, shown in tables["channelCaptions"].items()})
        self.assertEqual({name: page.caption(name) for name in expected}, expected)
        self.assertEqual(page.items("RadioGroupNumeroVoie")[0], tables["items"]["RadioGroupNumeroVoie"])
        self.assertEqual(page.checked("Franais1"), language == "fr")
        self.assertEqual(page.tab.evaluate("document.documentElement.lang"), language)
        self.assertEqual(page.tab.evaluate(WINDOW_DIRECTION), "ltr")

    def assert_additions_in(self, page, language):
        texts = TEXTS[language]
        for element_id in ("PracticeLink", "CopierLien1"):
            self.assertEqual(self.text(page, element_id), texts[element_id], element_id)
        practice = page.tab.evaluate('document.getElementById("PracticeLink").getAttribute("href")')
        self.assertEqual(practice, "practice.html" if language == "fr" else f"practice.html?lang={language}")
        direction = "rtl" if language in RIGHT_TO_LEFT else "ltr"
        for element_id in CONTAINERS:
            shown = page.tab.evaluate(
                f"(e => e && [e.lang, e.dir])(document.getElementById({element_id!r}))")
            self.assertEqual(shown, [language, direction], element_id)
        self.open_picture_menu(page)
        self.assertEqual(self.text(page, "Curseurs1"), texts["Curseurs1"])
        page.tab.key("Escape")

    def test_the_links_language_speaks_in_the_additions_and_the_window_keeps_its_own(self):
        for language in ("uk", "ar", "de"):
            with self.subTest(language):
                texts = TEXTS[language]
                page = self.new_page()
                page.open(f"{SEED_QUERY}&lang={language}")
                self.assert_window_in(page, "fr")
                self.assert_additions_in(page, language)
                self.assertTrue(page.link().endswith(f"&lang={language}"), page.link())

                # The cursors' readout names the channel, and a view's dialog its buttons.
                self.open_picture_menu(page)
                self.assertEqual(self.text(page, "Mesures1"), texts["Mesures1"])
                page.click("Curseurs1")
                page.idle()
                readout = page.tab.evaluate(
                    '[...document.getElementById("CursorReadout").children].map(row => row.textContent)')
                self.assertIn(texts["channel"], readout)
                self.open_picture_menu(page)
                page.click("Declenchement1")
                page.idle()
                self.assertEqual(self.text(page, "ViewDialogOK"), texts["ViewDialogOK"])
                self.assertEqual(self.text(page, "ViewDialogCancel"), texts["ViewDialogCancel"])
                page.click("ViewDialogCancel")
                page.idle()

                # The window switches, the additions keep the link's language.
                page.do([("menu", "English1")])
                self.assert_window_in(page, "en")
                self.assert_additions_in(page, language)
                self.assertTrue(page.link().endswith(f"&lang={language}"), page.link())
                page.do([("menu", "Franais1")])
                self.assert_window_in(page, "fr")
                self.assert_additions_in(page, language)

    def test_the_browsers_language_until_the_window_is_switched(self):
        page = self.new_page("de-DE")
        page.open(SEED_QUERY)
        self.assert_window_in(page, "fr")
        self.assert_additions_in(page, "de")
        self.assertNotIn("lang", page.link())
        page.do([("menu", "English1")])
        self.assert_window_in(page, "en")
        self.assert_additions_in(page, "en")
        page.do([("menu", "Franais1")])
        self.assert_additions_in(page, "fr")

    def test_a_language_the_catalogues_lack_leaves_the_window_s(self):
        page = self.new_page("zh-CN")
        page.open(SEED_QUERY)
        self.assert_additions_in(page, "fr")
        page.open(SEED_QUERY + "&lang=en")
        self.assert_window_in(page, "en")
        self.assert_additions_in(page, "en")

    def assert_values_left_to_right(self, page):
        """Values keep their sign and unit in place, and a channel's name its own direction."""
        directions = page.tab.evaluate(
            """[...document.querySelectorAll("#CursorReadout > div, #MeasurementsPanel td")]
                 .filter(e => e.firstChild).map(e => [e.firstChild.textContent, getComputedStyle(e).direction])""")
        self.assertGreater(len(directions), 20)
        for text, direction in directions:
            self.assertEqual(direction, "rtl" if any("\u0600" <= c <= "\u06ff" for c in text) else "ltr",
                             text)

    def assert_no_violation(self, page, what):
        found = violations(page.tab)
        self.assertEqual(found, [], f"axe-core, {what}:\n" + report(found))

    def test_arabic_and_ukrainian_pass_axe_with_each_view_on(self):
        for language in ("ar", "uk"):
            page = self.new_page()
            for item, words in VIEWS_ON:
                with self.subTest(language=language, view=item):
                    page.open(f"{SEED_QUERY}&lang={language}&measure=1&{words}")
                    self.assertIsNotNone(page.tab.evaluate(
                        'document.getElementById("MeasurementsTable")'
                        ' ?? document.getElementById("MeasurementsEmpty")'))
                    self.open_picture_menu(page)
                    self.assertEqual(page.tab.evaluate(
                        f'document.getElementById({item!r}).getAttribute("aria-checked")'), "true")
                    self.assert_no_violation(page, "the picture's menu open")
                    page.click("Curseurs1")
                    page.idle()
                    self.open_picture_menu(page)
                    page.click(item)
                    page.idle()
                    self.assertTrue(page.tab.evaluate('document.getElementById("ViewDialog").open'))
                    self.assert_no_violation(page, f"{item}'s dialog open over the cursors")
                    if item == "Declenchement1":
                        page.tab.screenshot(session.out_folder / f"page-{language}.png")
                        self.assert_values_left_to_right(page)
                    page.click("ViewDialogCancel")
                    page.idle()

if __name__ == "__main__":
    unittest.main()
