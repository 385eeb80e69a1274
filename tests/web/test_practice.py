# SPDX-License-Identifier: GPL-3.0-or-later
"""The practice page through its element ids: a seeded series is the worksheet's class set,
picture and answers alike; what a student types is read in every usual form; a wrong answer
brings a hint, a second one the worked answer; the score and the retry of the missed ones; the
link's kinds, length, seed and language; the keyboard alone; offline."""

import unittest
from pathlib import Path

import session
from accessibility import report, violations
from page import FAKE_SAVE_PICKER
from pictures import difference, rgb_of_rgba
from practice_page import PracticePage, new_practice_page, render, worksheet_series
from site_server import SiteServer


def another_prefix(value, unit):
    """The key's value written in the unit without a prefix, with a comma: "0,004 s" for "4 ms"."""
    prefixes = {"n": -9, "µ": -6, "m": -3, "k": 3, "M": 6}
    if unit in ("°", "%") or unit[0] not in prefixes:
        return f"{value.replace('.', ',')} {unit}".replace(" °", "°")
    exponent = prefixes[unit[0]]
    from decimal import Decimal

    scaled = format(Decimal(value).scaleb(exponent).normalize(), "f")
    return f"{scaled.replace('.', ',')} {unit[1:]}"


# The forms a right answer is typed in, taken in turn: comma, point with the unit, another
# prefix.
FORMS = [
    lambda value, unit: value.replace(".", ","),
    lambda value, unit: f"{value}{unit}",
    another_prefix,
]


class WorksheetSeries(unittest.TestCase):
    """A practice page beside the worksheet's series of the same KINDS, COUNT and SEED."""

    @classmethod
    def setUpClass(cls):
        cls.page = new_practice_page()
        cls.worksheet = worksheet_series(cls.KINDS, cls.COUNT, cls.SEED, session.out_folder)

    @classmethod
    def tearDownClass(cls):
        cls.page.tab.close()


