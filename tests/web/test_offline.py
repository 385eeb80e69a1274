# SPDX-License-Identifier: GPL-3.0-or-later
"""The site as served, and the page again once the server is gone: its service worker keeps
everything it needs to draw."""

import unittest
import urllib.request

import session
from page import FAKE_SAVE_PICKER, Page
from pictures import difference, rgb_of_rgba
from site_server import SiteServer


class SiteTest(unittest.TestCase):
    def test_the_module_is_served_as_webassembly(self):
        with urllib.request.urlopen(f"{session.site.origin}/morvane.wasm") as answer:
            self.assertEqual(answer.headers["Content-Type"], "application/wasm")

    def test_the_page_asks_for_every_script_from_its_head(self):
        # A module only found in another's imports would be fetched one level later.
        server = SiteServer(session.site_folder)
        tab = session.browser.new_tab(language="fr-FR")
        try:
            Page(tab, server).open(f"seed={session.SEED}")
            preloaded, scripts = tab.evaluate(
                """[
                  [...document.querySelectorAll('link[rel="modulepreload"]')].map((link) => link.href),
                  performance.getEntriesByType("resource")
                    .map((entry) => entry.name)
                    .filter((name) => name.endsWith(".js")),
                ]"""
            )
            # The head's own scripts and worker.
            head = {f"{server.origin}/{name}" for name in ("morvane.js", "main.js", "number_formats.js")}
            self.assertEqual(sorted(preloaded), sorted(set(scripts) - head))
        finally:
            tab.close()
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
            # The worker itself is the browser's to keep; the licence is no page's, nor is the
            # teacher's folder, which neither page loads.
            site = {f"/{p.name}" for p in session.site_folder.iterdir() if p.is_file()}
            site -= {"/sw.js", "/glibc-COPYING.LIB"}
            self.assertEqual(sorted(cached), sorted(site | {"/"}))
        finally:
            tab.close()
            server.stop()


if __name__ == "__main__":
    unittest.main()
