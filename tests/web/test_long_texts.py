# SPDX-License-Identifier: GPL-3.0-or-later
"""Links and answers far longer than any the pages write, as a hostile link or a paste brings
them: each page says so in one sentence and goes on as without them, its module untouched. And
should the module ever stop part way through a call, the page says so in its own language and
starts afresh."""

import unittest

import session
from accessibility import report, violations
from page import FAKE_SAVE_PICKER
from pictures import difference, rgb_of_rgba
from practice_page import PracticePage

# Past the 1.3 M characters at which the module's stack once overflowed into its data.
HOSTILE = 1_400_000
LIMIT = 4000

WINDOW_REFUSAL = (
    f"Ce lien a plus de {LIMIT} caractères, bien plus qu'un lien de Morvane : il n'est pas lu. "
    "La page s'ouvre avec les réglages de départ."
)
PRACTICE_REFUSAL = (
    f"Ce lien a plus de {LIMIT} caractères, bien plus qu'un lien de Morvane : il n'est pas lu. "
    "Choisissez les exercices."
)
ANSWER_REFUSAL = (
    f"⚠ Cette réponse a plus de {LIMIT} caractères : elle n'est pas vérifiée et ne compte pas "
    "comme un essai. Écrivez la valeur lue."
)

# The noise clock frozen at the tests' seed, so that a page started without a link draws
# morvane-render's picture.
FROZEN_CLOCK = f"Date.now = () => {session.SEED * 1000 + 500};"

# The module's page-facing calls made to fail on demand (window.breakModule = true): the view's
# setText and the practice page's showPicture throw, inside the module's call, as a fault of the
# module would stop it part way through.
BREAKABLE_MODULE = r"""
Object.defineProperty(window, "createMorvane", {
  configurable: true,
  set(create) { window.realCreateMorvane = create; },
  get() {
    return (options) => {
      const failing = (method) => (...args) => {
        if (window.breakModule) throw new Error("broken on purpose");
        return method(...args);
      };
      const wrapped = { ...options };
      if (options.view) wrapped.view = { ...options.view, setText: failing(options.view.setText) };
      if (options.practice) wrapped.practice = { showPicture: failing(options.practice.showPicture) };
      return window.realCreateMorvane(wrapped);
    };
  },
});
"""


def taken_by_the_worker(page, open_page):
    """Opens the page (`open_page()`) until its service worker serves it, as it serves a
    returning visitor: from its copy, whatever the query, which no server need see."""
    open_page()
    if page.service_worker_state() == "not controlled":
        open_page()  # a worker that does not claim open pages takes the next load
    state = page.service_worker_state()
    if state != "controlled":
        raise AssertionError(f"the page's service worker does not take the page: {state}")


def assert_same_picture(test, expected, rgba, name):
    problem = difference(expected, rgb_of_rgba(rgba), name, session.out_folder)
    if problem:
        test.fail(f"{name}:\n{problem}")


class LongLinkTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = session.new_page(before_load=(FAKE_SAVE_PICKER, FROZEN_CLOCK))
        taken_by_the_worker(cls.page, lambda: cls.page.open(f"seed={session.SEED}"))

    @classmethod
    def tearDownClass(cls):
        cls.page.tab.close()

    def test_a_link_past_the_limit_is_refused_in_one_sentence_and_the_page_starts_as_usual(self):
        # The longest link the page reads goes to the module, which names its bad word.
        for length, box in [
            (LIMIT, "Ce lien ne peut pas s'ouvrir tel quel :"),
            (LIMIT + 1, WINDOW_REFUSAL),
            (HOSTILE, WINDOW_REFUSAL),
        ]:
            with self.subTest(length=length):
                query = "ch1=f=" + "1" * (length - len("ch1=f="))
                self.page.open(query, wait_idle=False)
                messages = self.page.messages()
                self.assertEqual(len(messages), 1, messages)
                self.assertEqual(messages[0][0], "Morvane")
                self.assertTrue(messages[0][1].startswith(box), messages[0][1][:200])
                self.assertEqual(self.page.value("EditFrequence"), "200")
                self.assertTrue(self.page.link().endswith(f"&seed={session.SEED}"))
                assert_same_picture(self, session.renderer.rgb("start-up", []), self.page.rgba(), "start-up")
                # The page goes on: the next click draws what it should, without a box.
                self.assertEqual(self.page.do([("click", "ButtonBasedetempsPlus")]), [])
                expected = session.renderer.rgb("time-base-up", ["--timebase", "2ms"])
                assert_same_picture(self, expected, self.page.rgba(), "time base up")


