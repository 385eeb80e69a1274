#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a question bank of morvane-worksheet's as Moodle's XML importer would, knowing nothing of
the program, and prints every way it falls short; exits 1 if any.

Usage: check_question_bank.py BANK RENDER --lang fr|en --variants N --category PATH

PATH is the category the kinds' categories must sit in, as Moodle's path ("$course$/top/...").
Checked: the fields Moodle reads for a category and a Cloze question; every box against Moodle's
embedded-answers grammar; every picture decoded and equal to RENDER's for the feedback's command;
every box's value, tolerance and unit against answers worked out here from that command's
settings; and the feedback's worked answers against the boxes.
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

# Moodle's question/type/multianswer grammar, as its importer matches it (PCRE's look-behind of
# alternatives "\\|&|&amp;" written as three, which Python's re needs).
NUMBER = r"-?(([0-9]+[.,]?[0-9]*|[.,][0-9]+)([eE][-+]?[0-9]+)?)"
NUMERICAL_ALTERNATIVE = re.compile(r"^(" + NUMBER + r")(:" + NUMBER + r")?$")
ALTERNATIVE = (r"(=|%(-?[0-9]+)%)?"
               r"(.+?(?<!\\)(?<!&)(?<!&amp;)(?=[~#}]|$))"
               r"(#(.*?(?<!\\)(?=[~}]|$)))?")
ANSWER_TYPE = (r"(NUMERICAL|NM)|(MULTICHOICE|MC)|(MULTICHOICE_V|MCV)|(MULTICHOICE_H|MCH)|"
               r"(SHORTANSWER|SA|MW)|(SHORTANSWER_C|SAC|MWC)")
BOX = re.compile(r"\{([0-9]*):(" + ANSWER_TYPE + r"):(" + ALTERNATIVE + r"(~" + ALTERNATIVE
                 + r")*)\}", re.S)
BOX_START = re.compile(r"\{[0-9]*:[A-Z_]+:")

PREFIXES = {"n": Fraction(1, 10**9), "u": Fraction(1, 10**6), "µ": Fraction(1, 10**6),
            "m": Fraction(1, 1000), "": Fraction(1), "k": Fraction(1000), "M": Fraction(10**6)}
TICKS_ACROSS, TICKS_UP = 5, 4
TOLERANCE_DIGITS = 3

KINDS = {
    "fr": {"Période et fréquence": "period",
           "Tension crête à crête et valeur maximale": "amplitude",
           "Composante continue": "offset", "Déphasage": "phase",
           "Rapport cyclique": "duty", "Lectures sur un signal bruité": "noise"},
    "en": {"Period and frequency": "period", "Peak-to-peak and maximum voltage": "amplitude",
           "DC component": "offset", "Phase shift": "phase", "Duty cycle": "duty",
           "Readings on a noisy signal": "noise"},
}
SYMBOLS = {"fr": {"vpp": "Ucc", "max": "Umax", "dc": "U0"},
           "en": {"vpp": "Vpp", "max": "Vmax", "dc": "V0"}}
CHANNEL = {"fr": "Voie", "en": "Channel"}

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
    """[(symbol, value, tolerance, unit)] and the leading channel, worked out from the command."""
    channels, time_base = settings_of(command)
    ch1 = channels["ch1"]
    gain = quantity(ch1["gain"], "V")
    across, up = time_base / TICKS_ACROSS, gain / TICKS_UP
    frequency = quantity(ch1["f"], "Hz")
    period = 1 / frequency
    vpp = quantity(ch1["vpp"], "V")
    offset = quantity(ch1.get("offset", "0V"), "V")
    symbols = SYMBOLS[lang]

    def worked(derived, x, dx):
        return rounded_up(spread(derived, x, dx, period, across), TOLERANCE_DIGITS)

    period_box = ("T", period, across, "s")
    frequency_box = ("f", frequency, worked(lambda _, t: 1 / t, 0, 0), "Hz")
    vpp_box = (symbols["vpp"], vpp, up, "V")
    if kind == "period":
        return [period_box, frequency_box], None
    if kind == "amplitude":
        return [vpp_box, (symbols["max"], offset + vpp / 2, up, "V")], None
    if kind == "offset":
        return [vpp_box, (symbols["dc"], offset, up, "V")], None
    if kind == "phase":
        phase = quantity(channels["ch2"]["phase"], "°")
        shift = abs(phase) / 360 * period
        return [period_box, ("Δt", shift, across, "s"),
                ("φ", abs(phase), worked(lambda dt, t: 360 * dt / t, shift, across), "°")], \
            f"{CHANNEL[lang]} {2 if phase > 0 else 1}"
    if kind == "duty":
        duty = quantity(ch1["duty"], "%")
        high = duty / 100 * period
        return [period_box, ("τ", high, across, "s"),
                ("α", duty, worked(lambda tau, t: 100 * tau / t, high, across), "%")], None
    return [period_box, frequency_box, vpp_box], None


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


