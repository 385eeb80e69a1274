#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a question bank of morvane-worksheet's as Moodle's XML importer would, knowing nothing of
the program, grades it as Moodle's numerical question type would, and prints every way it falls
short; exits 1 if any.

Usage: check_question_bank.py BANK RENDER --lang fr|en --variants N --category PATH [--ticks T]

PATH is the category the kinds' categories must sit in, as Moodle's path ("$course$/top/...");
T the small ticks a reading is accepted to (1 by default, as morvane-worksheet --tolerance).
Checked: the fields Moodle reads for a category, a numerical and a multiple-choice question; every
picture decoded and equal to RENDER's for the command in its kind's category; every answer's
value, tolerance and unit against answers worked out here from that command's settings; the
feedback's worked answers; no command, no Unicode minus in what students see; and every
numerical question graded, by this file's copy of Moodle's rules, on what students type: the
value with its unit, in another prefix, with the decimal separator of the bank's language, at
and beyond the tolerance's ends, without a unit and in a wrong one.
"""

import argparse
import base64
import binascii
import io
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from fractions import Fraction

from PIL import Image

from moodle_numerical import NumericalQuestion

PREFIXES = {"n": Fraction(1, 10**9), "u": Fraction(1, 10**6), "µ": Fraction(1, 10**6),
            "m": Fraction(1, 1000), "": Fraction(1), "k": Fraction(1000), "M": Fraction(10**6)}
TICKS_ACROSS, TICKS_UP = 5, 4
reading_ticks = Fraction(1)
TOLERANCE_DIGITS = 3

KINDS = {
    "fr": {"Période et fréquence": "period",
           "Tension crête à crête et valeur maximale": "amplitude",
           "Composante continue": "offset", "Déphasage": "phase",
           "Rapport cyclique": "duty", "Lectures sur un signal bruité": "noise",
           "Déphasage par l'ellipse en mode XY": "ellipse",
           "Valeur efficace d'une tension sinusoïdale": "rms", "Temps de montée": "rise",
           "Niveau et front de déclenchement": "trigger"},
    "en": {"Period and frequency": "period", "Peak-to-peak and maximum voltage": "amplitude",
           "DC component": "offset", "Phase shift": "phase", "Duty cycle": "duty",
           "Readings on a noisy signal": "noise", "Phase shift from the XY ellipse": "ellipse",
           "RMS value of a sine": "rms", "Rise time": "rise",
           "Trigger level and slope": "trigger"},
}
# A reading of the teacher's own picture: its kind's title after these words.
OWN = {"fr": "Votre image : ", "en": "Your picture: "}


def kind_named(title, lang):
    """The kind a category or a question's name gives by its title, the teacher's own or drawn."""
    return KINDS[lang].get(title.removeprefix(OWN[lang]))


SYMBOLS = {"fr": {"vpp": "Ucc", "max": "Umax", "dc": "U0", "rms": "Ueff", "rise": "tm",
                  "trigger": "Udécl"},
           "en": {"vpp": "Vpp", "max": "Vmax", "dc": "V0", "rms": "Vrms", "rise": "tr",
                  "trigger": "Vtrig"}}
CHANNEL = {"fr": "Voie", "en": "Channel"}
SLOPES = {"fr": ["Front montant", "Front descendant"], "en": ["Rising slope", "Falling slope"]}
# The sine's phases that start it at its middle or half its amplitude away: sin, and whether it
# rises there.
SINE_STARTS = {0: (0, True), 30: (Fraction(1, 2), True), 150: (Fraction(1, 2), False),
               180: (0, False), 210: (Fraction(-1, 2), False), 330: (Fraction(-1, 2), True)}

problems = []


def problem(where, text):
    problems.append(f"{where}: {text}")


def quantity(text, unit):
    """'25kHz' in Hz, '500mV' in V, '45°' in degrees, exactly."""
    number = re.match(r"-?[0-9.]+", text).group(0)
    prefix = text[len(number):len(text) - len(unit)]
    return Fraction(number) * PREFIXES[prefix]


def settings_of(command):
    """The channels' items and the time base from morvane-render's words."""
    channels, time_base = {}, None
    for option, value in zip(command, command[1:]):
        if option in ("--ch1", "--ch2"):
            items = value.split(",")
            channel = {"wave": items[0]}
            channel.update(item.split("=", 1) for item in items[1:])
            channels[option[2:]] = channel
        if option == "--timebase":
            time_base = quantity(value, "s")
    return channels, time_base


def rounded_up(value, digits):
    """value > 0 rounded up to `digits` significant digits."""
    exponent = math.floor(math.log10(value)) - digits + 1
    while value / Fraction(10) ** exponent >= 10**digits:
        exponent += 1
    while value / Fraction(10) ** exponent < 10**(digits - 1):
        exponent -= 1
    step = Fraction(10) ** exponent
    return math.ceil(value / step) * step


def spread(derived, x, dx, y, dy):
    """The larger distance from derived(x, y) to its values at the ends of the readings' ranges."""
    answer = derived(x, y)
    return max(abs(derived(x + sx, y + sy) - answer) for sx in (-dx, dx) for sy in (-dy, dy))


