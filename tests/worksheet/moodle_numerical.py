# SPDX-License-Identifier: GPL-3.0-or-later
"""Moodle's numerical question as Moodle's own code grades a response, in Python: the number read
with the decimal point and thousands separator of the student's Moodle language, the unit after
it looked up among the question's units and its multiplier applied, the answers tried in turn
within their tolerance (PHP's doubles, with its 14-digit epsilon), and the unit penalty."""

import re

# Moodle's language packs: the decimal point and the thousands separator.
SEPARATORS = {"fr": (",", " "), "en": (".", ",")}
EPSILON = 1e-14  # 10 ** -precision, PHP's precision being 14
UNIT_TYPED = 0  # showunits: the unit typed in the answer's box
PENALTY_OF_THE_MARK, PENALTY_OF_THE_GRADE = 1, 2  # unitgradingtype

NUMBER = re.compile(r"[+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:e[-+]?[0-9]+)?")
EXPONENT = re.compile(r"(?:e|E|(?:x|\*|×)10(?:\^|\*\*))([+-]?[0-9]+)")


class NumericalQuestion:
    def __init__(self, answers, units, unit_grading, unit_penalty, show_units, moodle_language):
        """answers: [(fraction 0..1, value text or "*", tolerance text)]; units: [(name,
        multiplier text)], the first the answers' own."""
        self.answers = [(fraction, value if value == "*" else float(value), float(tolerance))
                        for fraction, value, tolerance in answers]
        self.units = {name: float(multiplier) for name, multiplier in units}
        self.unit_grading = unit_grading
        self.unit_penalty = unit_penalty
        self.show_units = show_units
        self.point, self.thousands = SEPARATORS[moodle_language]

    def apply_units(self, response):
        """(value, unit, multiplier): the number as typed, the text after it, and the factor to the
        answers' unit, None for an unknown unit; (None, None, None) for no number."""
        response = EXPONENT.sub(r"e\1", response.replace(" ", ""))
        if "." in response or response.count(",") > 1:
            response = response.replace(",", "")
        else:
            for old, new in ((self.thousands, ""), (self.point, "."), (",", ".")):
                response = response.replace(old, new)
        number = NUMBER.match(response)
        if not number:
            return None, None, None
        unit = response[number.end():]
        multiplier = 1 / self.units[unit] if unit in self.units else None
        return float(number.group(0)), unit, multiplier

    @staticmethod
    def within(value, answer, tolerance):
        if answer == "*":
            return True
        tolerance = tolerance + EPSILON * max(abs(tolerance), abs(answer), EPSILON)
        return answer - tolerance <= value <= answer + tolerance

    def validation_error(self, response):
        """Why Check refuses the response without grading it, or None."""
        value, unit, _ = self.apply_units(response)
        if value is None:
            return "not a valid number"
        if self.show_units != UNIT_TYPED and unit:
            return "do not include a unit"
        if self.thousands in (".", ",") and self.thousands in response:
            return "no thousands separator"
        return None

    def grade(self, response):
        """The fraction of the mark the response earns once graded."""
        value, _, multiplier = self.apply_units(response)
        if value is None:
            return 0
        scaled = value * multiplier if multiplier is not None else value
        for fraction, answer, tolerance in self.answers:
            if self.within(scaled, answer, tolerance):
                unit_right = multiplier is not None
            elif self.within(value, answer, tolerance):
                unit_right = False
            else:
                continue
            if not unit_right and self.unit_grading == PENALTY_OF_THE_MARK:
                fraction -= self.unit_penalty * fraction
            elif not unit_right and self.unit_grading == PENALTY_OF_THE_GRADE:
                fraction -= self.unit_penalty
            return max(fraction, 0)
        return 0
