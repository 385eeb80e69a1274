#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page against the program: its redraw timed inside headless Chromium, as a ratio to the
native redraw of the same `make bench` run, with the channels' values kept from the redraw before
and under a new time base each time; the time from navigation to the first picture, and
to the practice page's first exercise as a ratio to it; the redraw again with the processor
slowed four and six times; the first pictures again over a slow 4G network with the
processor slowed four and six times, the site served as `make site` uploads it, against a page
of one inline script; a student's first clicks on a first visit with the processor slowed,
against the same clicks once warm; the size of the site as it travels, compressed.

Usage: web_bench.py --site build/web --upload build/site --native build/dev/redraw_bench.json

The page redraws the benchmark's own case (four noisy sines, 1-pixel lines, the same seed)
as often as a menu item that redraws is chosen; the clicks go through the page's one queue,
so each redraw is the module's whole handler plus the picture put on the canvas.
"""

import argparse
import gzip
import json
import statistics
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))

from devtools import Browser  # noqa: E402
from host_server import HostHandler  # noqa: E402
from site_server import SiteServer  # noqa: E402

UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
FOUR_NOISY_SINES = (
    "ch1=sine,f=200,phase=30&ch2=sine,f=400,phase=60&ch3=sine,f=600,phase=90"
    "&ch4=sine,f=800,phase=120&trace=lines:1&seed=1700000000"
)
# A class's seeded series, as a teacher's link gives it.
PRACTICE = "practice.html?kinds=period,phase&n=10&seed=42"
RATIO_GOAL = 3.0
SIZE_GOAL = 400_000  # bytes
# A first visit over slow 4G, and a reload, against a bare page's.
SLOW_VISIT_GOAL, SLOW_RELOAD_GOAL = 3.0, 1.5
# Slower processors the page must still serve: a low-end Chromebook, an old phone.
THROTTLING_RATES = (4, 6)
FRAME_MS = 1000 / 60
# Slow 4G as Lighthouse's DevTools throttling has it: round trips of 562.5 ms, 1.47 Mbit/s
# down, 675 kbit/s up (bytes a second).
SLOW_4G = {"latency": 562.5, "downloadThroughput": 1474.56 * 1024 / 8, "uploadThroughput": 675 * 1024 / 8}

# Notes when the page's first picture is shown, in the page's own clock (0 = navigation).
FIRST_PICTURE_CLOCK = """
(() => {
  let door;
  Object.defineProperty(window, "morvane", {
    configurable: true,
    get: () => door,
    set: value => {
      door = value;
      value.ready.then(() => { window.firstPictureAt = performance.now(); });
    },
  });
})();
"""

WAIT_FIRST_PICTURE = """
(async () => {
  while (!window.morvane) await new Promise(r => setTimeout(r, 5));
  await window.morvane.ready;
  const seen = performance.now();  // later than the picture by a task at most
  await window.morvane.idle();
  return window.firstPictureAt ?? seen;
})()
"""

# What the browser itself takes before a page's first picture: a page of one inline script that
# draws a canvas of the picture's size, from the same kind of server. No picture comes before it.
BARE_PAGE = (
    '<!DOCTYPE html><html lang="fr"><title>-</title><canvas id="c" width="541" height="285"></canvas>'
    '<script>c.getContext("2d").fillRect(0, 0, 541, 285); window.firstPictureAt = performance.now();'
    '</script>'
)
WAIT_BARE_PAGE = """
(async () => {
  while (window.firstPictureAt === undefined) await new Promise(r => setTimeout(r, 5));
  return window.firstPictureAt;
})()
"""

# The teacher's page draws no picture of its own first: its first paint, the form on screen.
TEACHER = "teacher.html"
WAIT_FIRST_PAINT = """
new Promise(resolve => new PerformanceObserver((list, observer) => {
  observer.disconnect();
  resolve(list.getEntries()[0].startTime);
}).observe({ type: "paint", buffered: true }))
"""

# The practice page is ready once its first exercise is drawn; it queues nothing after.
WAIT_FIRST_EXERCISE = """
(async () => {
  while (!window.morvane) await new Promise(r => setTimeout(r, 5));
  const seen = await window.morvane.ready.then(() => performance.now());
  return window.firstPictureAt ?? seen;
})()
"""

# The time the page spends putting pictures on the canvas, summed.
CANVAS_CLOCK = """
(() => {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  window.putImageDataMs = 0;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const start = performance.now();
    put.apply(this, args);
    window.putImageDataMs += performance.now() - start;
  };
})();
"""

# One round of redraws queued back to back and timed as a batch; milliseconds a redraw, and of
# them the canvas's share.
TIME_REDRAWS = """
(async () => {
  const items = %(items)s.map(id => document.getElementById(id));
  window.putImageDataMs = 0;
  const start = performance.now();
  for (let i = 0; i < %(redraws)d; ++i) items[i %% items.length].click();
  await window.morvane.idle();
  return [(performance.now() - start) / %(redraws)d, window.putImageDataMs / %(redraws)d];
})()
"""


# A student's clicks, one at a time with a pause between them: milliseconds from each click to
# the page's queue emptied (the picture on the canvas). The page's item ids, in turn.
TIME_CLICKS = """
(async () => {
  const items = %(items)s.map(id => document.getElementById(id));
  const times = [];
  for (const item of items) {
    await new Promise(r => setTimeout(r, %(pause)d));
    const start = performance.now();
    item.click();
    await window.morvane.idle();
    times.push(performance.now() - start);
  }
  return times;
})()
"""

# The benchmark's case, and the page's items clicked in turn for it. The time base's two
# buttons give every redraw another time base, which no channel's kept values serve.
KEPT_VALUES = ("BM_RefreshScreen/lines1", ["N1pixel1"])
NEW_TIME_BASE = ("BM_RefreshScreenNewTimeBase", ["ButtonBasedetempsPlus", "ButtonBasedetempsMoins"])


def native_redraw_ms(path, name=KEPT_VALUES[0]):
    for result in json.load(open(path))["benchmarks"]:
        if result["name"] == name:
            return result["cpu_time"] * UNIT_SECONDS[result["time_unit"]] * 1e3
    sys.exit(f"{path} holds no {name}")


def page_redraw_ms(browser, site_folder, redraws, rounds, throttling=1, items=KEPT_VALUES[1]):
    """Milliseconds a redraw: the CPU time of the page's main thread, where the module runs,
    the wall time, and the canvas's share; medians of the rounds. With `throttling`, the
    DevTools protocol slows the page's processor that many times, as a slower machine would
    run it: then the wall time is what a student waits."""
    with SiteServer(site_folder) as site:
        tab = browser.new_tab(before_load=[CANVAS_CLOCK], language="fr-FR")
        try:
            tab.call("Performance.enable", timeDomain="threadTicks")
            tab.call("Emulation.setCPUThrottlingRate", rate=throttling)
            tab.navigate(site.url(FOUR_NOISY_SINES))
            tab.evaluate(WAIT_FIRST_PICTURE, timeout=60)
            cpu, wall, canvas = [], [], []
            for _ in range(rounds):
                before = thread_seconds(tab)
                round_wall, round_canvas = tab.evaluate(
                    TIME_REDRAWS % {"redraws": redraws, "items": json.dumps(items)}, timeout=600)
                cpu.append((thread_seconds(tab) - before) * 1000 / redraws)
                wall.append(round_wall)
                canvas.append(round_canvas)
            return statistics.median(cpu), statistics.median(wall), statistics.median(canvas)
        finally:
            tab.close()


# A student's first clicks after the first picture: the time base stepped up and down on the
# window's page, the next exercise on the practice page (a series long enough for every click).
FIRST_CLICKS = (
    ("time base", f"?{FOUR_NOISY_SINES}", WAIT_FIRST_PICTURE,
     ["ButtonBasedetempsPlus"] * 3 + ["ButtonBasedetempsMoins"] * 3),
    ("next exercise", "practice.html?kinds=period,phase&n=40&seed=42", WAIT_FIRST_EXERCISE,
     ["NextButton"] * 6),
)
CLICK_PAUSE_MS = 200
WARMING_CLICKS = 4  # rounds of the same clicks, unpaused, between the first clicks and the floor
WORST_GOAL, MEDIAN_GOAL = 2.5, 2.0


def first_clicks_ms(browser, site_folder, rate, address, wait, items):
    """The wall time of each click of `items` on a first visit, the processor slowed `rate`
    times, each after a pause in which the page is idle, as a student reads the picture; then
    the floor: the same clicks, paused alike, once the page has run them all a few times."""
    with SiteServer(site_folder) as site:
        tab = browser.new_tab(before_load=[FIRST_PICTURE_CLOCK], language="fr-FR")
        try:
            tab.call("Emulation.setCPUThrottlingRate", rate=rate)
            tab.navigate(f"{site.origin}/{address}")
            tab.evaluate(wait, timeout=120)
            clicks = lambda pause: tab.evaluate(  # noqa: E731
                TIME_CLICKS % {"items": json.dumps(items), "pause": pause}, timeout=600)
            first = clicks(CLICK_PAUSE_MS)
            for _ in range(WARMING_CLICKS):
                clicks(0)
            return first, clicks(CLICK_PAUSE_MS)
        finally:
            tab.close()


def thread_seconds(tab):
    metrics = tab.call("Performance.getMetrics")["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "ThreadTime")


def first_picture_ms(browser, site_folder, reloads, address=f"?{FOUR_NOISY_SINES}",
                     wait=WAIT_FIRST_PICTURE, service_worker=True):
    """The first load of a fresh origin (nothing cached, no service worker yet), then the
    median of `reloads` reloads (the service worker's cache, where the site has one)."""
    with SiteServer(site_folder) as site:
        tab = browser.new_tab(before_load=[FIRST_PICTURE_CLOCK], language="fr-FR")
        try:
            tab.navigate(f"{site.origin}/{address}")
            cold = tab.evaluate(wait, timeout=60)
            if service_worker:
                tab.evaluate("navigator.serviceWorker && navigator.serviceWorker.ready.then(() => true)")
            warm = []
            for _ in range(reloads):
                browser.connection.drop_events(tab.session)
                tab.reload()
                browser.connection.take_event("Page.loadEventFired", session=tab.session)
                warm.append(tab.evaluate(wait, timeout=60))
            return cold, statistics.median(warm)
        finally:
            tab.close()


def slow_first_picture_ms(browser, site_folder, rate, address=f"?{FOUR_NOISY_SINES}",
                          wait=WAIT_FIRST_PICTURE, service_worker=True):
    """A first visit over slow 4G, the processor slowed `rate` times, from a server that
    honours the uploaded site's _headers and compressed copies; then a reload alike, once the
    offline copy is kept where the site has one."""
    with SiteServer(site_folder, HostHandler) as site:
        tab = browser.new_tab(before_load=[FIRST_PICTURE_CLOCK], language="fr-FR")
        try:
            tab.call("Network.enable")
            tab.call("Network.emulateNetworkConditions", offline=False, **SLOW_4G)
            tab.call("Emulation.setCPUThrottlingRate", rate=rate)
            tab.navigate(f"{site.origin}/{address}")
            cold = tab.evaluate(wait, timeout=120)
            if service_worker:
                tab.evaluate("navigator.serviceWorker.ready.then(() => true)", timeout=120)
            browser.connection.drop_events(tab.session)
            tab.reload()
            browser.connection.take_event("Page.loadEventFired", session=tab.session, timeout=120)
            return cold, tab.evaluate(wait, timeout=120)
        finally:
            tab.close()


def slow_bare_page_ms(browser, rate):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "index.html").write_text(BARE_PAGE)
        return slow_first_picture_ms(browser, folder, rate, address="", wait=WAIT_BARE_PAGE,
                                     service_worker=False)


