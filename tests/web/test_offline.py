# SPDX-License-Identifier: GPL-3.0-or-later
"""The site as served, and the page again once the server is gone: its service worker keeps
everything it needs to draw."""

import re
import unittest
import urllib.request

import session
from page import FAKE_SAVE_PICKER, Page
from practice_page import PracticePage
from pictures import difference, rgb_of_rgba
from site_server import SiteServer


class SiteTest(unittest.TestCase):
    def test_the_modules_are_served_as_webassembly(self):
        modules = sorted(session.site_folder.glob("assets/morvane*.wasm"))
        self.assertEqual([re.sub(r"[.][0-9a-f]{12}[.]", ".", module.name) for module in modules],
                         ["morvane-practice.wasm", "morvane.wasm"])
        for module in modules:
            with self.subTest(module.name), \
                    urllib.request.urlopen(f"{session.site.origin}/assets/{module.name}") as answer:
                self.assertEqual(answer.headers["Content-Type"], "application/wasm")

    def test_each_page_loads_one_script_of_its_own_with_its_styles_inside(self):
        # Besides its module's script and bytes, which the head preloads: the window's page
        # never downloads the exercises' module; no style sheet holds the first paint back.
        server = SiteServer(session.site_folder)
        page = PracticePage(session.browser.new_tab(language="fr-FR"), server)
        try:
            for name, module, opens in (("window", "morvane", page.open),
                                        ("practice", "morvane-practice", page.open_practice)):
                with self.subTest(name):
                    opens(f"seed={session.SEED}")
                    links, loaded = page.tab.evaluate(
                        """[
                          [...document.querySelectorAll('link[rel="stylesheet"], link[rel="preload"]')]
                            .map((link) => link.rel)
                            .concat(document.head.querySelector("style") ? ["style"] : []),
                          performance.getEntriesByType("resource")
                            .map((entry) => new URL(entry.name).pathname)
                            .filter((path) => /[.](js|css|wasm)$/.test(path)),
                        ]"""
                    )
                    unhashed = sorted(re.sub(r"[.][0-9a-f]{12}[.]", ".", path) for path in loaded)
                    expected = sorted([f"/assets/{module}.js", f"/assets/{module}.wasm", f"/assets/{name}.js"])
                    self.assertEqual(unhashed, expected)
                    self.assertEqual(sorted(links), ["preload", "style"])
        finally:
            page.tab.close()
            server.stop()

    def test_the_page_reloads_offline(self):
        # A server of its own, on another port: another origin, whose worker starts afresh
        # and which this test alone takes down.
        server = SiteServer(session.site_folder)
        tab = session.browser.new_tab(before_load=[FAKE_SAVE_PICKER], language="fr-FR")
        page = Page(tab, server)
        try:
            page.open(f"seed={session.SEED}")
            state = page.service_worker_state()
            if state == "not controlled":
                page.reload()  # a worker that does not claim open pages takes the next load
                state = tab.evaluate('navigator.serviceWorker.controller ? "controlled" : "not controlled"')
            self.assertEqual(state, "controlled", "the page's service worker takes the page")
            server.stop()
            tab.set_offline(True)
            page.reload()
            expected = session.renderer.rgb("offline", [])
            problem = difference(expected, rgb_of_rgba(page.rgba()), "offline", session.out_folder)
            if problem:
                self.fail(f"offline, the page draws another picture:\n{problem}")
        finally:
            tab.close()
            server.stop()

    def test_the_worker_keeps_every_file_the_pages_load(self):
        # The worker is registered only once the first picture is up: it must still cache the
        # whole site, the module and the practice page included.
        server = SiteServer(session.site_folder)
        tab = session.browser.new_tab(language="fr-FR")
        try:
            Page(tab, server).open(f"seed={session.SEED}")
            cached = tab.evaluate(
                """(async () => {
                  await navigator.serviceWorker.ready;
                  const name = (await caches.keys()).find((key) => key.startsWith("morvane-"));
                  const requests = await (await caches.open(name)).keys();
                  return requests.map((request) => new URL(request.url).pathname);
                })()"""
            )
            # The worker itself is the browser's to keep; the licence is no page's, nor are the
            # teacher's folder and the one-file edition, which neither page loads; the folder's
            # address stands for index.html.
            site = {f"/{p.relative_to(session.site_folder)}" for p in session.site_folder.rglob("*") if p.is_file()}
            site -= {"/sw.js", "/glibc-COPYING.LIB", "/index.html", "/morvane.html", "/morvane-practice.html"}
            site = {name for name in site if not name.startswith("/teacher/")}
            self.assertEqual(sorted(cached), sorted(site | {"/"}))
        finally:
            tab.close()
            server.stop()


if __name__ == "__main__":
    unittest.main()
