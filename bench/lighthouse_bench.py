#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lighthouse's view of the pages' first visit: its mobile preset (a phone's screen, slow 4G
as DevTools throttles it: 562.5 ms round trips, 1.47 Mbit/s; the processor slowed 4 times),
the site served as `make site` uploads it, against a page of one inline script drawing a canvas, in the same run.

Usage: lighthouse_bench.py --upload build/site

Lighthouse comes from npm, pinned by tests/web/package-lock.json (tools/setup.sh installs it).
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

TESTS_WEB = Path(__file__).resolve().parent.parent / "tests" / "web"
sys.path.insert(0, str(TESTS_WEB))

from host_server import HostHandler  # noqa: E402
from site_server import SiteServer  # noqa: E402

LIGHTHOUSE = TESTS_WEB / "node_modules" / "lighthouse" / "cli" / "index.js"
# The floor: a page of one inline script that draws a canvas of the picture's size.
BARE_PAGE = (
    '<!DOCTYPE html><html lang="fr"><title>-</title><canvas id="c" width="541" height="285"></canvas>'
    '<script>c.getContext("2d").fillRect(0, 0, 541, 285);</script>'
)
PAGES = (
    ("the window's page", "?seed=1700000000"),
    ("the practice page", "practice.html?kinds=period,phase&n=10&seed=42"),
    ("the teacher's page", "teacher.html"),
)
CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
# The scores each page must reach, out of 100.
SCORE_GOALS = {"performance": 98, "accessibility": 100, "best-practices": 100, "seo": 100}


def lighthouse(url):
    """Lighthouse's figures for `url`: its scores, its metrics in milliseconds, the requests,
    the bytes transferred and the render-blocking requests."""
    with tempfile.TemporaryDirectory() as profile:
        run = subprocess.run(
            ["node", str(LIGHTHOUSE), url, "--output=json", "--output-path=stdout", "--quiet",
             f"--only-categories={','.join(CATEGORIES)}", "--throttling-method=devtools",
             f"--chrome-flags=--headless=new --no-sandbox --user-data-dir={profile}"],
            env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"},
            capture_output=True, text=True, check=True,
        )
    result = json.loads(run.stdout)
    audits = result["audits"]
    requests = audits["network-requests"]["details"]["items"]
    blocking = audits["render-blocking-resources"].get("details", {}).get("items", [])
    return {
        # None where Lighthouse could not score a category (the bare page's).
        "scores": {name: None if (score := result["categories"][name]["score"]) is None
                   else round(score * 100) for name in CATEGORIES},
        # The audits that cost a score its points, for the developer to read.
        "failed": sorted(name for name, audit in audits.items()
                         if audit.get("score") is not None and audit["score"] < 0.9
                         and audit.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings")),
        "first contentful paint": audits["first-contentful-paint"]["numericValue"],
        # None where the page has no candidate: a canvas is none.
        "largest contentful paint": audits["largest-contentful-paint"].get("numericValue"),
        "speed index": audits["speed-index"]["numericValue"],
        "requests": len(requests),
        "transferred": sum(item.get("transferSize", 0) for item in requests),
        "render-blocking": len(blocking),
    }


def report(name, figures, goals=True):
    largest = figures["largest contentful paint"]
    largest = "none" if largest is None else f"{largest:.0f} ms"
    print(
        f"Lighthouse, mobile, {name}: first contentful paint {figures['first contentful paint']:.0f} ms, "
        f"largest contentful paint {largest}, speed index "
        f"{figures['speed index']:.0f} ms; {figures['requests']} requests, "
        f"{figures['transferred'] / 1000:.0f} KB, {figures['render-blocking']} render-blocking"
    )
    scores = figures["scores"]
    met = all((scores[name] or 0) >= goal for name, goal in SCORE_GOALS.items())
    print(
        f"Lighthouse, mobile, {name}: scores "
        f"{', '.join(f'{category} {score}' for category, score in scores.items())}"
        + (f" (goal {', '.join(f'{goal}' for goal in SCORE_GOALS.values())}: "
           f"{'met' if met else 'NOT met'})" if goals else "")
        + (f"; audits short of full marks: {', '.join(figures['failed'])}" if figures["failed"] else "")
    )


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--upload", required=True, help="the site as it is uploaded, build/site")
    args = parser.parse_args()
    if not LIGHTHOUSE.is_file():
        sys.exit(f"{LIGHTHOUSE} is missing: run `npm ci --prefix tests/web` (tools/setup.sh does)")
    with SiteServer(Path(args.upload), HostHandler) as site:
        for name, address in PAGES:
            report(name, lighthouse(f"{site.origin}/{address}"))
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "index.html").write_text(BARE_PAGE)
        with SiteServer(Path(folder)) as bare:
            report("a page of one inline script drawing a canvas", lighthouse(bare.url()), goals=False)


main()