def bare_page_ms(browser, reloads):
    """first_picture_ms for a page that only notes when its script runs."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "index.html").write_text(BARE_PAGE)
        return first_picture_ms(browser, folder, reloads, address="", wait=WAIT_BARE_PAGE,
                                service_worker=False)


def site_size(site_folder):
    # The two pages' files; the teacher's module, in a folder of its own, is neither's, nor is
    # the one-file edition, which is downloaded to be opened from the disk.
    files = [p for p in sorted(Path(site_folder).rglob("*"))
             if p.is_file() and "teacher" not in p.relative_to(site_folder).parts
             and p.name not in ("morvane.html", "morvane-practice.html")]
    plain = sum(p.stat().st_size for p in files)
    compressed = sum(len(gzip.compress(p.read_bytes(), compresslevel=9)) for p in files)
    return len(files), plain, compressed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True, help="the built site, build/web")
    parser.add_argument("--upload", required=True, help="the site as it is uploaded, build/site")
    parser.add_argument("--native", required=True, help="morvane_redraw_bench's JSON output of this run")
    parser.add_argument("--soft", help="the same from the build with the extended arithmetic in software")
    parser.add_argument("--redraws", type=int, default=200, help="redraws a round")
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()

    native = native_redraw_ms(args.native)
    with Browser() as browser:
        page, wall, canvas = page_redraw_ms(browser, args.site, args.redraws, args.rounds)
        page_new, _, _ = page_redraw_ms(browser, args.site, args.redraws, args.rounds,
                                        items=NEW_TIME_BASE[1])
        throttled = {
            rate: page_redraw_ms(browser, args.site, args.redraws // 5, args.rounds, throttling=rate)[1]
            for rate in THROTTLING_RATES
        }
        throttled_new = {
            rate: page_redraw_ms(browser, args.site, args.redraws // 5, args.rounds, throttling=rate,
                                 items=NEW_TIME_BASE[1])[1]
            for rate in THROTTLING_RATES
        }
        cold, warm = first_picture_ms(browser, args.site, reloads=5)
        practice_cold, practice_warm = first_picture_ms(
            browser, args.site, reloads=5, address=PRACTICE, wait=WAIT_FIRST_EXERCISE
        )
        bare_cold, bare_warm = bare_page_ms(browser, reloads=5)
        slow = {
            rate: (slow_first_picture_ms(browser, args.upload, rate),
                   slow_first_picture_ms(browser, args.upload, rate, address=PRACTICE, wait=WAIT_FIRST_EXERCISE),
                   slow_first_picture_ms(browser, args.upload, rate, address=TEACHER, wait=WAIT_FIRST_PAINT),
                   slow_bare_page_ms(browser, rate))
            for rate in THROTTLING_RATES
        }
        clicks = {
            (name, rate): first_clicks_ms(browser, args.site, rate, address, wait, items)
            for name, address, wait, items in FIRST_CLICKS for rate in THROTTLING_RATES
        }
    count, plain, compressed = site_size(args.site)

    ratio = page / native
    print(
        f"page redraw, 4 noisy sines, 1-pixel lines: {page:.2f} ms against {native:.2f} ms native, "
        f"ratio {ratio:.2f} (goal at most {RATIO_GOAL:g}: {'met' if ratio <= RATIO_GOAL else 'NOT met'}; "
        f"CPU time of the page's main thread, medians of {args.rounds} rounds of {args.redraws})"
    )
    print(f"page redraw: {wall:.2f} ms of wall time, of which {canvas:.2f} ms putting the picture on the canvas")
    if args.soft:
        # The module's extended arithmetic is the software type, as in the native soft build.
        soft = native_redraw_ms(args.soft)
        print(f"page redraw against the native build with the software extended type: {soft:.2f} ms, "
              f"ratio {page / soft:.2f}")
    native_new = native_redraw_ms(args.native, NEW_TIME_BASE[0])
    ratio_new = page_new / native_new
    print(
        f"page redraw under a new time base each time: {page_new:.2f} ms against {native_new:.2f} ms "
        f"native, ratio {ratio_new:.2f} (goal at most {RATIO_GOAL:g}: "
        f"{'met' if ratio_new <= RATIO_GOAL else 'NOT met'})"
    )
    for case, measured in (("", throttled), (" under a new time base each time", throttled_new)):
        for rate, ms in measured.items():
            print(
                f"page redraw{case} with the processor slowed {rate}x (a low-end Chromebook, an old "
                f"phone): {ms:.1f} ms of wall time (goal under {FRAME_MS:.1f} ms, one frame at 60 Hz: "
                f"{'met' if ms < FRAME_MS else 'NOT met'})"
            )
    print(f"page: navigation to first picture: {cold:.0f} ms on first visit, {warm:.0f} ms on reload")
    print(f"the browser's own share: a bare page's one inline script runs {bare_cold:.0f} ms after "
          f"navigation on first visit, {bare_warm:.0f} ms on reload")
    print(
        f"practice page: navigation to first exercise on screen: {practice_cold:.0f} ms on first "
        f"visit, ratio {practice_cold / cold:.2f} to the page's first picture; {practice_warm:.0f} ms "
        f"on reload, ratio {practice_warm / warm:.2f}"
    )
    for rate, (window_ms, practice_ms, teacher_ms, bare_ms) in slow.items():
        for visit, index, goal in (("first visit", 0, SLOW_VISIT_GOAL), ("reload", 1, SLOW_RELOAD_GOAL)):
            ratios = [ms[index] / bare_ms[index] for ms in (window_ms, practice_ms, teacher_ms)]
            met = max(ratios) <= goal and (index or teacher_ms[0] <= window_ms[0])
            print(
                f"{visit} over slow 4G, the processor slowed {rate}x, served as `make site` uploads "
                f"it: the window's first picture {window_ms[index]:.0f} ms, the practice page's first "
                f"exercise {practice_ms[index]:.0f} ms, the teacher's page's first paint "
                f"{teacher_ms[index]:.0f} ms; {', '.join(f'{r:.2f}' for r in ratios)} times a bare "
                f"page's canvas ({bare_ms[index]:.0f} ms; goal at most {goal:g}"
                f"{', the teacher page no later than the window' if not index else ''}: "
                f"{'met' if met else 'NOT met'})"
            )
    for (name, rate), (first, floor) in clicks.items():
        worst, median = max(first) / max(floor), statistics.median(first) / statistics.median(floor)
        met = worst <= WORST_GOAL and median <= MEDIAN_GOAL
        print(
            f"first clicks ({name}), the processor slowed {rate}x: "
            f"{', '.join(f'{ms:.0f}' for ms in first)} ms; once warm "
            f"{', '.join(f'{ms:.0f}' for ms in floor)} ms; worst {worst:.2f} and median "
            f"{median:.2f} times the warm clicks' (goal at most {WORST_GOAL:g} and "
            f"{MEDIAN_GOAL:g}: {'met' if met else 'NOT met'})"
        )
    print(
        f"site: {count} files, {plain / 1000:.0f} KB, {compressed / 1000:.0f} KB with gzip -9 "
        f"(goal under {SIZE_GOAL / 1000:.0f} KB: {'met' if compressed < SIZE_GOAL else 'NOT met'})"
    )


main()