class PracticeLongTextTest(unittest.TestCase):
    LINK = "kinds=period,phase&n=2&seed=42"

    @classmethod
    def setUpClass(cls):
        cls.page = PracticePage(session.browser.new_tab(language="fr-FR"), session.site)
        taken_by_the_worker(cls.page, lambda: cls.page.open_practice(cls.LINK))
        # A fresh run's second exercise.
        cls.page.click("NextButton")
        cls.second = (cls.page.text("ExerciseTitle"), cls.page.picture_rgba())

    @classmethod
    def tearDownClass(cls):
        cls.page.tab.close()

    def test_a_long_answer_is_refused_without_using_the_try_and_the_next_exercise_is_right(self):
        page = self.page
        page.open_practice(self.LINK)
        page.click("Answer1")
        page.tab.insert_text("1" * HOSTILE)
        page.click("CheckButton")
        self.assertEqual(page.statuses()[0], ANSWER_REFUSAL)
        self.assertEqual(page.tab.evaluate('document.getElementById("Answer1").readOnly'), False)
        page.answer(["999", None])
        self.assertTrue(page.statuses()[0].startswith("✗ Faux. Indice : Comptez"), page.statuses()[0])
        page.click("NextButton")
        self.assertEqual((page.text("ExerciseTitle"), page.picture_rgba()), self.second)

    def test_a_link_past_the_limit_is_refused_in_one_sentence_over_the_chooser(self):
        page = self.page
        page.open_practice(self.LINK + "&x=" + "1" * HOSTILE)
        self.assertEqual(page.text("PageMessage"), PRACTICE_REFUSAL)
        self.assertTrue(page.shown("Chooser"))
        page.click("StartButton")
        self.assertTrue(page.text("ExerciseTitle").startswith("Exercice 1 sur 10 : "))
        self.assertFalse(page.shown("PageMessage"))


class ModuleStoppedTest(unittest.TestCase):
    def test_the_window_page_says_so_in_its_language_and_starts_afresh(self):
        for query, box in [
            (f"seed={session.SEED}",
             "Morvane s'est arrêté sur une erreur interne et ne peut pas continuer : la page va se recharger."),
            (f"seed={session.SEED}&lang=en", "Morvane stopped on an internal error and cannot go on: the page will reload."),
        ]:
            with self.subTest(query=query):
                page = session.new_page(before_load=(FAKE_SAVE_PICKER, BREAKABLE_MODULE))
                try:
                    page.open(query)
                    page.tab.evaluate("window.breakModule = true")
                    page.click("ButtonGainPlus")
                    self.assertEqual(page.next_message(), ("Morvane", box))
                    # A second click waits behind the same box, which then reloads the page.
                    page.click("ButtonGainPlus")
                    connection = page.tab.browser.connection
                    connection.drop_events(page.tab.session)
                    page.click("MessageBoxOK")
                    connection.take_event("Page.loadEventFired", session=page.tab.session)
                    page.wait_ready()
                    self.assertEqual(page.messages(), [])
                    assert_same_picture(self, session.renderer.rgb("start-up", []), page.rgba(), "reloaded")
                    self.assertEqual(page.do([("click", "ButtonBasedetempsPlus")]), [])
                    expected = session.renderer.rgb("time-base-up", ["--timebase", "2ms"])
                    assert_same_picture(self, expected, page.rgba(), "time base up after the reload")
                finally:
                    page.tab.close()

    def test_the_practice_page_says_so_and_offers_a_reload(self):
        link = "kinds=period,phase&n=2&seed=42"
        tab = session.browser.new_tab(before_load=(BREAKABLE_MODULE,), language="fr-FR")
        page = PracticePage(tab, session.site)
        try:
            page.open_practice(link)
            first = (page.text("ExerciseTitle"), page.picture_rgba())
            tab.evaluate("window.breakModule = true")
            page.click("NextButton")
            self.assertEqual(
                page.text("PageMessage"),
                "La page s'est arrêtée sur une erreur interne et ne peut pas continuer. Recharger la page",
            )
            for section in ["Chooser", "ExerciseArea", "Score"]:
                self.assertFalse(page.shown(section), section)
            found = violations(tab)
            self.assertEqual(found, [], "axe-core:\n" + report(found))
            connection = tab.browser.connection
            connection.drop_events(tab.session)
            page.click("ReloadButton")
            connection.take_event("Page.loadEventFired", session=tab.session)
            page.wait_started()
            self.assertEqual((page.text("ExerciseTitle"), page.picture_rgba()), first)
        finally:
            tab.close()


if __name__ == "__main__":
    unittest.main()