def in_key_unit(value, tolerance, unit):
    """Value, tolerance and unit as a student writes them: one to three digits before the point."""
    if unit in ("°", "%") or value == 0:
        return value, tolerance, unit
    for prefix in ("M", "k", "", "m", "µ", "n"):
        if abs(value) >= PREFIXES[prefix]:
            factor = PREFIXES[prefix]
            return value / factor, tolerance / factor, prefix + unit
    return value / PREFIXES["n"], tolerance / PREFIXES["n"], "n" + unit


def expected_boxes(kind, command, lang):
    """[(symbol, value, tolerance, unit)] and the choice asked after one of them, worked out from
    the command: (the box it follows, its options in order, the right one), or None."""
    channels, time_base = settings_of(command)
    ch1 = channels["ch1"]
    gain = quantity(ch1["gain"], "V")
    across, up = time_base / TICKS_ACROSS * reading_ticks, gain / TICKS_UP * reading_ticks
    frequency = quantity(ch1["f"], "Hz")
    period = 1 / frequency
    vpp = quantity(ch1["vpp"], "V")
    offset = quantity(ch1.get("offset", "0V"), "V")
    symbols = SYMBOLS[lang]

    def worked(derived, x, dx):
        return rounded_up(spread(derived, x, dx, period, across), TOLERANCE_DIGITS)

    # A reading's tolerance is exact, but for a fraction of a tick that has more digits (a
    # quarter of a tick on 5 V/div: 0.3125 V), which is rounded up as a worked-out value's is.
    read_across, read_up = (rounded_up(value, TOLERANCE_DIGITS) for value in (across, up))

    period_box = ("T", period, read_across, "s")
    frequency_box = ("f", frequency, worked(lambda _, t: 1 / t, 0, 0), "Hz")
    vpp_box = (symbols["vpp"], vpp, read_up, "V")
    if kind == "period":
        return [period_box, frequency_box], None
    if kind == "amplitude":
        return [vpp_box, (symbols["max"], offset + vpp / 2, read_up, "V")], None
    if kind == "offset":
        return [vpp_box, (symbols["dc"], offset, read_up, "V")], None
    if kind == "phase":
        phase = quantity(channels["ch2"]["phase"], "°")
        shift = abs(phase) / 360 * period
        return [period_box, ("Δt", shift, read_across, "s"),
                ("φ", abs(phase), worked(lambda dt, t: 360 * dt / t, shift, across), "°")], \
            (1, [f"{CHANNEL[lang]} {c}" for c in (1, 2)], f"{CHANNEL[lang]} {2 if phase > 0 else 1}")
    if kind == "duty":
        duty = quantity(ch1["duty"], "%")
        high = duty / 100 * period
        return [period_box, ("τ", high, read_across, "s"),
                ("α", duty, worked(lambda tau, t: 100 * tau / t, high, across), "%")], None
    if kind == "ellipse":
        return ellipse_boxes(channels["ch2"]), None
    if kind == "rms":
        vmax = vpp / 2
        rms = rounded_to(float(vmax) / math.sqrt(2), TOLERANCE_DIGITS)
        ends = [float(vmax + sign * up) / math.sqrt(2) for sign in (-1, 1)]
        return [(symbols["max"], vmax, read_up, "V"),
                (symbols["rms"], rms, irrational_tolerance(rms, ends), "V")], None
    if kind == "rise":
        # A triangle's rise is its time high; 10 % to 90 % of the way up is four fifths of it.
        rise = quantity(ch1["duty"], "%") / 100 * period * Fraction(4, 5)
        return [vpp_box, (symbols["rise"], rise, read_across, "s")], None
    if kind == "trigger":
        level, rising = trace_start(ch1, vpp, offset)
        return [(symbols["trigger"], level, read_up, "V")], \
            (0, SLOPES[lang], SLOPES[lang][0 if rising else 1])
    return [period_box, frequency_box, vpp_box], None


