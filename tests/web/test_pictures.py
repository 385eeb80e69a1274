# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's picture, set through its controls or its address, against morvane-render's for
the same settings and seed: byte for byte."""

import unittest

import session

SEED_QUERY = f"seed={session.SEED}"

# What a person does on the page (from the start-up state, the page in French, so the
# decimal separator is a comma), and morvane-render's options for the picture it leads to.
THROUGH_THE_CONTROLS = [
    ("start-up", [], []),
    (
        "time base up twice, sensitivity down",
        [("click", "ButtonBasedetempsPlus"), ("click", "ButtonBasedetempsPlus"), ("click", "ButtonGainMoins")],
        ["--timebase", "5ms", "--ch1", "gain=500mV"],
    ),
    ("position up three half divisions", [("click", "ButtonPositionPlus")] * 3, ["--ch1", "pos=1.5V"]),
    ("five quick clicks on the time base", [("clicks", "ButtonBasedetempsPlus", 5)], ["--timebase", "50ms"]),
    (
        "channel 2's values typed, each with Enter",
        [
            ("choose", "RadioGroupNumeroVoie", 1),
            ("enter", "EditFrequence", "1000"),
            ("enter", "EditVpp", "2"),
            ("enter", "EditDutyCycle", "25"),
            ("enter", "EditNiveauBruit", "0"),
        ],
        ["--ch2", "square,f=1000,vpp=2,duty=25,noise=0"],
    ),
    (
        "pending texts all taken by one Enter",
        [("type", "EditFrequence", "500"), ("type", "EditPhase", "45"), ("enter", "EditOffset", "0,5")],
        ["--ch1", "f=500,phase=45,offset=0.5"],
    ),
    (
        "channel 3 switched on as a triangle",
        [
            ("choose", "RadioGroupNumeroVoie", 2),
            ("choose", "RadioGroupForme", 4),
            ("enter", "EditPhase", "90"),
            ("enter", "EditOffset", "-1"),
        ],
        ["--ch3", "triangle,phase=90,offset=-1"],
    ),
    (
        "channel 1 off, channel 4 DC, lowered and less sensitive",
        [
            ("choose", "RadioGroupForme", 0),
            ("choose", "RadioGroupNumeroVoie", 3),
            ("choose", "RadioGroupForme", 1),
            ("click", "ButtonPositionMoins"),
            ("click", "ButtonGainPlus"),
        ],
        ["--ch1", "off", "--ch4", "dc,pos=-0.5V,gain=2V"],
    ),
    (
        "decimal commas and an exponent",
        [("enter", "EditVpp", "2,5"), ("enter", "EditFrequence", " 1,5E3 ")],
        ["--ch1", "vpp=2.5,f=1500"],
    ),
    ("solid grid, dots of 3", [("menu", "Off1"), ("menu", "N3pixels2")], ["--grid", "2", "--trace", "dots:3"]),
    ("no grid, lines of 2", [("menu", "Off2"), ("menu", "N2pixels1")], ["--grid", "off", "--trace", "lines:2"]),
    (
        "lines of 3 then dots of 1: the width is gone",
        [("menu", "N3pixels1"), ("menu", "N1pixel2"), ("click", "ButtonBasedetempsMoins")],
        ["--trace", "dots:1", "--timebase", "500us"],
    ),
]

# The settings words of the address are morvane-render's options.
THROUGH_THE_ADDRESS = [
    ("one channel's words", "ch1=triangle,f=500,duty=25", ["--ch1", "triangle,f=500,duty=25"]),
    (
        "every kind of word",
        "ch2=off&ch3=sine,f=1k,vpp=2,gain=500mV,pos=-1&timebase=2ms&grid=2&trace=dots:2",
        ["--ch2", "off", "--ch3", "sine,f=1k,vpp=2,gain=500mV,pos=-1", "--timebase", "2ms", "--grid", "2",
         "--trace", "dots:2"],
    ),
] + [
    # More than 15 significant digits, where the last ones move pixels: taken exactly, as the
    # window's field holding the typed text takes them.
    (f"many digits {group}", f"ch1={group}&ch2=off&timebase=100s",
     ["--ch1", group, "--ch2", "off", "--timebase", "100s"])
    for group in ["sine,f=103037015.03899457", "triangle,f=103037015.03899457",
                  "sine,f=860392800449316.62", "sine,f=1.2345678901234567e300"]
]


class PictureTest(session.PageTestCase):
    def test_settings_set_through_the_controls(self):
        for name, steps, options in THROUGH_THE_CONTROLS:
            with self.subTest(name):
                self.page.open(SEED_QUERY)
                messages = self.page.do(steps)
                self.assertEqual(messages, [], "no message box expected")
                self.assert_picture(name.replace(" ", "-"), options)

    def test_settings_given_in_the_address(self):
        for name, words, options in THROUGH_THE_ADDRESS:
            with self.subTest(name):
                self.page.open(f"{words}&{SEED_QUERY}", wait_idle=False)
                self.assertEqual(self.page.messages(), [], "no message box expected")
                self.assert_picture(name.replace(" ", "-"), options)

    def test_a_bad_word_in_the_address_is_named_then_the_start_up_drawn(self):
        self.page.open(f"ch1=sine,f=-5&{SEED_QUERY}", wait_idle=False)
        messages = self.page.messages()
        self.assertEqual(len(messages), 1, f"one message box expected, saw {messages}")
        self.assertIn("f=-5", messages[0][1], "the message names the word that is wrong")
        self.assertEqual(self.page.value("EditFrequence"), "200")
        self.assert_picture("bad-word", [])

    def test_words_that_read_but_cannot_be_drawn_are_told_once_then_the_start_up_drawn(self):
        for words in ["ch1=vpp=1e308", "ch2=offset=1e308", "ch1=noise=1e308", "ch1=pos=1.7976931348623157e308"]:
            with self.subTest(words):
                self.page.open(f"{words}&{SEED_QUERY}", wait_idle=False)
                messages = self.page.messages()
                self.assertEqual(len(messages), 1, f"one message box expected, saw {messages}")
                self.assertIn("cannot be drawn", messages[0][1])
                self.assert_picture("undrawable-" + words.split("=")[1], [])
                self.assertEqual(self.page.do([("click", "ButtonBasedetempsPlus")]), [], "no box afterwards")


if __name__ == "__main__":
    unittest.main()