def check_boxes(where, text, kind, command, lang):
    numerical, choices = [], []
    for match in BOX.finditer(text):
        if match.group(3):
            alternatives = match.group(9).split("~")
            if len(alternatives) != 1 or not alternatives[0].startswith("="):
                problem(where, f"{match.group(0)} should hold one right answer")
                continue
            parsed = NUMERICAL_ALTERNATIVE.match(alternatives[0][1:])
            if not parsed:
                problem(where, f"{match.group(0)} is no number with a tolerance")
                continue
            after = text[match.end():]
            before = text[:match.start()]
            symbol = re.search(r"([^\s>]+) = $", before)
            unit = re.match(r" ?([^\s<]+)", after)
            numerical.append((symbol.group(1) if symbol else None, Fraction(parsed.group(1)),
                              Fraction(parsed.group(6)) if parsed.group(6) else None,
                              unit.group(1) if unit else None))
        elif match.group(4):
            options = match.group(9).split("~")
            choices.append(([option.lstrip("=") for option in options],
                            [option[1:] for option in options if option.startswith("=")]))
        else:
            problem(where, f"{match.group(0)}: a box of a type the bank never writes")
    boxes = len(BOX.findall(text))
    if len(BOX_START.findall(text)) != boxes:
        problem(where, "a box that Moodle's grammar does not read")
    expected, leading = expected_boxes(kind, command, lang)
    wanted = [(symbol, *in_key_unit(value, tolerance, unit))
              for symbol, value, tolerance, unit in expected]
    if numerical != wanted:
        problem(where, f"boxes {numerical}, expected {wanted}")
    channels = [f"{CHANNEL[lang]} 1", f"{CHANNEL[lang]} 2"]
    if choices != ([(channels, [leading])] if leading else []):
        problem(where, f"the leading channel's box gives {choices}, expected {leading}")
    return wanted


def check_picture(where, text_element, html, command, render, folder):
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
        problem(where, f"the feedback's command writes {command[-1]}, the text shows {name}")
        return
    drawn = os.path.join(folder, name)
    subprocess.run([render, *command[1:-1], drawn], check=True)
    try:
        with Image.open(io.BytesIO(png)) as embedded, Image.open(drawn) as rendered:
            if embedded.format != "PNG":
                problem(where, f"{name} is a {embedded.format}, not a PNG")
            if embedded.size != rendered.size or \
                    embedded.convert("RGB").tobytes() != rendered.convert("RGB").tobytes():
                problem(where, f"{name} differs from morvane-render's picture for its command")
    except OSError as error:
        problem(where, f"{name} does not decode: {error}")
    os.remove(drawn)


def command_of(html):
    """The feedback's morvane-render command, as words."""
    codes = html.findall(".//code")
    if len(codes) != 1 or not (codes[0].text or "").startswith("morvane-render "):
        return None
    return codes[0].text.split()


