# SPDX-License-Identifier: GPL-3.0-or-later
"""The one-file edition opened from the disk, as a double click opens it, with no server and
no network: the same pictures as the site, byte for byte, and nothing for axe-core to find;
and the site's own pages opened that way, which cannot load the module, say where it is."""

import unittest

import session
from accessibility import report, violations
from page import FAKE_SAVE_PICKER
from practice_page import PracticePage

WINDOW_QUERY = f"ch1=square,f=350Hz,vpp=3V&ch2=sine,f=700Hz,phase=45&timebase=500us&seed={session.SEED}"
PRACTICE_QUERY = "kinds=period,phase&n=3&seed=42"


def from_disk(page, name, query=""):
    """Opens the web folder's file `name` as file://, offline."""
    page.load((session.site_folder / name).as_uri() + (f"?{query}" if query else ""))


class OneFileTest(unittest.TestCase):
    def setUp(self):
        self.page = PracticePage(session.browser.new_tab(before_load=[FAKE_SAVE_PICKER], language="fr-FR"), session.site)
        self.page.tab.set_offline(True)

    def tearDown(self):
        self.page.tab.close()

    def site_picture(self, open_page, canvas):
        """The picture the site draws (a tab of its own, online)."""
        site_page = PracticePage(session.browser.new_tab(language="fr-FR"), session.site)
        try:
            open_page(site_page)
            return site_page.rgba(canvas)
        finally:
            site_page.tab.close()

    def test_the_pages_draw_the_sites_pictures_and_pass_axe(self):
        cases = [
            ("morvane.html", WINDOW_QUERY, "Image1", lambda page: page.open(WINDOW_QUERY), "wait_ready"),
            ("morvane-practice.html", PRACTICE_QUERY, "ExercisePicture",
             lambda page: page.open_practice(PRACTICE_QUERY), "wait_started"),
        ]
        for name, query, canvas, open_site_page, wait in cases:
            with self.subTest(name):
                from_disk(self.page, name, query)
                getattr(self.page, wait)()
                self.assertTrue(self.page.rgba(canvas) == self.site_picture(open_site_page, canvas),
                                f"{name} draws another picture than the site")
                found = violations(self.page.tab)
                self.assertEqual(found, [], "axe-core:\n" + report(found))

    def test_the_pages_link_to_each_other_in_the_edition(self):
        from_disk(self.page, "morvane.html", f"seed={session.SEED}")
        self.page.wait_ready()
        self.assertEqual(self.page.tab.evaluate('document.getElementById("PracticeLink").getAttribute("href")'),
                         "morvane-practice.html")
        from_disk(self.page, "morvane-practice.html", "lang=en")
        self.page.wait_started()
        self.assertEqual(self.page.tab.evaluate('document.getElementById("WindowLink").getAttribute("href")'),
                         "morvane.html?lang=en")

    def test_the_sites_pages_from_the_disk_point_to_the_edition(self):
        for name, one_file in (("index.html", "morvane.html"), ("practice.html", "morvane-practice.html")):
            with self.subTest(name):
                from_disk(self.page, name)
                shown = self.page.tab.evaluate(
                    """(() => {
                      const notice = document.getElementById("FileNotice");
                      const stage = document.getElementById("Stage");
                      return [notice.hidden, !!stage && !stage.hidden,
                              [...notice.querySelectorAll("a")].map((a) => a.getAttribute("href"))];
                    })()"""
                )
                hidden, stage_shown, links = shown
                self.assertEqual((hidden, stage_shown, set(links)), (False, False, {one_file}))


if __name__ == "__main__":
    unittest.main()