def trace_start(ch1, vpp, offset):
    """Where channel 1's free-running trace starts, at t = 0, and whether it rises there: a sine
    at offset + vpp/2 sin(phase); a triangle from its minimum at phase 0 up to its maximum at 180
    degrees, and down again."""
    phase = quantity(ch1.get("phase", "0°"), "°") % 360
    if ch1["wave"] == "sine":
        sine, rising = SINE_STARTS[phase]
        return offset + vpp / 2 * sine, rising
    turn = phase / 360
    rising = turn < Fraction(1, 2)
    return offset - vpp / 2 + vpp * (2 * turn if rising else 2 - 2 * turn), rising


def rounded_to(value, digits):
    """value > 0 to `digits` significant digits, to the nearest, exactly."""
    exponent = math.floor(math.log10(value)) - digits + 1
    step = Fraction(10) ** exponent
    return round(Fraction(value) / step) * step


def irrational_tolerance(given, ends):
    """The larger distance from the rounded answer to the ends, given a ten-thousandth more as
    the program does for the doubles' rounding, then rounded up."""
    largest = max(abs(end - float(given)) for end in ends) * (1 + 1e-4)
    return rounded_up(rounded_to(largest, TOLERANCE_DIGITS + 2), TOLERANCE_DIGITS)


def ellipse_boxes(ch2):
    """In XY mode, channel 2 up: a its whole height, b = a sin(phase) its height on the vertical
    axis, which falls on a half division of its sensitivity."""
    gain = quantity(ch2["gain"], "V")
    up = gain / TICKS_UP * reading_ticks
    height = quantity(ch2["vpp"], "V")
    chord_volts = float(height) * math.sin(math.radians(float(quantity(ch2["phase"], "°"))))
    half_divisions = round(chord_volts / float(gain / 2))
    if abs(chord_volts - half_divisions * float(gain / 2)) > 1e-4 * float(gain):
        problem(f"ellipse {ch2}", f"b = {chord_volts} V falls on no half division")
    chord = half_divisions * gain / 2
    phi = rounded_to(math.degrees(math.asin(chord / height)), TOLERANCE_DIGITS)
    ends = [math.degrees(math.asin(min(1.0, float((chord + sb) / (height + sa)))))
            for sb in (-up, up) for sa in (-up, up)]
    read_up = rounded_up(up, TOLERANCE_DIGITS)
    return [("a", height, read_up, "V"), ("b", chord, read_up, "V"),
            ("φ", phi, irrational_tolerance(phi, ends), "°")]