def check_worked_answers(where, html, wanted, lang):
    """The feedback's first paragraph: one worked answer a line, ending in its box's value."""
    paragraph = html.find("p")
    lines = []
    if paragraph is not None:
        lines.append(paragraph.text or "")
        lines.extend(br.tail or "" for br in paragraph.findall("br"))
    separator = "," if lang == "fr" else "."
    if len(lines) != len(wanted):
        problem(where, f"{len(lines)} worked answers for {len(wanted)} boxes: {lines}")
    for line, (symbol, value, _, unit) in zip(lines, wanted):
        ending = f"= {decimal_text(value, separator)}{'' if unit == '°' else ' '}{unit}"
        if not line.startswith(symbol + " = ") or ending not in line.replace("\u2212", "-"):
            problem(where, f"worked answer '{line}' does not end in '{ending}'")


def check(bank, render, lang, variants, category):
    root = ElementTree.parse(bank).getroot()
    if root.tag != "quiz":
        problem(bank, f"the root is <{root.tag}>, not <quiz>")
    current, per_category, names, alternatives = None, {}, set(), {}
    with tempfile.TemporaryDirectory() as folder:
        for question in root:
            kind_of_question = question.get("type")
            if question.tag != "question":
                problem(bank, f"<{question.tag}> among the questions")
            elif kind_of_question == "category":
                path = question.findtext("category/text")
                if not path or not path.startswith("$course$/top/"):
                    problem(bank, f"category {path} outside the course's top category")
                current = path
                per_category.setdefault(path, 0)
            elif kind_of_question == "cloze":
                name = question.findtext("name/text")
                where = f"question '{name}'"
                if not name or name in names:
                    problem(where, "no name, or another question's")
                names.add(name)
                text_element = question.find("questiontext")
                feedback_element = question.find("generalfeedback")
                penalty = question.findtext("penalty")
                if text_element is None or text_element.get("format") != "html" or \
                        feedback_element is None or feedback_element.get("format") != "html":
                    problem(where, "no questiontext or generalfeedback in html format")
                    continue
                if penalty is None or not 0 <= float(penalty) <= 1 or \
                        question.findtext("hidden") != "0":
                    problem(where, f"penalty {penalty} or hidden not as Moodle reads them")
                if current is None or not current.startswith(category + "/"):
                    problem(where, f"in category {current}, not under {category}")
                    continue
                kind = KINDS[lang].get(current[len(category) + 1:])
                if kind is None:
                    problem(where, f"category {current} names no kind")
                    continue
                per_category[current] += 1
                text = text_element.findtext("text") or ""
                feedback = html_of(feedback_element.find("text"), where)
                html = html_of(text_element.find("text"), where)
                alternatives.setdefault(current, set()).update(
                    image.get("alt") for image in html.findall(".//img"))
                command = command_of(feedback)
                if command is None:
                    problem(where, "no morvane-render command in the feedback")
                    continue
                wanted = check_boxes(where, text, kind, command, lang)
                check_worked_answers(where, feedback, wanted, lang)
                check_picture(where, text_element, html, command, render, folder)
            else:
                problem(bank, f"a question of type {kind_of_question}")
    kinds = {path: count for path, count in per_category.items() if path != category}
    if category not in per_category:
        problem(bank, f"no category {category}")
    for path, count in kinds.items():
        if count != variants:
            problem(path, f"{count} questions for {variants} variants")
    for path, alts in alternatives.items():
        # One text for every variant of a kind: it cannot give any variant's answers away.
        if len(alts) != 1:
            problem(path, f"the pictures' text alternatives differ between variants: {alts}")
    return len(kinds)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bank")
    parser.add_argument("render")
    parser.add_argument("--lang", choices=["fr", "en"], required=True)
    parser.add_argument("--variants", type=int, required=True)
    parser.add_argument("--category", required=True)
    arguments = parser.parse_args()
    kinds = check(arguments.bank, arguments.render, arguments.lang, arguments.variants,
                  arguments.category)
    for line in problems:
        print(line)
    print(f"{kinds} kinds of {arguments.variants} questions checked, {len(problems)} problems")
    sys.exit(1 if problems else 0)


main()
