# SPDX-License-Identifier: GPL-3.0-or-later
"""The page on a phone: held upright (390 x 844), narrower than the window, it shows the
picture first across the screen, then every control within the screen's width and at least
24 x 24 CSS pixels, menus included, as it does zoomed to 200 %; held sideways (844 x 390)
and on a laptop (1366 x 768) it keeps the window's arrangement."""

import unittest

import session
from page import FAKE_SAVE_PICKER, Page

SEED_QUERY = f"seed={session.SEED}"
TARGET = 24  # CSS pixels each way

# Each control the user touches, where it lies in the document (the page scrolls up and down)
# and how big it is: a radio item is its whole label; menu items only while their menu is open.
CONTROLS = r"""
(() => {
  const seen = [];
  const targets = [...document.querySelectorAll(
    '#MainMenu1 > .menu > button, #MainMenu1 .popup.open > [role^="menuitem"], ' +
    '#MainMenu1 .popup.open > .menu > [role^="menuitem"], #Client input:not([type]), ' +
    '#Client button, #Client label, #Image1')];
  for (const element of targets) {
    if (element.hidden) continue;
    const r = element.getBoundingClientRect();
    seen.push({ id: element.id || element.textContent.trim(), left: r.left, right: r.right,
                top: r.top + scrollY, width: r.width, height: r.height });
  }
  return { controls: seen, width: innerWidth, scrollWidth: document.documentElement.scrollWidth };
})()
"""


class PhoneTest(unittest.TestCase):
    def open(self, size):
        tab = session.browser.new_tab(before_load=(FAKE_SAVE_PICKER,), size=size, language="fr-FR")
        self.addCleanup(tab.close)
        page = Page(tab, session.site)
        page.open(SEED_QUERY)
        return page

    def assert_reachable(self, page, what):
        found = page.tab.evaluate(CONTROLS)
        width = found["width"]
        self.assertLessEqual(found["scrollWidth"], width, f"{what}: the page scrolls sideways")
        for control in found["controls"]:
            with self.subTest(what=what, control=control["id"]):
                self.assertGreaterEqual(control["left"], 0)
                self.assertLessEqual(control["right"], width)
                self.assertGreaterEqual(control["top"], 0)
                self.assertGreaterEqual(min(control["width"], control["height"]), TARGET, control)
        return found["controls"]

    def test_upright_every_control_is_on_screen_and_big_enough(self):
        # A phone held upright, and a 1366 x 768 screen with the page zoomed to 200 %.
        for size in ((390, 844), (683, 384)):
            with self.subTest(size=size):
                self.assert_narrow_page(self.open(size))

    def assert_narrow_page(self, page):
        self.assertTrue(page.tab.evaluate('document.documentElement.classList.contains("narrow")'))
        controls = self.assert_reachable(page, "the page")
        picture = next(c for c in controls if c["id"] == "Image1")
        below_bar = [c for c in controls if c["id"] not in ("Fichier1", "Edition1", "ligne1", "Grille1", "Language1")]
        self.assertEqual(min(below_bar, key=lambda c: c["top"])["id"], "Image1", "the picture comes first")
        width = page.tab.evaluate("innerWidth")
        self.assertGreater(picture["width"], width - 40, "the picture spans the screen")
        self.assertAlmostEqual(picture["height"] / picture["width"], 285 / 541, places=2)
        # The window's order, read line by line: the channel selector, the oscilloscope, then
        # the generator, its fields top to bottom.
        places = {c["id"]: (c["top"], c["left"]) for c in controls}
        order = ["Voie 4", "EditBasedetemps", "EditGain", "EditDecalageVertical", "Off", "EditFrequence",
                 "EditVpp", "EditOffset", "EditPhase", "EditDutyCycle", "EditNiveauBruit"]
        self.assertEqual(sorted(order, key=places.get), order)
        # Each menu, its submenus open, stays on the screen; its items are big enough.
        for title, submenu in (("Fichier1", None), ("Edition1", None), ("ligne1", "ligne2"),
                               ("Grille1", None), ("Language1", None)):
            page.click(title)
            if submenu:
                page.click(submenu)
            self.assert_reachable(page, f"menu {title}")
            page.tab.key("Escape")
            page.tab.key("Escape")

    def test_a_control_works_upright(self):
        page = self.open((390, 844))
        self.assertEqual(page.do([("click", "ButtonGainPlus"), ("choose", "RadioGroupNumeroVoie", 1)]), [])
        self.assertEqual(page.value("EditGain"), "1 V")
        page.do([("choose", "RadioGroupNumeroVoie", 0)])
        self.assertEqual(page.value("EditGain"), "2 V")
        page.do([("menu", "English1")])
        self.assertEqual(page.caption("GroupBoxBasedetemps"), "Horizontal")

    def test_where_the_window_fits_it_keeps_its_arrangement(self):
        for size in ((844, 390), (1366, 768)):
            with self.subTest(size=size):
                page = self.open(size)
                self.assertFalse(page.tab.evaluate('document.documentElement.classList.contains("narrow")'))
                place = page.tab.evaluate(
                    """(() => { const f = document.getElementById("Form1").getBoundingClientRect();
                       const p = document.getElementById("Image1").getBoundingClientRect();
                       return [(p.left - f.left) / (f.width / 729), (p.top - f.top) / (f.height / 480)]; })()"""
                )
                self.assertAlmostEqual(place[0], 8, places=3)
                self.assertAlmostEqual(place[1], 18 + 136, places=3)


if __name__ == "__main__":
    unittest.main()