class SeededSeriesTest(WorksheetSeries):
    KINDS = ["period", "phase"]
    COUNT = 4
    SEED = 42

    def test_a_seeded_series_is_the_worksheets_answered_right_in_every_form(self):
        page = self.page
        page.open_practice(f"kinds={','.join(self.KINDS)}&n={self.COUNT}&seed={self.SEED}")
        form = 0
        for i, expected in enumerate(self.worksheet, start=1):
            with self.subTest(exercise=i):
                self.assertTrue(page.text("ExerciseTitle").startswith(f"Exercice {i} sur {self.COUNT} : "))
                canvas = rgb_of_rgba(page.picture_rgba())
                name = f"practice-{i}"
                problem = difference(render(expected.redraw, name), canvas, name, session.out_folder)
                self.assertIsNone(problem, f"against morvane-render {' '.join(expected.redraw)}")
                problem = difference(expected.picture_rgb, canvas, f"{name}-bank", session.out_folder)
                self.assertIsNone(problem, "against the worksheet's picture")

                self.assertEqual([unit for _, _, unit in page.boxes()], [unit for _, unit in expected.values])
                typed = []
                for value, unit in expected.values:
                    typed.append(FORMS[form % len(FORMS)](value, unit))
                    form += 1
                leads = {2: expected.leading} if expected.leading else {}
                page.answer(typed, leads)
                statuses = page.statuses()
                self.assertTrue(all(s.startswith("✓ Juste") for s in statuses), f"{typed}: {statuses}")
                self.assertEqual(page.text("Feedback"), "Tout est juste. Passez à l'exercice suivant.")
                page.click("NextButton")
        self.assertTrue(page.shown("Score"))
        self.assertEqual(page.text("ScoreText"),
                         f"Score : {self.COUNT} exercices réussis sur {self.COUNT} : {self.COUNT} du premier coup, 0 après un indice.")
        self.assertTrue(page.tab.evaluate('document.getElementById("RetryButton").hidden'))

    def test_a_level_below_ground_is_right_with_the_typeset_minus_sign(self):
        # Seed 1's second offset exercise has its level below ground, as the key writes it
        # with U+2212; a student who copies that sign is read as one who types "-".
        page = self.page
        series = worksheet_series(["offset"], 2, 1, session.out_folder)
        page.open_practice("kinds=offset&n=2&seed=1")
        page.click("NextButton")
        typed = [value.replace("-", "\u2212") for value, _ in series[1].values]
        self.assertTrue(any(t.startswith("\u2212") for t in typed), typed)
        page.answer(typed)
        self.assertTrue(all(s.startswith("✓ Juste") for s in page.statuses()), f"{typed}: {page.statuses()}")

    def test_wrong_then_hint_then_right_and_wrong_twice_then_the_worked_answer(self):
        page = self.page
        page.open_practice(f"kinds={','.join(self.KINDS)}&n={self.COUNT}&seed={self.SEED}")
        first = self.worksheet[0]
        (period, unit), (frequency, _) = first.values
        wrong = str(float(period) * 3)

        page.answer(["abc", frequency.replace(".", ",")])
        status = page.statuses()[0]
        self.assertTrue(status.startswith("⚠ « abc » n'est pas une valeur"), status)

        page.answer([wrong, None])
        status, right = page.statuses()
        self.assertTrue(status.startswith("✗ Faux. Indice : Comptez les divisions horizontales"), status)
        self.assertIn("/div.", status)
        self.assertNotIn(period.replace(".", ","), status.split("div.")[-1])
        self.assertEqual(right, "✓ Juste.")
        self.assertEqual(page.text("Feedback"), "1 réponse juste sur 2.")
        self.assertEqual(page.tab.evaluate('document.getElementById("Answer1").getAttribute("aria-invalid")'), "true")

        page.answer([period, None])
        self.assertEqual(page.statuses(), ["✓ Juste.", "✓ Juste."])
        page.click("NextButton")

        second = self.worksheet[1]
        page.answer(["999", "999", "999"], {2: 1})
        page.answer(["998", "998", "998"], {})
        statuses = page.statuses()
        for status in statuses:
            self.assertTrue(status.startswith("✗ Faux. "), status)
            self.assertIn("Réponse : ", status)
        self.assertRegex(statuses[0], r"T = [0-9,]+ div × .+/div = ")
        self.assertTrue(page.tab.evaluate('document.getElementById("Answer1").readOnly'))
        self.assertTrue(page.text("Feedback").endswith("Exercice terminé : lisez les réponses, puis passez à la suite."))
        picture = page.picture_rgba()
        page.click("NextButton")
        for _ in range(self.COUNT - 2):
            page.click("NextButton")
        # Right at the second try: after a hint, not at once.
        self.assertEqual(page.text("ScoreText"),
                         f"Score : 1 exercice réussi sur {self.COUNT} : 0 du premier coup, 1 après un indice.")
        missed = page.tab.evaluate("[...document.querySelectorAll('#MissedList li')].map(l => l.textContent)")
        self.assertEqual(missed[0], "Exercices manqués :")
        self.assertTrue(missed[1].startswith(f"Exercice 2 sur {self.COUNT} : Déphasage"), missed)
        self.assertEqual(len(missed), self.COUNT)

        page.click("RetryButton")
        self.assertTrue(page.text("ExerciseTitle").startswith(f"Exercice 1 sur {self.COUNT - 1} : Déphasage"))
        self.assertEqual(page.picture_rgba(), picture)
        self.assertEqual(page.statuses(), ["", "", ""])

    def test_a_wrong_time_shift_says_which_part_is_wrong(self):
        page = self.page
        phase = self.worksheet[1]
        shift = phase.values[1][0]
        other = 3 - phase.leading
        for typed, channel, said in [
            (shift, other, "La voie en avance n'est pas la bonne ; le décalage Δt est juste."),
            ("999", phase.leading, "Le décalage Δt est faux ; la voie en avance est la bonne."),
        ]:
            with self.subTest(typed=typed, channel=channel):
                page.open_practice(f"kinds={','.join(self.KINDS)}&n={self.COUNT}&seed={self.SEED}")
                page.click("NextButton")
                page.answer([None, typed, None], {2: channel})
                self.assertTrue(page.statuses()[1].startswith(f"✗ Faux. {said} Indice : "), page.statuses()[1])

    def test_the_keyboard_alone_goes_from_the_first_box_to_next(self):
        page = self.page
        page.open_practice(f"kinds=period&n=2&seed={self.SEED}")
        period, frequency = [value for value, _ in worksheet_series(["period"], 2, self.SEED, session.out_folder)[0].values]
        self.assertEqual(page.tab.evaluate("document.activeElement.id"), "ExerciseTitle")
        page.tab.key("Tab")
        self.assertEqual(page.tab.evaluate("document.activeElement.id"), "Answer1")
        page.tab.insert_text(period)
        page.tab.key("Tab")
        self.assertEqual(page.tab.evaluate("document.activeElement.id"), "Answer2")
        page.tab.insert_text(frequency)
        page.tab.key("Enter")
        self.assertEqual(page.statuses(), ["✓ Juste.", "✓ Juste."])
        page.tab.key("Tab")
        self.assertEqual(page.tab.evaluate("document.activeElement.id"), "CheckButton")
        page.tab.key("Tab")
        self.assertEqual(page.tab.evaluate("document.activeElement.id"), "NextButton")
        page.tab.key("Enter")
        self.assertEqual(page.text("ExerciseTitle"), "Exercice 2 sur 2 : Période et fréquence")
        self.assertEqual(page.tab.evaluate("document.activeElement.id"), "ExerciseTitle")