def decimal_text(value, separator):
    """An exact decimal in fixed notation, as few digits as it needs."""
    sign, value = ("-" if value < 0 else ""), abs(value)
    decimals = 0
    while (value * 10**decimals).denominator != 1:
        decimals += 1
    whole = str(int(value * 10**decimals)).rjust(decimals + 1, "0")
    text = whole if decimals == 0 else whole[:-decimals] + separator + whole[-decimals:]
    return sign + text


def html_of(element, where):
    """A field's HTML as a tree: the writer's HTML is well-formed, with no named entity."""
    try:
        return ElementTree.fromstring("<fragment>" + (element.text or "") + "</fragment>")
    except ElementTree.ParseError as error:
        problem(where, f"its HTML does not parse: {error}")
        return ElementTree.Element("fragment")


def check_picture(where, text_element, html, command, render, rendered_pictures):
    images = html.findall(".//img")
    if len(images) != 1:
        problem(where, f"{len(images)} pictures in the text")
        return
    image = images[0]
    source = image.get("src", "")
    if not source.startswith("@@PLUGINFILE@@/"):
        problem(where, f"the picture's source {source} is not an embedded file")
        return
    name = source[len("@@PLUGINFILE@@/"):]
    if not image.get("alt"):
        problem(where, "the picture has no text alternative")
    files = [f for f in text_element.findall("file") if f.get("name") == name]
    if len(files) != 1 or files[0].get("path") != "/" or files[0].get("encoding") != "base64":
        problem(where, f"no <file name=\"{name}\" path=\"/\" encoding=\"base64\"> for the picture")
        return
    try:
        png = base64.b64decode(files[0].text or "", validate=True)
    except binascii.Error as error:
        problem(where, f"{name} is not base64: {error}")
        return
    if command[-2:] != ["-o", name]:
        problem(where, f"the variant's command writes {command[-1]}, the text shows {name}")
        return
    try:
        with Image.open(io.BytesIO(png)) as embedded:
            if embedded.format != "PNG":
                problem(where, f"{name} is a {embedded.format}, not a PNG")
            if (embedded.size, embedded.convert("RGB").tobytes()) != \
                    rendered_pictures(render, command):
                problem(where, f"{name} differs from morvane-render's picture for its command")
    except OSError as error:
        problem(where, f"{name} does not decode: {error}")


def rendered_pictures():
    """morvane-render's picture for a command, as (size, RGB bytes), drawn once a command."""
    drawn = {}
    folder = tempfile.mkdtemp()

    def picture(render, command):
        key = " ".join(command)
        if key not in drawn:
            path = os.path.join(folder, command[-1])
            subprocess.run([render, *command[1:-1], path], check=True)
            with Image.open(path) as image:
                drawn[key] = (image.size, image.convert("RGB").tobytes())
            os.remove(path)
        return drawn[key]
    return picture


def commands_of(info, where, lang):
    """The kind's category text: one morvane-render command a variant, numbered."""
    commands = {}
    html = html_of(info, where) if info is not None else ElementTree.Element("fragment")
    for paragraph in html.findall("p"):
        code = paragraph.find("code")
        number = re.match(r"(Variante|Variant) ([0-9]+)", paragraph.text or "")
        if code is not None and number and (code.text or "").startswith("morvane-render "):
            commands[int(number.group(2))] = code.text.split()
    return commands


def student_texts(question):
    """Every text a student sees of a question: its text, its feedbacks, its choices."""
    texts = [question.findtext("questiontext/text") or "",
             question.findtext("generalfeedback/text") or ""]
    for answer in question.findall("answer"):
        texts.append(answer.findtext("feedback/text") or "")
        if question.get("type") == "multichoice":
            texts.append(answer.findtext("text") or "")
    return texts


