#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the README's pictures of the page in a 1280 x 800 browser tab: at start-up in a French
browser, and in an English one switched to English through its language menu, channel 2
selected.

  take_screenshots.py --site build/web --docs docs

Look at both before committing them.
"""

import argparse
from pathlib import Path

from devtools import Browser
from page import Page
from site_server import SiteServer

SIZE = (1280, 800)
SEED_QUERY = "seed=1700000000"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True, help="the built site, build/web")
    parser.add_argument("--docs", required=True, help="where the PNG files go")
    args = parser.parse_args()
    docs = Path(args.docs)
    with SiteServer(Path(args.site)) as site, Browser(window_size=SIZE) as browser:
        page = Page(browser.new_tab(size=SIZE, language="fr-FR"), site)
        page.open(SEED_QUERY)
        page.tab.evaluate("document.activeElement.blur()")
        page.tab.screenshot(docs / "screenshot-web-fr.png")

        page = Page(browser.new_tab(size=SIZE, language="en-GB"), site)
        page.open(SEED_QUERY)
        page.click("Language1")
        page.click("English1")
        page.idle()
        page.choose("RadioGroupNumeroVoie", 1)
        page.idle()
        page.tab.evaluate("document.activeElement.blur()")
        page.tab.screenshot(docs / "screenshot-web-en.png")
    print(f"wrote {docs / 'screenshot-web-fr.png'} and {docs / 'screenshot-web-en.png'}")


if __name__ == "__main__":
    main()