class NamedKindsSeriesTest(WorksheetSeries):
    """The kinds a series draws only when named: the XY ellipse, the RMS value, the rise time
    and the trigger, whose slope is a choice beside its level as the leading channel is."""

    KINDS = ["ellipse", "rms", "rise", "trigger"]
    COUNT = 8
    SEED = 42

    def open(self, exercise=1):
        self.page.open_practice(f"kinds={','.join(self.KINDS)}&n={self.COUNT}&seed={self.SEED}")
        for _ in range(exercise - 1):
            self.page.click("NextButton")

    def test_the_series_is_the_worksheets_answered_right(self):
        page = self.page
        self.open()
        for i, expected in enumerate(self.worksheet, start=1):
            with self.subTest(exercise=i):
                canvas = rgb_of_rgba(page.picture_rgba())
                name = f"practice-named-{i}"
                problem = difference(expected.picture_rgb, canvas, f"{name}-bank", session.out_folder)
                self.assertIsNone(problem, "against the worksheet's picture")
                problem = difference(render(expected.redraw, name), canvas, name, session.out_folder)
                self.assertIsNone(problem, f"against morvane-render {' '.join(expected.redraw)}")
                self.assertEqual([unit for _, _, unit in page.boxes()], [unit for _, unit in expected.values])
                if self.KINDS[(i - 1) % 4] == "trigger":
                    words = page.tab.evaluate(
                        "[...document.querySelectorAll('#Questions fieldset legend, #Questions fieldset label')]"
                        ".map(e => e.textContent)")
                    self.assertEqual(words, ["Front de déclenchement", "Front montant", "Front descendant"])
                typed = [FORMS[box % len(FORMS)](value, unit) for box, (value, unit) in enumerate(expected.values)]
                leads = {expected.choice_box: expected.leading} if expected.leading else {}
                page.answer(typed, leads)
                statuses = page.statuses()
                self.assertTrue(all(s.startswith("✓ Juste") for s in statuses), f"{typed}: {statuses}")
                page.click("NextButton")
        self.assertEqual(page.text("ScoreText"),
                         f"Score : {self.COUNT} exercices réussis sur {self.COUNT} : {self.COUNT} du premier coup, 0 après un indice.")

    def test_a_wrong_trigger_says_which_part_is_wrong(self):
        trigger = self.worksheet[3]
        self.assertEqual(trigger.choice_box, 1)
        level = trigger.values[0][0]
        other = 3 - trigger.leading
        for typed, slope, verdict, said in [
            (level, None, "⚠ ", "Choisissez aussi le front."),
            (level, other, "✗ Faux. ", "Le front n'est pas le bon ; le niveau de déclenchement est juste."),
            ("999", trigger.leading, "✗ Faux. ", "Le niveau de déclenchement est faux ; le front est le bon."),
            ("999", other, "✗ Faux. ", "Le niveau de déclenchement et le front sont faux tous les deux."),
        ]:
            with self.subTest(typed=typed, slope=slope):
                self.open(4)
                self.page.answer([typed], {1: slope} if slope else {})
                status = self.page.statuses()[0]
                self.assertTrue(status.startswith(verdict + said), status)
                if verdict != "⚠ ":
                    self.assertIn("Indice : Comptez les divisions verticales", status)
        # Both right at the second try: the worked answer is not needed.
        self.page.answer([level], {1: trigger.leading})
        self.assertEqual(self.page.statuses(), ["✓ Juste."])

    def test_wrong_readings_of_the_other_kinds_bring_their_hints_then_their_worked_answers(self):
        page = self.page
        for exercise, symbol in [(1, "φ = arcsin(b/a)"), (2, "Ueff = Umax/√2"), (3, "tm = ")]:
            with self.subTest(exercise=exercise):
                self.open(exercise)
                boxes = len(self.worksheet[exercise - 1].values)
                page.answer(["999"] * boxes)
                self.assertTrue(all(s.startswith("✗ Faux. Indice : ") for s in page.statuses()), page.statuses())
                page.answer(["998"] * boxes)
                statuses = page.statuses()
                self.assertTrue(all("Réponse : " in s for s in statuses), statuses)
                self.assertIn(symbol, statuses[-1])

    def test_the_chooser_offers_them_unticked(self):
        page = self.page
        page.open_practice("lang=en")
        ticked = "(id) => document.getElementById(id).checked"
        for kind in self.KINDS:
            self.assertTrue(page.shown(f"Kind-{kind}"), kind)
            self.assertFalse(page.tab.evaluate(f"({ticked})('Kind-{kind}')"), kind)
        self.assertTrue(page.tab.evaluate(f"({ticked})('Kind-period')"))
        # A level ticks its own kinds, and none leaves the named ones out again.
        page.tab.evaluate("""(() => { const c = document.getElementById("LevelChoice");
            c.value = "seconde"; c.dispatchEvent(new Event("change")); })()""")
        self.assertFalse(page.tab.evaluate(f"({ticked})('Kind-trigger')"))
        page.tab.evaluate("""(() => { const c = document.getElementById("LevelChoice");
            c.value = ""; c.dispatchEvent(new Event("change")); })()""")
        self.assertFalse(page.tab.evaluate(f"({ticked})('Kind-ellipse')"))
        for kind in ["period", "amplitude", "offset", "phase", "duty", "noise", "trigger"]:
            page.click(f"Kind-{kind}")
        page.type("SeriesLength", "2")
        page.click("StartButton")
        self.assertEqual(page.text("ExerciseTitle"), "Exercise 1 of 2: Trigger level and slope")

    def test_screenshots_of_the_ellipse_and_the_trigger(self):
        for exercise, name in [(1, "ellipse"), (4, "trigger")]:
            self.open(exercise)
            self.page.tab.screenshot(str(session.out_folder / f"practice-{name}.png"))


class LinkTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = new_practice_page(language="en-GB")

    @classmethod
    def tearDownClass(cls):
        cls.page.tab.close()

    def test_the_link_gives_kinds_length_seed_and_language(self):
        page = self.page
        page.open_practice("kinds=duty&n=3&seed=7&lang=en")
        self.assertEqual(page.tab.evaluate("document.documentElement.lang"), "en")
        self.assertEqual(page.text("ExerciseTitle"), "Exercise 1 of 3: Duty cycle")
        self.assertEqual(page.text("CheckButton"), "Check")
        self.assertEqual(page.text("NextButton"), "Next")
        self.assertEqual([label for _, label, _ in page.boxes()], ["T =", "τ =", "α ="])
        legends = page.text("Legends")
        self.assertIn("Channel 1: ", legends)
        self.assertIn("Time base: ", legends)
        self.assertEqual(
            page.tab.evaluate('document.getElementById("ExercisePicture").getAttribute("aria-label")'),
            "Oscillogram: the trace of channel 1 on a screen of 10 by 8 divisions.",
        )
        english = page.picture_rgba()
        page.type("Answer1", "1")
        page.click("LanguageButton")
        self.assertEqual(page.text("ExerciseTitle"), "Exercice 1 sur 3 : Rapport cyclique")
        self.assertEqual(page.value("Answer1"), "1")
        self.assertEqual(page.picture_rgba(), english)
        self.assertIn("lang=fr", page.tab.evaluate("location.search"))

    def test_the_same_seed_gives_the_same_series_and_another_seed_another(self):
        page = self.page
        pictures = []
        for query in ["kinds=noise&n=2&seed=5", "kinds=noise&n=2&seed=5", "kinds=noise&n=2&seed=6"]:
            page.open_practice(query)
            pictures.append(page.picture_rgba())
        self.assertEqual(pictures[0], pictures[1])
        self.assertNotEqual(pictures[0], pictures[2])

    def test_a_bad_link_says_why_and_offers_the_choice(self):
        page = self.page
        for query, said in [
            ("kinds=period,foo", "kinds=period,foo: unknown kind of exercise “foo”; the kinds: period, "
             "amplitude, offset, phase, duty, noise, ellipse, rms, rise, trigger."),
            ("kinds=period&n=0", "n=0: expected a whole number from 1 to 45."),
            ("kinds=period&seed=x1", "seed=x1: the seed must be a whole number."),
            ("kinds=phase,period&n=48", "n=48: “period” gives only 45 exercises with different answers; ask "
             "for 45 or fewer, or leave “period” out of the kinds."),
        ]:
            with self.subTest(query=query):
                page.open_practice(query + "&lang=en")
                self.assertTrue(page.text("PageMessage").startswith(said), page.text("PageMessage"))
                self.assertTrue(page.shown("Chooser"))
                self.assertFalse(page.shown("ExerciseArea"))

    def test_the_chooser_starts_the_kinds_and_length_picked(self):
        page = self.page
        page.open_practice("lang=en")
        self.assertTrue(page.shown("Chooser"))
        self.assertEqual(page.value("SeriesLength"), "10")
        # The teacher's commands are the key's, not the students'.
        self.assertNotIn("morvane-", page.text("SeriesRule"))
        # The field offers what the kinds ticked give: no more than the period's 45 with it.
        limits = '["min", "max"].map((name) => document.getElementById("SeriesLength")[name])'
        self.assertEqual(page.tab.evaluate(limits), ["1", "45"])
        for kind in ["period", "amplitude", "offset", "duty", "noise"]:
            page.click(f"Kind-{kind}")
        self.assertEqual(page.tab.evaluate(limits), ["1", "50"])
        page.type("SeriesLength", "3")
        page.click("StartButton")
        self.assertEqual(page.text("ExerciseTitle"), "Exercise 1 of 3: Phase shift")

    def test_a_teachers_level_stays_with_the_series_and_its_chooser(self):
        page = self.page
        page.open_practice("level=seconde&tolerance=0.5&n=2&seed=3&lang=en")
        self.assertEqual(page.text("ExerciseTitle"), "Exercise 1 of 2: Period and frequency")
        self.assertRegex(page.text("Legends"), r"Channel 1: \d+ V/div.*Time base: \d+ ms/div")
        picture = page.picture_rgba()
        page.click("LanguageButton")
        self.assertEqual(page.text("ExerciseTitle"), "Exercice 1 sur 2 : Période et fréquence")
        self.assertEqual(page.picture_rgba(), picture)
        # A kind the level leaves out: the chooser, set to the level, its kinds and its limits.
        page.open_practice("level=2de&kinds=phase&lang=en")
        self.assertTrue(
            page.text("PageMessage").startswith(
                "kinds=phase: “phase” is not offered in grade 10; it is from grade 11 on."
            ),
            page.text("PageMessage"),
        )
        ticked = '[...document.querySelectorAll("#KindsBox input:checked")].map((box) => box.value)'
        limits = '["min", "max"].map((name) => document.getElementById("SeriesLength")[name])'
        self.assertEqual(page.value("LevelChoice"), "seconde")
        self.assertEqual(page.tab.evaluate(ticked), ["period", "amplitude", "offset"])
        self.assertEqual(page.tab.evaluate(limits), ["1", "10"])
        page.type("SeriesLength", "4")
        page.click("StartButton")
        self.assertEqual(page.text("ExerciseTitle"), "Exercise 1 of 4: Period and frequency")
        self.assertRegex(page.text("Legends"), r"Time base: \d+ ms/div")

    def test_the_chooser_offers_the_levels(self):
        page = self.page
        page.open_practice("lang=en")
        options = '[...document.getElementById("LevelChoice").options].map((o) => [o.value, o.text])'
        self.assertEqual(
            page.tab.evaluate(options),
            [["", "Every kind, no level"], ["seconde", "Grade 10"], ["premiere", "Grade 11"],
             ["terminale", "Grade 12"], ["bts", "BTS"]],
        )
        ticked = '[...document.querySelectorAll("#KindsBox input:checked")].map((box) => box.value)'
        pick = ('(level) => { const choice = document.getElementById("LevelChoice"); '
                'choice.value = level; choice.dispatchEvent(new Event("change")); }')
        page.tab.evaluate(f"({pick})('premiere')")
        self.assertEqual(page.tab.evaluate(ticked), ["period", "amplitude", "offset", "phase"])
        page.click("LanguageButton")
        self.assertEqual(page.value("LevelChoice"), "premiere")
        self.assertEqual(page.text("LevelLabel"), "Niveau")
        page.type("SeriesLength", "2")
        page.click("StartButton")
        self.assertEqual(page.text("ExerciseTitle"), "Exercice 1 sur 2 : Période et fréquence")
        page.open_practice("lang=en")
        page.tab.evaluate(f"({pick})('')")
        self.assertEqual(len(page.tab.evaluate(ticked)), 6)