def check_student_texts(where, question):
    for text in student_texts(question):
        for forbidden, why in (("morvane-", "a command"), ("--seed", "a seed"),
                               ("\u2212", "a minus sign Moodle does not read"),
                               ("\u00a0", "a no-break space"), ("\u202f", "a no-break space")):
            if forbidden in text:
                problem(where, f"students see {why}: {text[:200]}")


def check_worked_answers(where, feedback, symbol, value, unit, lang):
    """The feedback's first paragraph: the worked answers, the last one this question's."""
    paragraph = feedback.find("p")
    lines = []
    if paragraph is not None:
        lines.append(paragraph.text or "")
        lines.extend(br.tail or "" for br in paragraph.findall("br"))
    separator = "," if lang == "fr" else "."
    ending = f"= {decimal_text(value, separator)}{'' if unit == '°' else ' '}{unit}"
    if not lines or not lines[-1].startswith(symbol + " = ") or not lines[-1].endswith(ending):
        problem(where, f"worked answers {lines} do not end in '{symbol} = ... {ending}'")


# The prefixes a student writes each unit with, smallest first.
TYPED_PREFIXES = {"s": ["n", "µ", "m", ""], "Hz": ["", "k", "M"], "V": ["µ", "m", "", "k"]}


def split_unit(unit):
    """("m", "s") for "ms"; ("", "°") for "°"."""
    for base in TYPED_PREFIXES:
        if unit.endswith(base) and unit[:-len(base)] in PREFIXES:
            return unit[:-len(base)], base
    return "", unit


def other_prefix(unit):
    """The next smaller prefix, or else the next larger, and its factor to the answer's unit:
    ("µs", 1000) for "ms"; None for a unit without prefixes."""
    own, base = split_unit(unit)
    if base not in TYPED_PREFIXES:
        return None
    # The answer's own prefix is typed too, a BTS's millihertz among them.
    prefixes = sorted(set(TYPED_PREFIXES[base]) | {own}, key=lambda prefix: PREFIXES[prefix])
    at = prefixes.index(own)
    other = prefixes[at - 1] if at > 0 else prefixes[at + 1]
    return other + base, PREFIXES[own] / PREFIXES[other]


def grading_cases(value, tolerance, unit, lang):
    """(what, typed, right) for a box whose answer is `value` `unit`, each as a student expects."""
    separator = "," if lang == "fr" else "."

    def typed(number, after=unit, blank=True):
        return decimal_text(number, separator) + (" " if blank and unit != "°" else "") + after

    wrong_unit = {"s": "V", "Hz": "s", "V": "A", "°": "rad", "%": "°"}
    base = split_unit(unit)[1]
    cases = [("as the key writes it", typed(value), True),
             ("without a blank", typed(value, blank=False), True),
             ("at the tolerance's upper end", typed(value + tolerance), True),
             ("at the tolerance's lower end", typed(value - tolerance), True),
             ("beyond the tolerance", typed(value + tolerance * Fraction(11, 10)), False),
             ("below the tolerance", typed(value - tolerance * Fraction(11, 10)), False),
             ("without its unit", typed(value, after="", blank=False), False),
             ("in a wrong unit", typed(value, after=wrong_unit[base]), False)]
    if unit == "°":
        cases.append(("in degrees typed deg", typed(value, after="deg"), True))
    other = other_prefix(unit)
    if other:
        name, factor = other
        cases.append(("in another prefix", typed(value * factor, after=name), True))
        # But 0 V, a trigger's level, is 0 in every prefix.
        cases.append(("the right number in another prefix", typed(value, after=name), value == 0))
        if "µ" in name:
            cases.append(("with u for µ", typed(value * factor, after=name.replace("µ", "u")), True))
    if value.denominator != 1:
        other_separator = "." if lang == "fr" else ","
        cases.append((f"with a decimal {'point' if lang == 'fr' else 'comma'}",
                      typed(value).replace(separator, other_separator), lang == "fr"))
    if value < 0:
        cases.append(("with the Unicode minus", typed(value).replace("-", "\u2212"), False))
    return cases


