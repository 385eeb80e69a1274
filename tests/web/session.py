# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser tests share: one Chromium, the site served once, the panel's tables the
page must show, morvane-render with the seed every page is opened with, and the folder where
failures leave their pictures.
`run_tests.py` sets it up before the tests run and closes it after."""

import json
import unittest
from pathlib import Path

from devtools import Browser
from page import FAKE_SAVE_PICKER, Page
from pictures import Renderer, difference, rgb_of_rgba
from site_server import SiteServer

# The noise clock frozen at this second, in the page (?seed=) and in morvane-render.
SEED = 1700000000

site_folder = None
languages_site = None
tables = None
out_folder = None
browser = None
site = None
renderer = None


def start(site_path, tables_path, render_path, out_path, languages_path):
    global site_folder, languages_site, tables, out_folder, browser, site, renderer
    site_folder = Path(site_path).resolve()
    languages_site = Path(languages_path).resolve()
    tables = json.loads(Path(tables_path).read_text(encoding="utf-8"))
    out_folder = Path(out_path).resolve()
    out_folder.mkdir(parents=True, exist_ok=True)
    for old in out_folder.glob("*.png"):
        old.unlink()
    site = SiteServer(site_folder)
    browser = Browser()
    renderer = Renderer(render_path, out_folder, SEED)


def stop():
    if browser:
        browser.close()
    if site:
        site.stop()


def new_page(language="fr-FR", before_load=(FAKE_SAVE_PICKER,)):
    """A tab of the shared browser, its language set, ready to open the page."""
    tab = browser.new_tab(before_load=before_load, language=language)
    return Page(tab, site)


class PageTestCase(unittest.TestCase):
    """Tests that share one tab of the page, opened before the first and closed after the last."""

    @classmethod
    def setUpClass(cls):
        cls.page = new_page()

    @classmethod
    def tearDownClass(cls):
        cls.page.tab.close()

    def assert_picture(self, name, options):
        """The canvas is morvane-render's picture for `options` with the pages' seed."""
        expected = renderer.rgb(name, options)
        problem = difference(expected, rgb_of_rgba(self.page.rgba()), name, out_folder)
        if problem:
            self.fail(f"the canvas differs from morvane-render {' '.join(options)}:\n{problem}")