class WindowLinkTest(unittest.TestCase):
    def test_the_windows_page_links_here_in_its_language(self):
        page = session.new_page()
        try:
            page.open(f"seed={session.SEED}")
            link = 'document.getElementById("PracticeLink")'
            self.assertEqual(page.tab.evaluate(f"{link}.getAttribute('href')"), "practice.html")
            page.menu("English1")
            page.idle()
            self.assertEqual(page.tab.evaluate(f"{link}.getAttribute('href')"), "practice.html?lang=en")
            self.assertEqual(page.tab.evaluate(f"{link}.textContent"), "Practise reading oscillograms")
            page.tab.browser.connection.drop_events(page.tab.session)
            page.click("PracticeLink")
            practice = PracticePage(page.tab, session.site)
            page.tab.browser.connection.take_event("Page.loadEventFired", session=page.tab.session)
            practice.wait_started()
            self.assertEqual(practice.text("ChooserTitle"), "Choose the exercises")
            self.assertEqual(page.tab.evaluate('document.getElementById("WindowLink").getAttribute("href")'),
                             "./?lang=en")
        finally:
            page.tab.close()


class CursorsTest(unittest.TestCase):
    """The cursors would give the answers away: only a teacher's link asks for them."""

    @classmethod
    def setUpClass(cls):
        cls.page = new_practice_page()

    @classmethod
    def tearDownClass(cls):
        cls.page.tab.close()

    def cursors_shown(self):
        return self.page.tab.evaluate(
            """(() => {
              const lines = document.getElementById("CursorLines");
              const readout = document.getElementById("CursorReadout");
              return [!!lines && !lines.hidden, readout && !readout.hidden ? readout.textContent : null];
            })()"""
        )

    def test_no_cursors_unless_the_link_asks(self):
        page = self.page
        page.open_practice("kinds=period&n=2&seed=42")
        page.tab.evaluate(
            'document.getElementById("ExercisePicture").dispatchEvent(new MouseEvent("contextmenu", {bubbles: true, clientX: 50, clientY: 50}))'
        )
        self.assertEqual(self.cursors_shown(), [False, None])
        self.assertIsNone(page.tab.evaluate('document.getElementById("PictureMenu")'))

    def test_a_teachers_link_shows_them_over_each_exercise(self):
        page = self.page
        page.open_practice("kinds=period&n=2&seed=42&cursors=1")
        page.idle()
        lines, readout = self.cursors_shown()
        self.assertTrue(lines)
        self.assertIn("Δt = ", readout)
        self.assertIn("Voie 1", readout)
        # The arrow keys move them from the picture, which the keyboard reaches.
        page.tab.evaluate('document.getElementById("ExercisePicture").focus()')
        page.tab.call("Input.dispatchKeyEvent", type="keyDown", key="ArrowRight", code="ArrowRight", windowsVirtualKeyCode=39)
        page.tab.call("Input.dispatchKeyEvent", type="keyUp", key="ArrowRight", code="ArrowRight", windowsVirtualKeyCode=39)
        page.idle()
        self.assertNotEqual(self.cursors_shown()[1], readout)
        page.click("NextButton")
        page.idle()
        self.assertTrue(self.cursors_shown()[0])


