#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's tests: the built site in headless Chromium against morvane-render.

  run_tests.py --site build/web --tables build/wasm/src/web/window_tables.json \
      --render build/dev/src/cli/morvane-render --out build/web-tests \
      --languages-site build/web-languages [-k NAME]

One browser and one server serve every test; a failing picture leaves its expected, actual
and diff PNGs in the --out folder.
"""

import argparse
import sys
import unittest
from pathlib import Path

import session


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True, help="the built site, build/web")
    parser.add_argument("--tables", required=True, help="the panel's tables as the web build writes them")
    parser.add_argument("--render", required=True, help="morvane-render")
    parser.add_argument("--languages-site", required=True,
                        help="the site built with the test catalogues of tests/texts")
    parser.add_argument("--out", required=True, help="where failing pictures go")
    parser.add_argument("-k", dest="patterns", action="append", help="only tests matching this")
    args = parser.parse_args()
    if not (Path(args.site) / "index.html").is_file():
        sys.exit(f"no index.html in {args.site}: build the site with `make web` first")
    loader = unittest.TestLoader()
    loader.testNamePatterns = [f"*{p}*" for p in args.patterns or []] or None
    suite = loader.discover(str(Path(__file__).parent), pattern="test_*.py")
    session.start(args.site, args.tables, args.render, args.out, args.languages_site)
    try:
        result = unittest.TextTestRunner(verbosity=2).run(suite)
    finally:
        session.stop()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