def numerical_of(question, lang):
    answers = [(float(answer.get("fraction", "0")) / 100, answer.findtext("text"),
                answer.findtext("tolerance") or "0") for answer in question.findall("answer")]
    units = [(unit.findtext("unit_name"), unit.findtext("multiplier"))
             for unit in question.findall("units/unit")]
    return NumericalQuestion(answers, units, int(question.findtext("unitgradingtype") or 0),
                             float(question.findtext("unitpenalty") or 0.1),
                             int(question.findtext("showunits") or 0), lang)


def check_numerical(where, question, expected, lang):
    symbol, value, tolerance, unit = expected
    answers = question.findall("answer")
    units = question.findall("units/unit")
    if len(answers) != 1 or answers[0].get("fraction") != "100" or \
            Fraction(answers[0].findtext("text")) != value or \
            Fraction(answers[0].findtext("tolerance")) != tolerance:
        problem(where, f"answers {[ElementTree.tostring(a, 'unicode') for a in answers]}, "
                       f"expected {value} ± {tolerance}")
        return
    if not units or units[0].findtext("unit_name") != unit or \
            Fraction(units[0].findtext("multiplier")) != 1:
        problem(where, f"the answer's unit is not {unit} first, with the multiplier 1")
        return
    if question.findtext("unitgradingtype") not in ("1", "2") or \
            question.findtext("showunits") != "0" or question.findtext("unitsleft") != "0":
        problem(where, "units not graded, or not typed after the number")
    moodle = numerical_of(question, lang)
    for what, typed, right in grading_cases(value, tolerance, unit, lang):
        refused = moodle.validation_error(typed)
        fraction = moodle.grade(typed)
        if right and (refused or fraction != 1):
            problem(where, f"'{typed}' ({what}) earns {fraction}, refused: {refused}")
        if not right and not refused and fraction != 0:
            problem(where, f"'{typed}' ({what}) earns {fraction}")


def check_choice(where, question, choice):
    _, options, right = choice
    answers = [(a.findtext("text"), a.get("fraction")) for a in question.findall("answer")]
    expected = [(option, "100" if option == right else "0") for option in options]
    if answers != expected or question.findtext("single") != "true" or \
            question.findtext("shuffleanswers") != "false":
        problem(where, f"choices {answers}, expected {expected} in order, one right")
    if float(question.findtext("defaultgrade") or 1) >= 1:
        problem(where, "a two-choice question worth as much as a reading")


QUESTION_NAME = re.compile(r"(.+) \u2014 (variante|variant) ([0-9]+) \u2014 (.+)")


def check_question(question, current, category, commands, lang, render, pictures):
    name = question.findtext("name/text") or ""
    where = f"question '{name}'"
    text_element = question.find("questiontext")
    feedback_element = question.find("generalfeedback")
    if text_element is None or text_element.get("format") != "html" or \
            feedback_element is None or feedback_element.get("format") != "html":
        problem(where, "no questiontext or generalfeedback in html format")
        return None
    penalty = question.findtext("penalty")
    if penalty is None or not 0 <= float(penalty) <= 1 or question.findtext("hidden") != "0" or \
            not question.findtext("idnumber"):
        problem(where, f"penalty {penalty}, hidden or idnumber not as Moodle reads them")
    check_student_texts(where, question)
    parts = current[len(category) + 1:].split("/")
    named = QUESTION_NAME.fullmatch(name)
    if len(parts) != 2 or kind_named(parts[0], lang) is None or not named:
        problem(where, f"in category {current}, not a reading's under a kind's of {category}")
        return None
    kind, variant = kind_named(parts[0], lang), int(named.group(3))
    command = commands.get(f"{category}/{parts[0]}", {}).get(variant)
    if command is None:
        problem(where, "no command for its variant in its kind's category")
        return None
    html = html_of(text_element.find("text"), where)
    check_picture(where, text_element, html, command, render, pictures)
    expected, choice = expected_boxes(kind, command, lang)
    readings = [(symbol, *in_key_unit(value, tolerance, unit))
                for symbol, value, tolerance, unit in expected]
    if choice:
        readings.insert(choice[0] + 1, None)
    number = re.match(r"([0-9]+)\. ", parts[1])
    index = int(number.group(1)) - 1 if number else -1
    if not 0 <= index < len(readings):
        problem(where, f"category {parts[1]} names no reading")
        return None
    feedback = html_of(feedback_element.find("text"), where)
    if readings[index] is None:
        if question.get("type") != "multichoice":
            problem(where, "a choice asked in a question of its own type")
        else:
            check_choice(where, question, choice)
    elif question.get("type") != "numerical" or parts[1] != f"{index + 1}. {readings[index][0]}":
        problem(where, f"a {question.get('type')} question in category {parts[1]}")
    else:
        check_numerical(where, question, readings[index], lang)
        symbol, value, _, unit = readings[index]
        check_worked_answers(where, feedback, symbol, value, unit, lang)
    return (f"{category}/{parts[0]}", parts[1]), html.find(".//img").get("alt")