class PhoneTest(unittest.TestCase):
    """Designed for a phone held upright first: every control on the screen's width and big
    enough for a finger, upright, sideways and upright at 200 % zoom (half the CSS pixels), on
    the chooser, an exercise and the score."""

    OUTSIDE_OR_SMALL = """
    [...document.querySelectorAll("a, button, input, canvas, select")]
      .filter(e => !e.closest("[hidden]"))
      .map(e => [e.id || e.textContent, e.getBoundingClientRect()])
      .filter(([, r]) => r.left < 0 || r.right > document.documentElement.clientWidth || r.width < 24 || r.height < 24)
      .map(([name, r]) => `${name}: ${Math.round(r.left)}..${Math.round(r.right)} x ${Math.round(r.height)}`)
    """

    def test_every_control_is_on_the_screen_and_big_enough(self):
        for size in [(390, 844), (844, 390), (195, 422)]:
            page = new_practice_page(size=size)
            try:
                for query, then in [("lang=en", None), ("kinds=phase&n=1&seed=42", None),
                                    ("kinds=phase&n=1&seed=42", "NextButton")]:
                    with self.subTest(size=size, query=query, then=then):
                        page.open_practice(query)
                        if then:
                            page.click(then)
                        self.assertEqual(page.tab.evaluate(self.OUTSIDE_OR_SMALL), [])
                        self.assertLessEqual(
                            page.tab.evaluate("document.documentElement.scrollWidth"), size[0]
                        )
            finally:
                page.tab.close()


