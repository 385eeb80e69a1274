# SPDX-License-Identifier: GPL-3.0-or-later
"""Links that come from outside: what their names and values say reaches the message box as
data, between the box's own sentences; and their seeds, which are 64-bit as morvane-render's."""

import unittest

import session
from page import FAKE_SAVE_PICKER

HEAD = "Ce lien ne peut pas s'ouvrir tel quel :"
TAIL = "La page s'ouvre avec les réglages de départ."
TOO_MANY_DIGITS = ": too many digits, or too large an exponent (a number stays below 1.8e308)"

# The query; the lines of morvane-render's reasons the box shows between its own two.
FORGED = [
    (
        "a line break in a value",
        "ch1=sine,f=1%0AVotre%20professeur%20a%20d%C3%A9plac%C3%A9%20la%20fiche&seed=1",
        ["ch1 f=1\\nVotre professeur a déplacé la fiche: expected a frequency in Hz, such as 1kHz or 50 Hz"],
    ),
    ("a NUL in a name", "ch%001=sine&seed=1", ["unknown setting 'ch\\x001'"]),
    ("a right-to-left mark in a name", "x%E2%80%AEyz=1", ["unknown setting 'x\\u202eyz'"]),
    ("as many digits as the longest link read", "ch1=f=" + "1" * 3994, ["ch1 f=" + "1" * 57 + "…" + TOO_MANY_DIGITS]),
    (
        "forty bad words",
        "&".join(f"x{i}=1" for i in range(40)),
        [f"unknown setting 'x{i}'" for i in range(5)] + ["… et 35 autres erreurs"],
    ),
]


class LinkTextTest(session.PageTestCase):
    def test_a_link_adds_no_lines_of_its_own_to_the_box(self):
        for name, query, reasons in FORGED:
            with self.subTest(name):
                self.page.open(query, wait_idle=False)  # the box holds the page
                self.assertEqual(self.page.messages(), [("Morvane", "\n".join([HEAD, *reasons, TAIL]))])

    def test_seeds_past_32_bits_are_taken_and_carried_by_the_link(self):
        for seed in ["2147483648", "4102444800", "9223372036854775807"]:
            with self.subTest(seed):
                self.page.open(f"seed={seed}")
                self.assertEqual(self.page.messages(), [])
                self.assertTrue(self.page.link().endswith(f"&seed={seed}"), self.page.link())


# 2100-01-01 00:00:00 UTC, past the end of a 32-bit clock.
IN_2100 = 4102444800


class ClockTest(unittest.TestCase):
    def test_the_clock_seed_runs_past_2038(self):
        page = session.new_page(before_load=(FAKE_SAVE_PICKER, f"Date.now = () => {IN_2100 * 1000 + 500};"))
        try:
            page.open()
            self.assertTrue(page.link().endswith(f"&seed={IN_2100}"), page.link())
        finally:
            page.tab.close()


if __name__ == "__main__":
    unittest.main()
