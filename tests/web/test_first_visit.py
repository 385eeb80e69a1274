# SPDX-License-Identifier: GPL-3.0-or-later
"""A first visit to the site as it is uploaded (`make site`), served as its _headers and its
compressed copies say: each file comes down once, the service worker's install included, and
the page then opens offline."""

import unittest
from collections import Counter
from urllib.parse import urlsplit

import session
from host_server import HostHandler
from network_log import NetworkLog
from page import FAKE_SAVE_PICKER, Page
from pictures import difference, rgb_of_rgba
from site_server import SiteServer

KEPT = """(async () => {
  const registration = await navigator.serviceWorker.ready;
  // ready resolves once a worker is active, which may still be finishing its activation.
  const worker = registration.active;
  if (worker.state === "activating") {
    await new Promise((done) => worker.addEventListener("statechange", done, { once: true }));
  }
  const name = (await caches.keys()).find((key) => key.startsWith("morvane-"));
  const requests = await (await caches.open(name)).keys();
  return [registration.active.state, requests.map((request) => new URL(request.url).pathname)];
})()"""


class FirstVisitTest(unittest.TestCase):
    def test_each_file_comes_down_once_and_the_page_then_opens_offline(self):
        server = SiteServer(session.upload_folder, HostHandler)
        tab = session.browser.new_tab(before_load=[FAKE_SAVE_PICKER], language="fr-FR")
        network = NetworkLog(tab)
        page = Page(tab, server)
        try:
            page.open(f"seed={session.SEED}")
            state, kept = tab.evaluate(KEPT)
            self.assertEqual(state, "activated")
            downloads = network.downloads()
            paths = Counter(urlsplit(url).path for url, _ in downloads if not url.startswith("blob:"))
            self.assertEqual([path for path, times in paths.items() if times > 1], [])
            self.assertEqual(sorted(set(kept) - set(paths)), [], "kept without coming down")
            for url, headers in downloads:
                path = urlsplit(url).path
                with self.subTest(path):
                    if path.startswith("/assets/"):
                        self.assertIn("immutable", headers.get("cache-control", ""))
                        self.assertIn(headers.get("content-encoding"), (None, "br", "gzip"))
                    elif not url.startswith("blob:"):
                        self.assertEqual(headers.get("cache-control"), "no-cache")
            wasm = next(headers for url, headers in downloads if url.endswith(".wasm"))
            self.assertEqual((wasm["content-type"], wasm.get("content-encoding") in ("br", "gzip")),
                             ("application/wasm", True))

            server.stop()
            tab.set_offline(True)
            page.reload()
            expected = session.renderer.rgb("first-visit-offline", [])
            problem = difference(expected, rgb_of_rgba(page.rgba()), "first-visit-offline", session.out_folder)
            if problem:
                self.fail(f"offline, the page draws another picture:\n{problem}")
        finally:
            network.stop()
            tab.close()
            server.stop()


if __name__ == "__main__":
    unittest.main()