class PracticeAccessibilityTest(unittest.TestCase):
    """axe-core finds no WCAG 2.1 A or AA violation on the chooser, an exercise answered wrong
    (statuses and hint shown), the phase exercise's channel choice, the cursors a teacher's link
    shows, and the score; in French and English, on a phone and a laptop."""

    def test_every_state_passes_axe(self):
        for size, language in [((390, 844), "fr-FR"), ((1366, 768), "en-US")]:
            page = new_practice_page(language=language, size=size)
            lang = "" if language == "fr-FR" else "&lang=en"
            try:
                for query, answers, then in [
                    (lang.lstrip("&"), None, None),
                    ("kinds=phase,period&n=2&seed=42" + lang, ["1", "2", "3"], None),
                    ("kinds=period&n=1&seed=42&cursors=1" + lang, None, None),
                    ("kinds=period&n=1&seed=42" + lang, None, "NextButton"),
                ]:
                    with self.subTest(size=size, query=query, then=then):
                        page.open_practice(query)
                        if answers:
                            page.answer(answers, {2: 1})
                        if then:
                            page.click(then)
                        found = violations(page.tab)
                        self.assertEqual(found, [], "axe-core:\n" + report(found))
            finally:
                page.tab.close()


def catalogue_languages():
    """The language table's rows as (code, direction), read from the repository's po/."""
    table = Path(__file__).resolve().parents[2] / "po" / "languages.tsv"
    rows = [line.rstrip("\n").split("\t") for line in table.read_text(encoding="utf-8").splitlines()
            if line and not line.startswith("#")]
    return [(row[0], row[3]) for row in rows]


