# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's page through its element ids: a request filled by its link and by the form;
its five downloads, byte for byte morvane-worksheet's files for the same words, and the progress
bar while a class set is made; the practice
link, which opens the same series, and its QR code, which reads back as that link; the limits
and refusals the module gives; axe-core in both languages; the page again offline; its first
paint at its final size, and a click before the modules are there."""

import base64
import re
import subprocess
import tempfile
import time
import unittest
from pathlib import Path
from urllib.parse import parse_qs, quote, urlsplit

import session
from accessibility import report, violations
from page import Page, js
from pictures import difference, rgb_of, rgb_of_rgba
from practice_page import new_practice_page, worksheet_series
from test_practice import catalogue_languages
from site_server import QuietHandler, SiteServer


def worksheet_files(words, names):
    """morvane-worksheet's files for the option words, by name."""
    program = Path(session.renderer.program).parent.parent / "worksheet" / "morvane-worksheet"
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([str(program), *words], cwd=folder, check=True, capture_output=True)
        return {name: (Path(folder) / name).read_bytes() for name in names}


class TeacherPage(Page):
    def open_teacher(self, query=""):
        self.load(f"{self.site.origin}/teacher.html" + (f"?{query}" if query else ""))
        self.wait_started()

    def wait_started(self):
        self._await(
            """(async () => {
              if (!window.morvane) throw new Error(`no window.morvane in ${location.href}`);
              await window.morvane.ready;
              while (!document.querySelector("#PracticeQr path")) await new Promise(r => setTimeout(r, 10));
            })()""",
            "the teacher's page's start",
        )

    def until(self, condition, what):
        self._await(f"(async () => {{ while (!({condition})) await new Promise(r => setTimeout(r, 10)); }})()", what)

    def field(self, element_id):
        return self.tab.evaluate(
            f"(e => e.type === 'checkbox' ? e.checked : e.value)(document.getElementById({js(element_id)}))"
        )

    def kinds(self):
        return self.tab.evaluate("[...document.querySelectorAll('#KindsBox input:checked')].map(i => i.value)")

    def allow_downloads(self, folder):
        # On the page's own session, whose events then say what it saves.
        self.tab.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=str(folder), eventsEnabled=True)

    def accessible(self, element_id):
        """The element's role, name and live setting as the browser gives them to assistive
        technologies."""
        root = self.tab.call("DOM.getDocument")["root"]["nodeId"]
        node = self.tab.call("DOM.querySelector", nodeId=root, selector=f"#{element_id}")["nodeId"]
        found = self.tab.call("Accessibility.getPartialAXTree", nodeId=node, fetchRelatives=False)["nodes"][0]
        live = next((p["value"]["value"] for p in found.get("properties", []) if p["name"] == "live"), None)
        return found["role"]["value"], found.get("name", {}).get("value", ""), live

    def download(self, button, folder):
        """Clicks the button and returns the saved file's name and bytes."""
        self.click(button)
        return self.saved(button, folder)

    def saved(self, button, folder):
        """The file the button's click or key is saving, once saved: its name and bytes."""
        connection = self.tab.browser.connection
        refused = self._await(
            f"""(async () => {{
              const button = document.getElementById({js(button)});
              while (button.hasAttribute("aria-disabled")) await new Promise(r => setTimeout(r, 20));
              const message = document.getElementById("PageMessage");
              return message.hidden ? "" : message.textContent;
            }})()""",
            f"{button}'s file",
            timeout=120,
        )
        if refused:
            raise AssertionError(f"{button}: the page says {refused!r}")
        begun = connection.take_event("Browser.downloadWillBegin", session=self.tab.session, timeout=120)
        connection.take_event(
            "Browser.downloadProgress",
            session=self.tab.session,
            predicate=lambda p: p["guid"] == begun["guid"] and p["state"] != "inProgress",
            timeout=120,
        )
        name = begun["suggestedFilename"]
        return name, (Path(folder) / name).read_bytes()


def new_teacher_page(language="fr-FR", size=None, site=None):
    tab = session.browser.new_tab(language=language, size=size)
    return TeacherPage(tab, site or session.site)


