#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The copy of Moodle's numerical question against what Moodle's own code was seen doing with
our banks: the bank's checker is only as good as this copy."""

import unittest

from moodle_numerical import PENALTY_OF_THE_MARK, UNIT_TYPED, NumericalQuestion

# T = 2.5 ms, a fifth of a division of 1 ms either way; the units as the bank lists them.
UNITS = [("ms", "1"), ("µs", "1000"), ("us", "1000"), ("s", "0.001")]


def question(language, unit_grading=PENALTY_OF_THE_MARK, answer="2.5"):
    return NumericalQuestion([(1.0, answer, "0.2")], UNITS, unit_grading, 1.0, UNIT_TYPED,
                             language)


class MoodleNumericalTest(unittest.TestCase):
    def test_what_each_typed_answer_earns(self):
        for language, typed, earned in [
            ("fr", "2,5 ms", 1), ("fr", "2,5ms", 1), ("fr", "2.5 ms", 1), ("fr", "2500 µs", 1),
            ("fr", "2500 us", 1), ("fr", "0,0025 s", 1), ("fr", "2,7 ms", 1), ("fr", "2,75 ms", 0),
            # A right number without its unit, in a wrong one or after a no-break space (an
            # unknown unit) loses the mark to the unit penalty.
            ("fr", "2,5", 0), ("fr", "2,5 s", 0), ("fr", "2,5 V", 0), ("fr", "2,5\u00a0ms", 0),
            ("en", "2.5 ms", 1),
            # A lone comma separates thousands in English: 25 ms.
            ("en", "2,5 ms", 0),
        ]:
            with self.subTest(language=language, typed=typed):
                self.assertEqual(question(language).grade(typed), earned)

    def test_a_comma_in_english_and_the_unicode_minus_are_refused_on_check(self):
        self.assertEqual(question("en").validation_error("2,5 ms"), "no thousands separator")
        self.assertIsNone(question("fr").validation_error("2,5 ms"))
        minus = question("fr", answer="-2.5")
        self.assertEqual(minus.validation_error("\u22122,5 ms"), "not a valid number")
        self.assertEqual(minus.grade("-2,5 ms"), 1)

    def test_units_left_ungraded_take_any_listed_unit_as_right(self):
        ungraded = question("fr", unit_grading=0)
        self.assertEqual(ungraded.grade("2,5 s"), 1)
        self.assertEqual(ungraded.grade("2,5"), 1)


if __name__ == "__main__":
    unittest.main()
