# SPDX-License-Identifier: GPL-3.0-or-later
"""The practice page as a student uses it, through its element ids: the boxes Answer1...,
CheckButton, NextButton, the live region Feedback and the canvas ExercisePicture; and the
class set morvane-worksheet draws with the same kinds and seed, to hold the page against."""

import base64
import io
import re
import subprocess
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image

import session
from page import Page, js


class PracticePage(Page):
    def open_practice(self, query=""):
        self.load(f"{self.site.origin}/practice.html" + (f"?{query}" if query else ""))
        self.wait_started()

    def wait_started(self):
        self._await(
            """(async () => {
              if (!window.morvane) throw new Error(`no window.morvane in ${location.href}`);
              await window.morvane.ready;
            })()""",
            "the practice page's start",
        )

    def idle(self):
        """Once the cursors' queued calls, if any, have run."""
        self._await("window.morvane.idle()", "the page's queue")

    def text(self, element_id):
        return self.tab.evaluate(f"document.getElementById({js(element_id)}).textContent.trim()")

    def shown(self, element_id):
        return self.tab.evaluate(
            f"(e => !!e && !e.closest('[hidden]'))(document.getElementById({js(element_id)}))"
        )

    def boxes(self):
        """Each box's symbol and unit, in the questions' order."""
        return self.tab.evaluate(
            """[...document.querySelectorAll('#Questions input[type="text"]')].map((input, i) =>
                 [input.id, input.labels[0].textContent, document.getElementById(`Unit${i + 1}`).textContent])"""
        )

    def answer(self, typed, leads=None):
        """Types each text into its box (None leaves a box as it is), chooses the leading
        channel where given, and clicks Check."""
        for box, text in enumerate(typed, start=1):
            if text is not None:
                self.type(f"Answer{box}", text)
        for box, channel in (leads or {}).items():
            self.click(f"Lead{box}-{channel}")
        self.click("CheckButton")

    def statuses(self):
        return self.tab.evaluate(
            "[...document.querySelectorAll('#Questions .status')].map(s => s.textContent)"
        )

    def picture_rgba(self):
        return self.rgba("ExercisePicture")


def new_practice_page(language="fr-FR", size=None):
    tab = session.browser.new_tab(language=language, size=size)
    return PracticePage(tab, session.site)


# The bank's French names of the kinds.
KIND_TITLES = {
    "period": "Période et fréquence",
    "amplitude": "Tension crête à crête et valeur maximale",
    "offset": "Composante continue",
    "phase": "Déphasage",
    "duty": "Rapport cyclique",
    "noise": "Lectures sur un signal bruité",
    "ellipse": "Déphasage par l'ellipse en mode XY",
    "rms": "Valeur efficace d'une tension sinusoïdale",
    "rise": "Temps de montée",
    "trigger": "Niveau et front de déclenchement",
}

class WorksheetExercise:
    """One exercise of morvane-worksheet's question bank: the redraw command, its picture, the
    answers' values as the key writes them ("4", "ms") and, where a choice is asked beside a
    box, the box (from 1) and the right option (from 1: the leading channel, 1 for the rising
    slope)."""

    def __init__(self, questions, command, picture_rgb):
        self.values = []
        self.leading = None
        self.choice_box = None
        for question in questions:
            if question.get("type") == "multichoice":
                fractions = [a.get("fraction") for a in question.findall("answer")]
                self.leading = fractions.index("100") + 1
                self.choice_box = len(self.values)
            else:
                value = question.findtext("answer/text")
                self.values.append((value, question.findtext("units/unit/unit_name")))
        self.redraw = command[1 : command.index("--scale")]
        self.picture_rgb = picture_rgb


def worksheet_series(kinds, count, seed, folder):
    """The page's series as the worksheet's class set gives it: exercise i is variant i's
    exercise of kinds[(i - 1) mod len(kinds)]."""
    # The same build's, beside morvane-render's folder.
    worksheet = Path(session.renderer.program).parent.parent / "worksheet" / "morvane-worksheet"
    bank = Path(folder) / f"practice-{'-'.join(kinds)}-{count}-{seed}.xml"
    subprocess.run(
        [str(worksheet), "--kinds", ",".join(kinds), "--variants", str(count), "--seed", str(seed),
         "-o", str(bank)],
        check=True, capture_output=True,
    )
    # The bank holds a category a kind, its commands in the category's text, then a category a
    # reading, each with a question a variant named "<kind> — variante <i> — <reading>".
    width = len(str(count))
    questions, commands = {}, {}
    for question in ElementTree.parse(bank).getroot():
        if question.get("type") == "category":
            for paragraph in re.findall(r"Variante ([0-9]+) : <code>(.*?)</code>", question.findtext("info/text") or ""):
                commands[(question.findtext("category/text").split("/")[-1], int(paragraph[0]))] = paragraph[1].split(" ")
            continue
        title, variant, _ = question.findtext("name/text").split(" — ")
        questions.setdefault((title, variant), []).append(question)
    series = []
    for i in range(1, count + 1):
        title = KIND_TITLES[kinds[(i - 1) % len(kinds)]]
        asked = questions[(title, f"variante {i:0{width}d}")]
        file = asked[0].find("questiontext/file")
        with Image.open(io.BytesIO(base64.b64decode(file.text))) as png:
            picture = _own_size(png.convert("RGB"), png.size[0] // 541)
        series.append(WorksheetExercise(asked, commands[(title, i)], picture))
    return series


def _own_size(image, scale):
    """A picture enlarged `scale` times by repeating pixels, back at its own size."""
    width, height = image.size[0] // scale, image.size[1] // scale
    out = Image.new("RGB", (width, height))
    out.putdata([image.getpixel((x * scale, y * scale)) for y in range(height) for x in range(width)])
    return out.tobytes()


def render(options, name):
    """morvane-render's picture for `options` (which carry their own seed), as RGB bytes."""
    path = session.out_folder / f"{name}.expected.bmp"
    subprocess.run([session.renderer.program, *options, "-o", str(path)], check=True, capture_output=True)
    with Image.open(path) as image:
        return image.convert("RGB").tobytes()
