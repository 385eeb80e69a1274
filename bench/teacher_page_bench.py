#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's page making a class set in headless Chromium against morvane-worksheet making
the same one natively, in the same run: 35 students and the six kinds, the students' pages and
the key after them in one PDF, as a teacher's link asks for them. The page's time runs from the click on SheetsButton to
the buttons given back, the module working in the page's worker and telling its progress to the
bar; the program's is one process. The first click pays for compiling the module's functions and
is shown apart; then the two sides alternate, medians of RUNS runs. The page's files are checked
to be the program's, byte for byte.

Usage: teacher_page_bench.py --site build/web --worksheet build/dev/src/worksheet/morvane-worksheet
"""

import argparse
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))

from devtools import Browser  # noqa: E402
from site_server import SiteServer  # noqa: E402

KINDS = "period,amplitude,offset,phase,duty,noise"
STUDENTS, SEED = 35, 1700000000
LINK = f"teacher.html?kinds={KINDS}&n={STUDENTS}&seed={SEED}&lang=fr"
# The option words the page gives the module for that link, as the program takes them.
WORDS = ["--kinds", KINDS, "--variants", str(STUDENTS), "--seed", str(SEED), "--lang", "fr",
         "--per-page", "3", "-o", "fiches.pdf"]
RATIO_GOAL = 2.0

WAIT_STARTED = """(async () => {
  while (!window.morvane) await new Promise(r => setTimeout(r, 10));
  await window.morvane.ready;
  const button = document.getElementById("SheetsButton");
  while (button.hasAttribute("aria-disabled")) await new Promise(r => setTimeout(r, 10));
})()"""

# Milliseconds from the click to the buttons given back, and the bar's steps seen meanwhile.
TIME_SET = """(async () => {
  const button = document.getElementById("SheetsButton");
  const bar = document.getElementById("ProgressBar");
  const steps = new Set();
  const watch = new MutationObserver(() => { if (bar.hasAttribute("value")) steps.add(bar.value); });
  watch.observe(bar, { attributes: true });
  const start = performance.now();
  button.click();
  while (!button.hasAttribute("aria-disabled")) await new Promise(r => setTimeout(r, 0));
  while (button.hasAttribute("aria-disabled")) await new Promise(r => setTimeout(r, 5));
  const time = performance.now() - start;
  watch.disconnect();
  const message = document.getElementById("PageMessage");
  if (!message.hidden) throw new Error(message.textContent);
  return [time, steps.size];
})()"""


def native_ms(worksheet, folder):
    start = time.monotonic()
    subprocess.run([worksheet, *WORDS], cwd=folder, check=True, capture_output=True)
    return (time.monotonic() - start) * 1000


def page_ms(tab):
    milliseconds, steps = tab.evaluate(TIME_SET, timeout=600)
    if steps < STUDENTS:
        sys.exit(f"the progress bar moved {steps} times for {STUDENTS} students")
    return milliseconds


def same_file(folder, downloads):
    saved = Path(downloads) / "fiches.pdf"  # under its own name once whole
    deadline = time.monotonic() + 60
    while not saved.exists() and time.monotonic() < deadline:
        time.sleep(0.05)
    if not saved.exists():
        sys.exit("the page saved no fiches.pdf")
    if (Path(folder) / "fiches.pdf").read_bytes() != saved.read_bytes():
        sys.exit("the page's fiches.pdf is not the program's")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True, help="the built site, build/web")
    parser.add_argument("--worksheet", required=True, help="morvane-worksheet")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    worksheet = str(Path(args.worksheet).resolve())
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as downloads, \
            Browser() as browser, SiteServer(Path(args.site)) as site:
        tab = browser.new_tab(language="fr-FR")
        tab.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        tab.navigate(f"{site.origin}/{LINK}")
        tab.evaluate(WAIT_STARTED, timeout=60)
        first = page_ms(tab)
        native_ms(worksheet, folder)
        same_file(folder, downloads)
        page, program = [], []
        for _ in range(args.runs):
            page.append(page_ms(tab))
            program.append(native_ms(worksheet, folder))
        tab.close()
    page_time, program_time = statistics.median(page), statistics.median(program)
    ratio = page_time / program_time
    print(f"the teacher's page, a class set of {STUDENTS} students and six kinds and the key: "
          f"{page_time / 1000:.2f} s (the first click {first / 1000:.2f} s) against "
          f"{program_time / 1000:.2f} s for morvane-worksheet, ratio {ratio:.2f} "
          f"(goal {RATIO_GOAL:.0f}){'' if ratio <= RATIO_GOAL else ' ABOVE THE GOAL'}")


main()