class PracticeEveryLanguageTest(unittest.TestCase):
    """Every catalogue's language: its words, its direction, and no axe-core violation on an
    exercise answered wrong."""

    def test_each_language_of_the_table_speaks_and_passes_axe(self):
        page = new_practice_page(size=(1366, 768))
        try:
            titles = {}
            for code, direction in catalogue_languages():
                with self.subTest(language=code):
                    page.open_practice(f"kinds=phase,period&n=2&seed=42&lang={code}")
                    root = "document.documentElement"
                    self.assertEqual(page.tab.evaluate(f"{root}.lang"), code)
                    self.assertEqual(page.tab.evaluate(f"{root}.dir"), direction)
                    titles[code] = page.text("ExerciseTitle")
                    page.answer(["1", "2", "3"], {2: 1})
                    found = violations(page.tab)
                    self.assertEqual(found, [], "axe-core:\n" + report(found))
            # Each language its own title, none of them left in another's words.
            self.assertEqual(len(set(titles.values())), len(titles), titles)
            # The switch goes between the link's language and French, both ways.
            page.open_practice("kinds=period&n=1&seed=42&lang=uk")
            self.assertEqual(page.text("LanguageButton"), "Français")
            page.click("LanguageButton")
            self.assertEqual(page.tab.evaluate("document.documentElement.lang"), "fr")
            self.assertEqual(page.text("LanguageButton"), "Українська")
            page.click("LanguageButton")
            self.assertEqual(page.tab.evaluate("document.documentElement.lang"), "uk")
        finally:
            page.tab.close()


class PracticeOfflineTest(unittest.TestCase):
    def test_the_practice_page_reloads_offline(self):
        server = SiteServer(session.site_folder)
        tab = session.browser.new_tab(before_load=[FAKE_SAVE_PICKER], language="fr-FR")
        page = PracticePage(tab, server)
        try:
            page.open_practice("kinds=period&n=2&seed=3")
            state = page.service_worker_state()
            self.assertEqual(state, "controlled")
            online = page.picture_rgba()
            server.stop()
            tab.set_offline(True)
            tab.reload()
            tab.browser.connection.take_event("Page.loadEventFired", session=tab.session)
            page.wait_started()
            self.assertEqual(page.picture_rgba(), online)
            self.assertEqual(page.text("ExerciseTitle"), "Exercice 1 sur 2 : Période et fréquence")
        finally:
            tab.close()
            server.stop()


if __name__ == "__main__":
    unittest.main()
