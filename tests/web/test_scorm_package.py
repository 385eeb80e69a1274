# SPDX-License-Identifier: GPL-3.0-or-later
"""The practice series as morvane-worksheet packs it for SCORM 1.2, unzipped and served as a
platform serves it (the module as application/octet-stream), opened in a frame whose parent
runs a real SCORM 1.2 runtime (npm's scorm-again): the runtime holds the score, the status, the
time and every question as the student answered it; the attempt suspended and resumed in a new
runtime from the first one's data; and the same package opened with no runtime. All of it again
on the package the teacher's page downloads for the same request."""

import json
import shutil
import subprocess
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile
from pathlib import Path

import session
from accessibility import report, violations
from practice_page import worksheet_series
from test_teacher import new_teacher_page
from site_server import QuietHandler, SiteServer

HERE = Path(__file__).resolve().parent
RUNTIME = HERE / "node_modules" / "scorm-again" / "dist" / "scorm12.js"
CHECKER = HERE.parent / "worksheet" / "check_scorm_package.py"
CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"
KINDS, COUNT, SEED, MASTERY = ["period", "phase"], 3, 42, 60

# The platform's page: the runtime, and the SCO in a frame of it.
PLATFORM = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Platform</title>
<script src="scorm12.js"></script></head>
<body><main><h1>Platform</h1></main></body></html>
"""


class PlatformHandler(QuietHandler):
    # Some platforms serve WebAssembly with no type of its own; the one-file page carries its
    # module inline, so this must not matter.
    extensions_map = {**QuietHandler.extensions_map, ".wasm": "application/octet-stream"}


def in_frame(body):
    """A script run in the SCO's frame: `w` its window, `$` its getElementById."""
    return f"""(async () => {{
      const w = document.getElementById("Sco")?.contentWindow ?? window;
      const $ = (id) => w.document.getElementById(id);
      {body}
    }})()"""


class Learner:
    """The student in the package's page, through its element ids."""

    def __init__(self, tab):
        self.tab = tab

    def run(self, body):
        return self.tab.evaluate(in_frame(body))

    def wait_started(self):
        self.run("""
          for (let i = 0; i < 500 && !(w.morvane && $("ExerciseTitle")); ++i)
            await new Promise((r) => setTimeout(r, 20));
          await w.morvane.ready;""")

    def text(self, element_id):
        return self.run(f"return $({json.dumps(element_id)}).textContent.trim();")

    def answer(self, typed, leads=None):
        self.run(f"""
          {json.dumps(typed)}.forEach((text, box) => {{
            if (text === null) return;
            const input = $(`Answer${{box + 1}}`);
            input.value = text;
            input.dispatchEvent(new w.Event("input", {{ bubbles: true }}));
          }});
          for (const [box, channel] of Object.entries({json.dumps(leads or {})})) $(`Lead${{box}}-${{channel}}`).click();
          $("CheckButton").click();""")

    def next(self):
        self.run('$("NextButton").click();')


def right(exercise):
    """Each box's right answer as a student types it, and the leading channel where asked."""
    typed = [value.replace(".", ",") for value, _ in exercise.values]
    return typed, ({2: exercise.leading} if exercise.leading else {})


class ScormPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = session.out_folder / "scorm"
        shutil.rmtree(folder, ignore_errors=True)
        (folder / "content").mkdir(parents=True)
        cls.package = folder / "serie.zip"
        cls.make_package(cls.package)
        with zipfile.ZipFile(cls.package) as archive:
            archive.extractall(folder / "content")
        manifest = ElementTree.parse(folder / "content" / "imsmanifest.xml").getroot()
        cls.launch = manifest.find(f"{CP}resources/{CP}resource").get("href")
        cls.mastery = manifest.findtext(f".//{CP}item/{ADLCP}masteryscore")
        (folder / "platform.html").write_text(PLATFORM, encoding="utf-8")
        shutil.copy(RUNTIME, folder / "scorm12.js")
        cls.server = SiteServer(folder, PlatformHandler)
        cls.series = worksheet_series(KINDS, COUNT, SEED, session.out_folder)

    @classmethod
    def make_package(cls, package):
        worksheet = Path(session.renderer.program).parent.parent / "worksheet" / "morvane-worksheet"
        subprocess.run(
            [str(worksheet), "--format", "scorm", "--site", str(session.site_folder), "--kinds",
             ",".join(KINDS), "--variants", str(COUNT), "--seed", str(SEED), "--lang", "fr",
             "--mastery", str(MASTERY), "-o", str(package)],
            check=True, capture_output=True,
        )

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.tab = session.browser.new_tab(language="fr-FR")
        self.learner = Learner(self.tab)

    def tearDown(self):
        self.tab.close()

    def open_in_platform(self, data):
        """The platform's page with a new runtime holding `data` (its cmi, as a platform keeps
        it between sessions), and the package's launch link in its frame."""
        connection = self.tab.browser.connection
        connection.drop_events(self.tab.session)
        self.tab.navigate(f"{self.server.origin}/platform.html")
        connection.take_event("Page.loadEventFired", session=self.tab.session)
        self.tab.evaluate(f"""(() => {{
          window.API = new Scorm12API({{ logLevel: 5 }});
          API.loadFromJSON({json.dumps(data)});
          const frame = document.createElement("iframe");
          frame.id = "Sco";
          frame.title = "Série";
          frame.src = {json.dumps("content/" + self.launch)};
          document.querySelector("main").append(frame);
          return true;
        }})()""")
        self.learner.wait_started()

    def runtime_data(self):
        return self.tab.evaluate("JSON.parse(API.renderCMIToJSONString()).cmi")

    def interactions(self, cmi):
        listed = cmi["interactions"]
        return [(i["id"], i["type"], i["student_response"], i["result"])
                for i in (listed[k] for k in sorted(listed, key=int))]

    def first_session(self):
        return {"student_data": {"mastery_score": self.mastery}}

    def test_the_package_is_the_sites_page_by_scorms_packaging_rules(self):
        check = subprocess.run(
            ["/usr/bin/python3", str(CHECKER), str(self.package), "--site", str(session.site_folder),
             "--mastery", str(MASTERY), "--launch", "scorm=1", "--launch", f"seed={SEED}",
             "--launch", f"n={COUNT}", "--launch", f"kinds={','.join(KINDS)}"],
            capture_output=True, text=True,
        )
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
        # The one-file page needs nothing beside it: a file the site loads from assets/ would
        # be missing from the platform's copy.
        with zipfile.ZipFile(self.package) as archive:
            self.assertEqual(sorted(archive.namelist()), ["imsmanifest.xml", "morvane-practice.html"])

    def test_a_series_right_wrong_and_after_a_hint_is_the_runtimes(self):
        learner = self.learner
        self.open_in_platform(self.first_session())
        self.assertTrue(learner.run('return $("PlatformNotice").hidden;'))
        first, second, third = self.series
        # Right at once.
        typed, leads = right(first)
        learner.answer(typed, leads)
        learner.next()
        # The first box wrong, then right after the hint; the others right at once.
        typed2, leads2 = right(second)
        learner.answer(["999"] + typed2[1:], leads2)
        learner.answer([typed2[0]] + [None] * (len(typed2) - 1))
        learner.next()
        # Wrong twice: missed.
        wrong = ["999"] * len(third.values)
        learner.answer(wrong)
        learner.answer(wrong)
        learner.next()
        self.assertTrue(learner.text("ScoreText").startswith("Score : 2 exercices réussis sur 3"))

        cmi = self.runtime_data()
        core = cmi["core"]
        # One at once, one after a hint (half), one missed: 50 %, under the mastery score.
        self.assertEqual((core["score"]["raw"], core["score"]["min"], core["score"]["max"]),
                         ("50", "0", "100"))
        self.assertEqual(core["lesson_status"], "failed")
        self.assertEqual(core["exit"], "")
        self.assertRegex(core["session_time"], r"^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$")
        self.assertNotRegex(core["session_time"], r"^0+:00:00(\.0+)?$")
        self.assertTrue(self.tab.evaluate("API.isTerminated()"))
        lead = f";lead={second.leading}"
        self.assertEqual(self.interactions(cmi), [
            ("exercise1-question1-first-try", "numeric", typed[0], "correct"),
            ("exercise1-question2-first-try", "numeric", typed[1], "correct"),
            ("exercise2-question2-first-try", "numeric", typed2[1] + lead, "correct"),
            ("exercise2-question3-first-try", "numeric", typed2[2], "correct"),
            ("exercise2-question1-after-hint", "numeric", typed2[0], "correct"),
            ("exercise3-question1-after-hint", "numeric", "999", "wrong"),
            ("exercise3-question2-after-hint", "numeric", "999", "wrong"),
        ])

    def test_an_attempt_left_is_resumed_where_the_student_was(self):
        learner = self.learner
        self.open_in_platform(self.first_session())
        first, second, third = self.series
        typed, leads = right(first)
        learner.answer(typed, leads)
        learner.next()
        learner.answer(["999"], {})
        # The student leaves: the frame goes.
        self.tab.evaluate('document.getElementById("Sco").remove(); true')
        cmi = self.runtime_data()
        core = cmi["core"]
        self.assertEqual((core["exit"], core["lesson_location"], core["lesson_status"]),
                         ("suspend", "2", "incomplete"))
        self.assertEqual(core["score"]["raw"], "33")
        self.assertTrue(self.tab.evaluate("API.isTerminated()"))

        # The next session: what the platform kept, entered as a resume.
        kept = {
            "suspend_data": cmi["suspend_data"],
            "core": {"entry": "resume", "lesson_location": core["lesson_location"],
                     "lesson_status": core["lesson_status"], "score": core["score"]},
            "student_data": cmi["student_data"],
            "interactions": cmi["interactions"],
        }
        self.open_in_platform(kept)
        self.assertTrue(learner.text("ExerciseTitle").startswith("Exercice 2 sur 3 : "))
        self.assertEqual(learner.run('return $("Answer1").value;'), "999")
        self.assertTrue(learner.text("Status1").startswith("✗ Faux. Indice : "))
        typed2, leads2 = right(second)
        learner.answer([typed2[0]] + typed2[1:], leads2)
        learner.next()
        typed3, leads3 = right(third)
        learner.answer(typed3, leads3)
        learner.next()
        cmi = self.runtime_data()
        # At once, after a hint, at once: 83 %, over the mastery score.
        self.assertEqual((cmi["core"]["score"]["raw"], cmi["core"]["lesson_status"]), ("83", "passed"))
        self.assertEqual([i[0] for i in self.interactions(cmi)], [
            "exercise1-question1-first-try", "exercise1-question2-first-try",
            "exercise2-question1-after-hint", "exercise2-question2-first-try",
            "exercise2-question3-first-try", "exercise3-question1-first-try",
            "exercise3-question2-first-try",
        ])

    def test_long_answers_keep_within_the_runtimes_limits(self):
        # An answer as typed is cut to SCORM 1.2's 255 characters; the boxes' texts leave the
        # suspend data where they would take it past its 4096.
        learner = self.learner
        self.open_in_platform(self.first_session())
        long_number = "9" * 300
        learner.answer([long_number, None])
        learner.answer([long_number, "x" * 3900])
        self.tab.evaluate('document.getElementById("Sco").remove(); true')
        cmi = self.runtime_data()
        self.assertEqual(self.interactions(cmi),
                         [("exercise1-question1-after-hint", "numeric", "9" * 255, "wrong")])
        data = cmi["suspend_data"]
        self.assertLessEqual(len(data), 4096)
        saved = json.loads(data)
        self.assertEqual([box["typed"] for box in saved["boxes"]], ["", ""])
        self.assertEqual([box["tries"] for box in saved["boxes"]], [2, 0])

    def test_with_no_runtime_the_series_works_and_says_so(self):
        learner = self.learner
        connection = self.tab.browser.connection
        connection.drop_events(self.tab.session)
        self.tab.navigate(f"{self.server.origin}/content/{self.launch}")
        connection.take_event("Page.loadEventFired", session=self.tab.session)
        learner.wait_started()
        self.assertFalse(learner.run('return $("PlatformNotice").hidden;'))
        self.assertEqual(learner.text("PlatformNotice"),
                         "Aucune plateforme d'apprentissage ne répond : la série fonctionne, mais "
                         "votre score ne lui est pas transmis.")
        self.assertTrue(learner.run('return $("PageMessage").hidden;'))
        # The package holds the practice page alone: no link to the window's or the teacher's.
        self.assertTrue(learner.run('return $("WindowLink").hidden && $("TeacherLink").hidden;'))
        for exercise in self.series:
            typed, leads = right(exercise)
            learner.answer(typed, leads)
            learner.next()
        self.assertTrue(learner.text("ScoreText").startswith("Score : 3 exercices réussis sur 3"))
        found = violations(self.tab)
        self.assertEqual(found, [], "axe-core:\n" + report(found))
        # A package's page keeps no offline copy of its own: its platform serves it.
        self.assertEqual(self.tab.evaluate(
            "navigator.serviceWorker.getRegistrations().then((r) => r.length)"), 0)


class DownloadedScormPackageTest(ScormPackageTest):
    """The package as the teacher's page makes it in the browser, from the practice page it
    fetches from the site: the program's, byte for byte, and the runtime's tests pass on it."""

    @classmethod
    def make_package(cls, package):
        super().make_package(package)
        page = new_teacher_page()
        try:
            page.allow_downloads(package.parent)
            page.open_teacher(f"kinds={','.join(KINDS)}&n={COUNT}&seed={SEED}&lang=fr&mastery={MASTERY}")
            name, downloaded = page.download("ScormButton", package.parent)
        finally:
            page.tab.close()
        if downloaded != package.read_bytes():
            raise AssertionError(f"the page's {name} is not the program's package")
        package.write_bytes(downloaded)


if __name__ == "__main__":
    unittest.main()