# A class set as a teacher keeps its link: every word the page reads, the count in the command
# line's word (the practice link's n= is the others').
LINK = ("kinds=period,phase&variants=6&seed=42&lang=en&level=premiere&tolerance=0.5&title=TP+4&class=1S2&per-page=2"
        "&mastery=60")
WORDS = ["--kinds", "period,phase", "--variants", "6", "--seed", "42", "--lang", "en",
         "--level", "premiere", "--tolerance", "0.5", "--title", "TP 4", "--class", "1S2"]
PAGES = ["--per-page", "2"]


class DownloadingTest(unittest.TestCase):
    """A workshop opened on QUERY, its downloads saved in a folder of their own."""

    QUERY = ""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.page = new_teacher_page()
        cls.page.allow_downloads(cls.folder.name)
        cls.page.open_teacher(cls.QUERY)

    @classmethod
    def tearDownClass(cls):
        cls.page.tab.close()
        cls.folder.cleanup()


class LinkedRequestTest(DownloadingTest):
    QUERY = LINK

    def test_the_link_fills_the_form(self):
        page = self.page
        fields = {id: page.field(id) for id in
                  ("Variants", "Seed", "SetLanguage", "LevelChoice", "Tolerance", "SetTitle", "ClassName", "PerPage", "KeyApart",
                   "Mastery")}
        self.assertEqual(fields, {"Variants": "6", "Seed": "42", "SetLanguage": "en", "LevelChoice": "premiere",
                                  "Tolerance": "0.5", "SetTitle": "TP 4", "ClassName": "1S2",
                                  "PerPage": "2", "KeyApart": False, "Mastery": "60"})
        self.assertEqual(page.kinds(), ["period", "phase"])

    def test_each_download_is_the_programs_file(self):
        page = self.page
        cases = [
            ("SheetsButton", PAGES + ["-o", "sheets.pdf"], "sheets.pdf"),
            ("KeyButton", PAGES + ["--key", "key.pdf", "-o", "sheets.pdf"], "key.pdf"),
            ("BankButton", ["-o", "bank.xml"], "bank.xml"),
            ("QtiButton", ["-o", "qti-package.zip"], "qti-package.zip"),
            # The practice page the package holds is the site's, fetched beside the page.
            ("ScormButton", ["--format", "scorm", "--site", str(Path(session.site_folder).resolve()), "--mastery", "60",
                             "-o", "scorm-series.zip"], "scorm-series.zip"),
        ]
        for button, output, name in cases:
            with self.subTest(button=button):
                saved, bytes = page.download(button, self.folder.name)
                self.assertEqual(saved, name)
                expected = worksheet_files(WORDS + output, [name])[name]
                self.assertTrue(bytes == expected, f"{name}: {len(bytes)} bytes, the program's {len(expected)}")

    def test_the_key_preview_is_the_first_variants_key(self):
        page = self.page
        page.until("document.querySelector('#KeyPreview li')", "the key's preview")
        rows = page.tab.evaluate("[...document.querySelectorAll('#KeyPreview li')].map(li => li.textContent)")
        titles = page.tab.evaluate("[...document.querySelectorAll('#KeyPreview .key-title')].map(p => p.textContent)")
        self.assertEqual(titles, ["Period and frequency", "Phase shift"])
        # The key that works each answer out, one exercise a page.
        key = worksheet_files(WORDS + ["--per-page", "1", "--key", "key.pdf", "-o", "sheets.pdf"], ["key.pdf"])["key.pdf"]
        with tempfile.NamedTemporaryFile(suffix=".pdf") as pdf:
            pdf.write(key)
            pdf.flush()
            first_page = subprocess.run(["pdftotext", "-l", "1", pdf.name, "-"], capture_output=True, text=True,
                                        check=True).stdout
        variant_1 = first_page[first_page.index("Variant 1"):first_page.index("Variant 2")]
        for row in rows:
            self.assertIn(row, variant_1)

    def test_the_practice_link_opens_the_same_series_and_its_qr_code_reads_it(self):
        page = self.page
        link = page.tab.evaluate("document.getElementById('PracticeLink').href")
        query = parse_qs(urlsplit(link).query)
        self.assertEqual({key: value[0] for key, value in query.items()},
                         {"kinds": "period,phase", "n": "6", "seed": "42", "lang": "en",
                          "level": "premiere", "tolerance": "0.5"})
        page.tab.call("Page.bringToFront")
        page.centre("#PracticeQr")
        box = page.tab.evaluate("(r => [r.x + scrollX, r.y + scrollY, r.width, r.height])(document.getElementById('PracticeQr').getBoundingClientRect())")
        shot = page.tab.call("Page.captureScreenshot", format="png",
                             clip={"x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1})
        png = Path(session.out_folder) / "teacher-qr.png"
        png.write_bytes(base64.b64decode(shot["data"]))
        read = subprocess.run(["zbarimg", "--quiet", "--raw", str(png)], capture_output=True, text=True)
        self.assertEqual(read.stdout.strip(), link, read.stderr)

        practice = new_practice_page()
        try:
            practice.load(link)
            practice.wait_started()
            expected = worksheet_series(["period", "phase"], 6, 42, session.out_folder)[0]
            canvas = rgb_of_rgba(practice.picture_rgba())
            problem = difference(expected.picture_rgb, canvas, "teacher-practice-1", session.out_folder)
            self.assertIsNone(problem, problem)
        finally:
            practice.tab.close()


class FormRequestTest(DownloadingTest):
    """The form typed into from a bare page, the key apart, and what the module refuses."""

    def set_kinds(self, kinds):
        self.page.tab.evaluate(
            f"""for (const input of document.querySelectorAll('#KindsBox input'))
                  if (input.checked !== {js(kinds)}.includes(input.value)) input.click();"""
        )

    def test_a_typed_request_with_the_key_apart(self):
        page = self.page
        self.set_kinds(["duty"])
        page.type("Variants", "3")
        page.type("Seed", "1700000000")
        page.type("SetTitle", "Rapport cyclique")
        page.click("KeyApart")
        words = ["--kinds", "duty", "--variants", "3", "--seed", "1700000000", "--lang", "fr", "--per-page", "3",
                 "--title", "Rapport cyclique", "--key", "corrige.pdf", "-o", "fiches.pdf"]
        expected = worksheet_files(words, ["fiches.pdf", "corrige.pdf"])
        for button, name in (("SheetsButton", "fiches.pdf"), ("KeyButton", "corrige.pdf")):
            with self.subTest(button=button):
                saved, bytes = page.download(button, self.folder.name)
                self.assertEqual(saved, name)
                self.assertTrue(bytes == expected[name], f"{name} differs from the program's")
        # The page's own link keeps the request.
        kept = parse_qs(urlsplit(page.tab.evaluate("location.href")).query)
        self.assertEqual(kept["kinds"], ["duty"])
        self.assertEqual(kept["key"], ["apart"])
        self.assertEqual(kept["title"], ["Rapport cyclique"])

    def test_the_bar_moves_and_is_announced_while_a_set_is_made(self):
        page = self.page
        every_kind = page.tab.evaluate("[...document.querySelectorAll('#KindsBox input')].map(i => i.value)")
        self.set_kinds(every_kind)
        page.type("Variants", "12")
        page.tab.key("Tab")
        page.tab.evaluate("""(() => {
          const bar = document.getElementById("ProgressBar");
          window.barSteps = [];
          new MutationObserver(() => {
            const step = bar.hasAttribute("value") ? `${bar.value}/${bar.max}` : "none";
            if (window.barSteps.at(-1) !== step) window.barSteps.push(step);
          }).observe(bar, { attributes: true });
        })()""")
        page.click("SheetsButton")
        page.until("document.getElementById('ProgressBar').value >= 1", "the bar's first step")
        making = page.tab.evaluate("document.getElementById('Progress').textContent")
        try:
            self.assertEqual(page.accessible("ProgressBar")[:2], ("progressbar", making))
            self.assertEqual(page.accessible("Progress"), ("status", "", "polite"))
        finally:
            page.saved("SheetsButton", self.folder.name)
        # A step a student's pages, then the key with the file's end.
        steps = page.tab.evaluate("window.barSteps")
        self.assertEqual([step for step in steps if step != "none"], [f"{n}/13" for n in range(1, 14)])
        self.assertTrue(page.tab.evaluate("document.getElementById('ProgressBar').hidden"))
        self.assertEqual(page.tab.evaluate("document.getElementById('Progress').textContent"), "fiches.pdf est prêt.")

    def test_the_count_is_limited_and_refused_as_the_program_refuses_it(self):
        page = self.page
        program = Path(session.renderer.program).parent.parent / "worksheet" / "morvane-worksheet"

        def refusal(count):
            refused = subprocess.run([str(program), "--kinds", "offset", "--variants", str(count), "--seed", "1700000000",
                                      "-o", "x.xml"], capture_output=True, text=True, cwd=self.folder.name)
            self.assertEqual(refused.returncode, 2)
            return refused.stderr.splitlines()[0]

        # The program's limit for the offset alone, which the form's must become: each kind
        # unticked on the way there gives a limit of its own.
        most = int(re.search(r"demandez-en (\d+) au plus", refusal(100000)).group(1))
        self.set_kinds(["offset"])
        page.type("Seed", "1700000000")
        page.tab.key("Tab")
        page.until(f"document.getElementById('Variants').max === '{most}'", "the limit for the offset alone")
        page.type("Variants", str(most + 1))
        page.click("BankButton")
        page._await(
            "(async () => { while (document.getElementById('PageMessage').hidden) await new Promise(r => setTimeout(r, 10)); })()",
            "the refusal",
        )
        self.assertEqual("morvane-worksheet: " + page.tab.evaluate("document.getElementById('PageMessage').textContent"),
                         refusal(most + 1))

    def test_the_keyboard_alone_goes_from_the_first_field_to_a_download(self):
        page = self.page
        page.type("Variants", "3")  # whatever the tests before left
        page.tab.evaluate("document.getElementById('SetTitle').focus()")
        for _ in range(40):
            if page.tab.evaluate("document.activeElement.id") == "BankButton":
                break
            page.tab.key("Tab")
        self.assertEqual(page.tab.evaluate("document.activeElement.id"), "BankButton")
        page.tab.key("Enter")
        name, bytes = page.saved("BankButton", self.folder.name)
        self.assertEqual(name, "banque.xml")
        self.assertTrue(bytes.startswith(b"<?xml"))
        self.assertEqual(page.tab.evaluate("document.activeElement.id"), "BankButton", "the focus stays")

    def test_a_new_draw_changes_the_seed_and_the_links(self):
        page = self.page
        page.type("Seed", "1")
        page.tab.key("Tab")
        page.click("NewDrawButton")
        seed = page.field("Seed")
        self.assertNotEqual(seed, "1")
        self.assertIn(f"seed={seed}", page.tab.evaluate("document.getElementById('PracticeLink').href"))
        page.until(f"document.querySelector('#PracticeQr').dataset.link?.includes('seed={seed}')", "the new QR code")


class TeacherAccessibilityTest(unittest.TestCase):
    def test_every_language_of_the_catalogues_speaks_and_passes_axe(self):
        page = new_teacher_page(size=(1366, 768))
        try:
            titles = {}
            for code, direction in catalogue_languages():
                with self.subTest(language=code):
                    page.open_teacher(f"lang={code}")
                    root = "document.documentElement"
                    self.assertEqual(page.tab.evaluate(f"{root}.lang"), code)
                    self.assertEqual(page.tab.evaluate(f"{root}.dir"), direction)
                    self.assertEqual(page.field("SetLanguage"), code)
                    titles[code] = page.tab.evaluate("document.getElementById('FilesTitle').textContent")
                    found = violations(page.tab)
                    self.assertEqual(found, [], "axe-core:\n" + report(found))
            self.assertEqual(len(set(titles.values())), len(titles), titles)
            # The switch from French goes to English, and back.
            page.open_teacher()
            page.click("LanguageButton")
            self.assertEqual(page.tab.evaluate("document.documentElement.lang"), "en")
            self.assertEqual(page.tab.evaluate("document.getElementById('LanguageButton').textContent"), "Français")
        finally:
            page.tab.close()


class WithoutPracticePage(QuietHandler):
    """A site that lost its one-file practice page."""

    def do_GET(self):
        if self.path.split("?")[0].endswith("/morvane-practice.html"):
            self.send_error(404)
        else:
            super().do_GET()


class TeacherOfflineTest(unittest.TestCase):
    def test_the_page_makes_files_offline_once_visited(self):
        server = SiteServer(session.site_folder)
        folder = tempfile.TemporaryDirectory()
        page = new_teacher_page(site=server)
        try:
            page.open_teacher("kinds=offset&n=2&seed=5&title=TP")
            page._await("window.morvane.offline", "the teacher's module kept offline", timeout=60)
            server.stop()
            page.tab.set_offline(True)
            page.allow_downloads(folder.name)
            page.tab.reload()
            page.tab.browser.connection.take_event("Page.loadEventFired", session=page.tab.session)
            page.wait_started()
            words = ["--kinds", "offset", "--variants", "2", "--seed", "5", "--lang", "fr", "--title", "TP"]
            name, bytes = page.download("BankButton", folder.name)
            self.assertTrue(bytes == worksheet_files(words + ["-o", "banque.xml"], ["banque.xml"])["banque.xml"])
            name, bytes = page.download("ScormButton", folder.name)
            site = str(Path(session.site_folder).resolve())
            expected = worksheet_files(words + ["--format", "scorm", "--site", site, "-o", name], [name])
            self.assertTrue(bytes == expected[name], f"{name} differs from the program's")
        finally:
            page.tab.close()
            server.stop()
            folder.cleanup()

    def test_a_package_whose_practice_page_cannot_be_fetched_says_so(self):
        server = SiteServer(session.site_folder, WithoutPracticePage)
        page = new_teacher_page(site=server)
        try:
            page.open_teacher("kinds=offset&n=2&seed=5&title=TP")
            page.click("ScormButton")
            page.until("!document.getElementById('PageMessage').hidden", "the message")
            self.assertEqual(page.tab.evaluate("document.getElementById('PageMessage').textContent"),
                             "La page n'a pas pu se charger : morvane-practice.html")
            self.assertEqual(page.tab.evaluate("document.getElementById('Progress').textContent"), "")
            self.assertFalse(page.tab.evaluate("document.getElementById('ScormButton').hasAttribute('aria-disabled')"))
        finally:
            page.tab.close()
            server.stop()


class LateModules(QuietHandler):
    """A site whose modules come late: the page's after the page's first paint, the teacher's
    after the page is up."""

    def do_GET(self):
        path = self.path.split("?")[0]
        if path.startswith("/assets/morvane.") and path.endswith(".wasm"):
            time.sleep(1)
        if path.endswith("/morvane-teacher.wasm"):
            time.sleep(3)
        super().do_GET()


# Every layout shift from the page's start, with the ids of what moved.
LAYOUT_SHIFTS = """new PerformanceObserver((list) => {
  window.layoutShifts ??= [];
  for (const entry of list.getEntries())
    window.layoutShifts.push({ value: entry.value, moved: entry.sources.map((s) => s.node?.id || s.node?.nodeName || "") });
}).observe({ type: "layout-shift", buffered: true });"""


class FirstPaintTest(unittest.TestCase):
    def test_the_first_paint_is_the_form_at_its_final_size(self):
        server = SiteServer(session.site_folder, LateModules)
        try:
            # Tall enough that the whole page is in view, where every shift counts, with no
            # scroll bar to come. The practice link keeps three lines' room: on a phone, a link
            # with the teacher's own picture takes more, once the page's script has written it.
            usual, own = ("", LINK.replace("lang=en", "lang=fr")), OWN_LINK.replace("lang=en", "lang=fr")
            for size, queries in (((412, 12000), usual), ((1366, 8000), (*usual, own))):
                for query in queries:
                    with self.subTest(size=size, query=query):
                        tab = session.browser.new_tab(before_load=[LAYOUT_SHIFTS], language="fr-FR", size=size)
                        page = TeacherPage(tab, server)
                        try:
                            page.open_teacher(query)
                            page.until("document.querySelector('#KeyPreview li')", "the key's preview")
                            # Only the preview's own parts, at the page's end, grow as it is drawn.
                            moved = [shift for shift in tab.evaluate("window.layoutShifts ?? []")
                                     if tab.evaluate(f"!!document.querySelector('#Preview') && {js(shift['moved'])}"
                                                     ".some((id) => !document.getElementById(id)?.closest('#Preview'))")]
                            self.assertEqual(moved, [])
                        finally:
                            tab.close()
        finally:
            server.stop()

    def test_a_click_before_the_teachers_module_is_there_waits_for_it(self):
        server = SiteServer(session.site_folder, LateModules)
        folder = tempfile.TemporaryDirectory()
        page = new_teacher_page(site=server)
        try:
            page.allow_downloads(folder.name)
            connection = page.tab.browser.connection
            connection.drop_events(page.tab.session)
            page.tab.navigate(f"{server.origin}/teacher.html?kinds=offset&n=2&seed=5&title=TP")
            connection.take_event("Page.loadEventFired", session=page.tab.session)
            self.assertFalse(page.tab.evaluate("!!document.querySelector('#PracticeQr path')"),
                             "the teacher's module came before the click")
            page.click("BankButton")
            self.assertEqual(page.tab.evaluate("document.getElementById('Progress').textContent"),
                             "Préparation de banque.xml…")
            name, bytes = page.saved("BankButton", folder.name)
            words = ["--kinds", "offset", "--variants", "2", "--seed", "5", "--lang", "fr", "--title", "TP"]
            self.assertEqual(name, "banque.xml")
            self.assertTrue(bytes == worksheet_files(words + ["-o", name], [name])[name], f"{name} differs")
        finally:
            page.tab.close()
            server.stop()
            folder.cleanup()


def render_png(words):
    """morvane-render's PNG for its option words, written on standard output."""
    return subprocess.run([session.renderer.program, *words, "-o", "-"], check=True, capture_output=True).stdout


def render_refusal(words):
    """morvane-render's first message for option words it refuses, without its name."""
    done = subprocess.run([session.renderer.program, *words, "-o", "-"], capture_output=True, text=True,
                          env={"LC_ALL": "C", "PATH": "/usr/bin:/bin"})
    assert done.returncode == 2, done
    return done.stderr.splitlines()[0].removeprefix("morvane-render: ")


# Two channels, so that the marks tell them apart; noise with its seed.
PICTURE = ["--ch1", "sine,f=1kHz,vpp=2V,gain=500mV", "--ch2", "rectangle,f=2kHz,vpp=4V,noise=50mV,gain=1V",
           "--timebase", "200us", "--grid", "2", "--seed", "1700000000"]
PICTURE_LINK = "ch1=sine,f=1kHz,vpp=2V,gain=500mV&ch2=rectangle,f=2kHz,vpp=4V,noise=50mV,gain=1V&timebase=200us&grid=2&seed=1700000000"


class PictureForATestTest(DownloadingTest):
    def set_picture(self, text, scale, marks):
        self.page.tab.evaluate(
            f"""(() => {{
              document.getElementById("PictureSettings").value = {js(text)};
              document.getElementById("PictureScale").value = {js(str(scale))};
              document.getElementById("PictureMarks").checked = {js(marks)};
            }})()"""
        )

    def picture_download(self):
        connection = self.page.tab.browser.connection
        connection.drop_events(self.page.tab.session)
        self.page.click("PictureButton")
        begun = connection.take_event("Browser.downloadWillBegin", session=self.page.tab.session, timeout=60)
        connection.take_event(
            "Browser.downloadProgress", session=self.page.tab.session,
            predicate=lambda p: p["guid"] == begun["guid"] and p["state"] != "inProgress", timeout=60)
        name = begun["suggestedFilename"]
        return name, (Path(self.folder.name) / name).read_bytes()

    def picture_refusal(self):
        self.page.click("PictureButton")
        self.page.until("!document.getElementById('PictureButton').hasAttribute('aria-disabled')", "the picture's answer")
        return self.page.tab.evaluate(
            "(m => m.hidden ? '' : m.textContent)(document.getElementById('PictureMessage'))")

    def test_the_picture_is_morvane_renders_png_from_words_and_from_a_link(self):
        cases = [  # what the teacher pastes, the scale, the marks
            (" ".join(PICTURE), 1, False),
            (" ".join(PICTURE), 3, True),
            (f"https://example.org/morvane/?{PICTURE_LINK}#top", 2, True),
            (PICTURE_LINK, 4, False),
        ]
        for text, scale, marks in cases:
            with self.subTest(text=text, scale=scale, marks=marks):
                self.set_picture(text, scale, marks)
                name, bytes = self.picture_download()
                self.assertEqual(name, "oscillogramme.png")
                expected = render_png([*PICTURE, "--scale", str(scale), *(["--marks"] if marks else [])])
                self.assertEqual(bytes, expected)

    def test_words_or_a_link_that_cannot_be_read_are_refused_with_their_message(self):
        for words in (["--ch1", "sine,f=fast"], ["--ch5", "sine"], ["--timebase", "3ms"], ["--ch1", "sine,vpp=-2V"]):
            with self.subTest(words=words):
                self.set_picture(" ".join(words), 2, False)
                self.assertEqual(self.picture_refusal(), render_refusal(words))
        self.set_picture("ch1=sine&ch9=sine", 2, False)
        self.assertEqual(self.picture_refusal(), "unknown setting 'ch9'")
        self.set_picture(" ".join(PICTURE), 2, False)
        self.picture_download()
        self.assertTrue(self.page.tab.evaluate("document.getElementById('PictureMessage').hidden"))

    def test_the_window_pages_link_opens_the_teachers_page_with_its_picture(self):
        page = Page(self.page.tab, session.site)
        page.open(PICTURE_LINK)
        query = urlsplit(page.link()).query
        connection = page.tab.browser.connection
        connection.drop_events(page.tab.session)
        page.click("PictureExerciseLink")
        connection.take_event("Page.loadEventFired", session=page.tab.session)
        teacher = TeacherPage(page.tab, session.site)
        teacher.wait_started()
        address = urlsplit(page.tab.evaluate("location.href"))
        self.assertTrue(address.path.endswith("/teacher.html"), address)
        self.assertEqual(teacher.field("PictureSettings"), query)
        name, bytes = self.picture_download()
        self.assertEqual(bytes, render_png([*PICTURE, "--scale", "2"]))


# A teacher's own picture: 1 kHz at 200 µs/div, 2 V peak to peak at 500 mV/div, each reading on
# the graticule; channel 2 off, so that one trace is read.
OWN_SETTINGS = "--ch1 sine,f=1kHz,vpp=2V,gain=500mV --ch2 off --timebase 200us"
OWN_LINK = ("kinds=duty&n=3&seed=42&lang=en&per-page=2&exercise=" + quote(OWN_SETTINGS)
            + "&ask=period,amplitude&exercise-place=first")
OWN_WORDS = ["--kinds", "duty", "--variants", "3", "--seed", "42", "--lang", "en",
             "--exercise", OWN_SETTINGS, "--ask", "period,amplitude", "--exercise-place", "first"]


def pdf_pages(pdf_bytes):
    """The PDF's text, a page each, as pdftotext reads it."""
    with tempfile.NamedTemporaryFile(suffix=".pdf") as pdf:
        pdf.write(pdf_bytes)
        pdf.flush()
        text = subprocess.run(["pdftotext", "-layout", pdf.name, "-"], capture_output=True, text=True,
                              check=True).stdout
    return text.split("\f")


class OwnExerciseTest(DownloadingTest):
    """A teacher's own exercise: its link fills the readings and the place, the files are the
    program's, the practice series starts with it, and a reading off the graticule is refused."""

    QUERY = OWN_LINK

    def asks(self):
        return self.page.tab.evaluate("[...document.querySelectorAll('#OwnAsksBox input:checked')].map(i => i.id)")

    def test_the_link_fills_the_readings_and_the_place(self):
        self.assertEqual(self.page.field("PictureSettings"), OWN_SETTINGS)
        self.assertEqual(self.asks(), ["OwnAsk-period", "OwnAsk-amplitude"])
        self.assertEqual(self.page.field("OwnPlace"), "first")
        self.assertTrue(self.page.tab.evaluate("document.getElementById('OwnMessage').hidden"))

    def test_the_files_are_the_programs_with_the_own_exercise_first(self):
        page = self.page
        sheets, sheets_bytes = page.download("SheetsButton", self.folder.name)
        expected = worksheet_files(OWN_WORDS + ["--per-page", "2", "-o", sheets], [sheets])[sheets]
        self.assertEqual(pdf_pages(sheets_bytes), pdf_pages(expected))
        first = pdf_pages(sheets_bytes)[0]
        self.assertIn("Exercise 1: Period and frequency", first)
        self.assertIn("Exercise 2: Peak-to-peak and maximum voltage", first)
        self.assertIn("1 ms", "".join(pdf_pages(sheets_bytes)[-3:]))  # the key's worked period
        for button, output in (("BankButton", "bank.xml"), ("QtiButton", "qti-package.zip")):
            with self.subTest(button=button):
                saved, bytes = page.download(button, self.folder.name)
                expected = worksheet_files(OWN_WORDS + ["-o", saved], [saved])[saved]
                self.assertTrue(bytes == expected, f"{saved} differs from the program's")

    def test_the_practice_link_starts_with_the_own_exercise_answered_right(self):
        link = self.page.tab.evaluate("document.getElementById('PracticeLink').href")
        query = parse_qs(urlsplit(link).query)
        self.assertEqual(query["exercise"], [OWN_SETTINGS])
        self.assertEqual(query["ask"], ["period,amplitude"])
        practice = new_practice_page()
        try:
            practice.load(link)
            practice.wait_started()
            picture = subprocess.run([session.renderer.program, *OWN_SETTINGS.split(), "--seed", "42", "-o", "-"],
                                     check=True, capture_output=True).stdout
            expected = rgb_of(picture)
            problem = difference(expected, rgb_of_rgba(practice.picture_rgba()), "teacher-own-1", session.out_folder)
            self.assertIsNone(problem, problem)
            practice.answer(["1 ms", "1000 Hz"])
            statuses = practice.statuses()
            self.assertTrue(statuses and all(s.startswith("✓ Right") for s in statuses), statuses)
        finally:
            practice.tab.close()

    def test_a_reading_off_the_graticule_is_refused_with_its_sentence(self):
        page = self.page
        page.tab.evaluate(
            """(() => {
              const field = document.getElementById("PictureSettings");
              field.value = "--ch1 sine,f=1.1kHz --timebase 200us";
              field.dispatchEvent(new Event("change", { bubbles: true }));
            })()""")
        page.until("!document.getElementById('OwnMessage').hidden", "the own exercise's refusal")
        said = page.tab.evaluate("document.getElementById('OwnMessage').textContent")
        self.assertEqual(said, "Period and frequency: the reading does not fall on a whole or half division "
                               "of the graticule.")
        self.assertEqual(page.tab.evaluate("document.getElementById('OwnMessage').getAttribute('role')"), "alert")
        page.tab.evaluate(
            f"""(() => {{
              const field = document.getElementById("PictureSettings");
              field.value = {js(OWN_SETTINGS)};
              field.dispatchEvent(new Event("change", {{ bubbles: true }}));
            }})()""")
        page.until("document.getElementById('OwnMessage').hidden", "the refusal gone")


if __name__ == "__main__":
    unittest.main()