def check(bank, render, lang, variants, category):
    root = ElementTree.parse(bank).getroot()
    if root.tag != "quiz":
        problem(bank, f"the root is <{root.tag}>, not <quiz>")
    current, per_category, names, alternatives, commands = None, {}, set(), {}, {}
    pictures = rendered_pictures()
    for question in root:
        kind_of_question = question.get("type")
        if question.tag != "question":
            problem(bank, f"<{question.tag}> among the questions")
        elif kind_of_question == "category":
            path = question.findtext("category/text")
            if not path or not path.startswith("$course$/top/"):
                problem(bank, f"category {path} outside the course's top category")
            current = path
            if path.startswith(category + "/") and path.count("/") == category.count("/") + 1:
                commands[path] = commands_of(question.find("info/text"), path, lang)
                if len(commands[path]) != variants:
                    problem(path, f"{len(commands[path])} commands for {variants} variants")
        elif kind_of_question in ("numerical", "multichoice"):
            name = question.findtext("name/text")
            if not name or name in names:
                problem(f"question '{name}'", "no name, or another question's")
            names.add(name)
            if current is None or not current.startswith(category + "/"):
                problem(f"question '{name}'", f"in category {current}, not under {category}")
                continue
            checked = check_question(question, current, category, commands, lang, render,
                                     pictures)
            if checked:
                (kind, reading), alternative = checked
                per_category.setdefault(kind, {}).setdefault(reading, 0)
                per_category[kind][reading] += 1
                alternatives.setdefault(kind, set()).add(alternative)
        else:
            problem(bank, f"a question of type {kind_of_question}")
    for kind, readings in per_category.items():
        for reading, count in readings.items():
            if count != variants:
                problem(f"{kind}/{reading}", f"{count} questions for {variants} variants")
    for kind, alts in alternatives.items():
        # One text for every variant of a kind: it cannot give any variant's answers away.
        if len(alts) != 1:
            problem(kind, f"the pictures' text alternatives differ between variants: {alts}")
    return len(per_category)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bank")
    parser.add_argument("render")
    parser.add_argument("--lang", choices=["fr", "en"], required=True)
    parser.add_argument("--variants", type=int, required=True)
    parser.add_argument("--category", required=True)
    parser.add_argument("--ticks", type=Fraction, default=Fraction(1))
    arguments = parser.parse_args()
    global reading_ticks
    reading_ticks = arguments.ticks
    kinds = check(arguments.bank, arguments.render, arguments.lang, arguments.variants,
                  arguments.category)
    for line in problems:
        print(line)
    print(f"{kinds} kinds of {arguments.variants} variants checked, {len(problems)} problems")
    sys.exit(1 if problems else 0)


main()
