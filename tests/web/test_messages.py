# SPDX-License-Identifier: GPL-3.0-or-later
"""The redraw's message boxes on the page: captions, texts and order, the fields put back,
the picture drawn after them, and the box holding the page until it is dismissed."""

import unittest

import session
from pictures import rgb_of_rgba

SEED_QUERY = f"seed={session.SEED}"

FIELDS = [
    "EditFrequence", "EditVpp", "EditOffset", "EditDutyCycle", "EditNiveauBruit", "EditDecalageVertical",
    "EditPhase",
]
START_UP_FIELDS = dict(zip(FIELDS, ["200", "4", "0", "50", "0,02", "0", "0"]))

FREQUENCY = ("Erreur 01", "La fréquence doit être positive !")
AMPLITUDE = ("Erreur 02", "L'amplitude doit être positive !")
DUTY_CYCLE = ("Erreur 03", "Le rapport cyclique doit être compris entre 0 et 100 % !")
NOISE = ("Erreur 04", "La valeur efficace du bruit doit être positive !")
PHASE = ("Erreur 05", "La phase doit être comprise entre -360° et +360° !")
NOT_A_NUMBER = ("Erreur 06", "Valeur non valide !")

# Texts typed into channel 1's fields, Enter pressed in the last; the boxes in the order
# shown; the fields afterwards (the start-up texts unless given); morvane-render's options for
# the picture drawn after the last OK.
CASES = [
    ("a negative frequency", [("EditFrequence", "-5")], [FREQUENCY], {}, []),
    ("a frequency of 0", [("EditFrequence", "0")], [FREQUENCY], {}, []),
    (
        "frequency and phase wrong together, the amplitude taken",
        [("EditFrequence", "0"), ("EditPhase", "400"), ("EditVpp", "6")],
        [FREQUENCY, PHASE],
        {"EditVpp": "6"},
        ["--ch1", "vpp=6"],
    ),
    (
        "amplitude, duty cycle and noise wrong, in field order",
        [("EditNiveauBruit", "-1"), ("EditDutyCycle", "100,5"), ("EditVpp", "-0,1")],
        [AMPLITUDE, DUTY_CYCLE, NOISE],
        {},
        [],
    ),
    (
        "letters put every field back, a valid new frequency too",
        [("EditFrequence", "500"), ("EditOffset", "1"), ("EditVpp", "abc")],
        [NOT_A_NUMBER],
        {},
        [],
    ),
    ("an empty field", [("EditOffset", "")], [NOT_A_NUMBER], {}, []),
    ("a point where the separator is a comma", [("EditVpp", "2.5")], [NOT_A_NUMBER], {}, []),
    (
        "the ends of the ranges need no message",
        [("EditVpp", "0"), ("EditDutyCycle", "100"), ("EditNiveauBruit", "0"), ("EditPhase", "-360")],
        [],
        {"EditVpp": "0", "EditDutyCycle": "100", "EditNiveauBruit": "0", "EditPhase": "-360"},
        ["--ch1", "vpp=0,duty=100,noise=0,phase=-360"],
    ),
]

TRACE_COLOURS = {(255, 0, 0), (0, 0, 255)}  # channels 1 and 2 at start-up


class MessageTest(session.PageTestCase):
    def test_messages_in_order_and_fields_put_back(self):
        for name, typed, expected_messages, changed, options in CASES:
            with self.subTest(name):
                self.page.open(SEED_QUERY)
                for field, text in typed[:-1]:
                    self.page.type(field, text)
                self.page.enter(*typed[-1])
                self.assertEqual(self.page.messages(), expected_messages)
                self.assertEqual(self.page.values(FIELDS), {**START_UP_FIELDS, **changed})
                self.assert_picture(name.replace(" ", "-"), options)

    def test_a_waveform_that_cannot_draw_the_values_goes_back_to_the_start_up_values(self):
        page = self.page
        page.open(SEED_QUERY)
        page.enter("EditFrequence", "1e-320")
        self.assertEqual(page.messages(), [])
        self.assertEqual(page.do([("choose", "RadioGroupForme", 4)]), [NOT_A_NUMBER])
        self.assertEqual(page.values(FIELDS), START_UP_FIELDS)
        self.assertEqual(page.do([("click", "ButtonBasedetempsPlus")]), [], "no box afterwards")
        self.assert_picture("triangle-after-a-tiny-frequency", ["--ch1", "triangle", "--timebase", "2ms"])

    def test_the_box_shows_the_picture_so_far_and_holds_the_page(self):
        page = self.page
        page.open(SEED_QUERY)
        page.enter("EditFrequence", "-5")
        self.assertEqual(page.next_message(), FREQUENCY)
        colours = set(zip(*[iter(rgb_of_rgba(page.rgba()))] * 3))
        self.assertFalse(colours & TRACE_COLOURS, "no trace is drawn before the box is dismissed")
        # The box is modal: a click on a button of the page behind it does nothing.
        page.tab.click_at(*page.centre("#ButtonBasedetempsPlus"))
        self.assertTrue(page.message_open(), "the box stays open")
        page.click("MessageBoxOK")
        self.assertEqual(page.messages(), [])
        self.assertEqual(page.value("EditBasedetemps"), "1 ms", "the click behind the box was ignored")
        self.assert_picture("after-the-box", [])

    def test_enter_and_escape_dismiss_a_box_as_ok_does(self):
        page = self.page
        page.open(SEED_QUERY)
        page.type("EditFrequence", "0")
        page.enter("EditPhase", "400")
        self.assertEqual(page.next_message(), FREQUENCY)
        page.tab.key("Enter")
        self.assertEqual(page.next_message(), PHASE, "Enter on the box's OK goes on to the next box")
        page.tab.key("Escape")
        self.assertEqual(page.messages(), [], "Escape closes the last box and the page goes on")
        self.assertEqual(page.values(["EditFrequence", "EditPhase"]), {"EditFrequence": "200", "EditPhase": "0"})
        self.assert_picture("after-enter-and-escape", [])


if __name__ == "__main__":
    unittest.main()
