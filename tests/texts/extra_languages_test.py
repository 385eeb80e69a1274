#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Morvane built with catalogues made here, run through its front ends.

The build takes po/ with English replaced by a pseudo-language (every message wrapped in
⟦…⟧ and each word a third longer) and one more, made-up language, "zz" (right to left, three
plural forms, an apostrophe before the decimals): one more catalogue file and one more row of
the table, nothing else. Then:
- the pseudo-language: morvane-render's and morvane-worksheet's help and messages, a worksheet
  PDF with its key, a Moodle bank and the window's texts show no words that did not come from
  the catalogue, and the PDF's longer words still fit its pages without running into each
  other;
- the made-up language: found by the locale, by --lang in the worksheets and the bank, and
  listed in the help;
- the practice page's and the window page's scripts, run under node with the catalogues this
  build compiled, show every one of their words in each of the three languages.
"""

import argparse
import html.parser
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

ARGS = None
PROGRAMS = {}

OPEN, CLOSE = "\u27e6", "\u27e7"
ZZ = "\u2039zz\u203a "  # the made-up language's mark before each message
PLACEHOLDER = re.compile(r"\{\d\}")


# -- the catalogues ----------------------------------------------------------------------------

def po_strings(line):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', line)


def transform_po(text, change, header, plural_forms=2):
    """Each msgstr of a PO file through `change`, the header replaced by `header`; a message
    with plural forms gets `plural_forms` of them, the last repeated."""
    out, entry, in_header = [], [], True

    def flush():
        nonlocal entry, in_header
        block = "\n".join(entry)
        if in_header and 'msgid ""' in block and "msgctxt" not in block:
            out.append(header)
        elif block:
            out.append(rewrite(block))
        in_header = in_header and "msgctxt" not in block
        entry = []

    def rewrite(block):
        lines, result, current = block.split("\n"), [], None
        for line in lines:
            if line.startswith("msgstr"):
                current = [line.split(" ", 1)[0], po_strings(line)]
                result.append(current)
            elif line.startswith('"') and current is not None:
                current[1] += po_strings(line)
            else:
                current = None
                result.append(line)
        text_lines = []
        for item in result:
            if isinstance(item, list):
                keyword, parts = item
                value = decode("".join(parts))
                text_lines.append(f"{keyword} {encode(change(value))}")
            else:
                text_lines.append(item)
        last = text_lines[-1]
        for form in range(2, plural_forms) if last.startswith("msgstr[1]") else ():
            text_lines.append(last.replace("msgstr[1]", f"msgstr[{form}]", 1))
        return "\n".join(text_lines)

    for line in text.split("\n"):
        if line.strip():
            entry.append(line)
        else:
            flush()
    flush()
    return "\n\n".join(out) + "\n"


def decode(text):
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r"\\(.)", lambda match: escapes[match.group(1)], text)


def encode(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace(
        "\t", "\\t") + '"'


def lengthened(word):
    return word + word[: math.ceil(len(word) / 3)]


def pseudo(text):
    """Each word a third longer, placeholders and option words kept, the whole wrapped."""
    def each(match):
        word = match.group(0)
        return word if word.startswith("{") else lengthened(word)
    longer = re.sub(r"\{\d\}|(?<![-\w])[^\W\d_]+", each, text)
    return OPEN + longer + CLOSE


def made_up(text):
    return ZZ + text


def header(language, plural):
    return (f'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
            f'"Language: {language}\\n"\n"Plural-Forms: {plural}\\n"')


def write_catalogues(folder, source):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(source, "en.po"), encoding="utf-8") as file:
        english = file.read()
    files = {
        "fr.po": open(os.path.join(source, "fr.po"), encoding="utf-8").read(),
        "en.po": transform_po(english, pseudo, header("en", "nplurals=2; plural=(n != 1);")),
        "zz.po": transform_po(english, made_up, header(
            "zz", "nplurals=3; plural=(n == 1 ? 0 : n == 2 ? 1 : 2);"), plural_forms=3),
        # The window's two languages and the made-up one: the other rows' catalogues translate
        # the real English, which the pseudo-language replaces.
        "languages.tsv": "".join(
            line for line in open(os.path.join(source, "languages.tsv"), encoding="utf-8")
            if line.startswith("#") or line.split("\t")[0] in ("fr", "en"))
        + "zz\tZzish\t'\trtl\t-\n",
    }
    for name, text in files.items():
        path = os.path.join(folder, name)
        if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
            with open(path, "w", encoding="utf-8") as file:
                file.write(text)


def build(source, build_folder, catalogues):
    subprocess.run(
        ["cmake", "-S", source, "-B", build_folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
         "-DMORVANE_BUILD_UI=OFF", "-DBUILD_TESTING=ON", f"-DMORVANE_CATALOGUES={catalogues}"],
        check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_folder, "-j", "8", "--target", "morvane-render",
                    "morvane-worksheet", "morvane_window_texts"], check=True,
                   stdout=subprocess.DEVNULL)
    PROGRAMS["render"] = os.path.join(build_folder, "src/cli/morvane-render")
    PROGRAMS["worksheet"] = os.path.join(build_folder, "src/worksheet/morvane-worksheet")
    PROGRAMS["window"] = os.path.join(build_folder, "tests/texts/morvane_window_texts")


# -- what is left once the catalogue's texts are taken out ---------------------------------------

UNITS = {"s", "ms", "µs", "ns", "Hz", "kHz", "MHz", "V", "mV", "µV", "kV", "div", "%", "°", "pixels"}
SYMBOLS = {"T", "f", "Δt", "φ", "τ", "α"}
DATA = re.compile(r"^[\d.,'·×=±/()\[\]:;%°+\-–—…_\"“”«»~#]*$")


def without_catalogue_texts(text):
    """The text with every ⟦…⟧ taken out, innermost first."""
    inner = re.compile(OPEN + "[^" + OPEN + CLOSE + "]*" + CLOSE)
    while True:
        shorter = inner.sub(" ", text)
        if shorter == text:
            return text
        text = shorter


def is_data(token, allowed):
    """A number, a unit, a symbol, or a formula of them such as 1/T or 4 div × 1 ms/div."""
    if token in allowed:
        return True
    pieces = [p for p in re.split(r"[/×=±()\u2212+\-.,;:'·\[\]]+", token) if p]
    number_and_unit = re.compile(r"\d+(" + "|".join(map(re.escape, UNITS)) + ")")
    return all(p.isdigit() or p in UNITS or p in SYMBOLS or p in allowed or
               number_and_unit.fullmatch(p) for p in pieces) or \
        DATA.match(token) is not None


def foreign_words(text, allowed=()):
    """The words of `text`, outside the catalogue's, that are no number, unit or symbol."""
    left = without_catalogue_texts(text)
    foreign = []
    for line in left.split("\n"):
        if line.lstrip().startswith(("morvane-render", "--")):
            continue  # a command to type again, as data
        foreign += [token for token in line.split() if not is_data(token, allowed)]
    return foreign


def run(program, *args, language="C.UTF-8", check=True):
    env = dict(os.environ, LANG=language, LC_ALL="", LC_MESSAGES="")
    result = subprocess.run([PROGRAMS[program], *args], capture_output=True, text=True, env=env)
    if check:
        assert result.returncode == 0, result.stderr
    return result


# -- the PDF's words and their boxes -------------------------------------------------------------

class Words(html.parser.HTMLParser):
    """pdftotext -bbox's pages and words."""

    def __init__(self):
        super().__init__()
        self.pages, self.current = [], None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "page":
            self.pages.append({"width": float(attrs["width"]), "height": float(attrs["height"]),
                               "words": []})
        elif tag == "word":
            self.current = [float(attrs[k]) for k in ("xmin", "ymin", "xmax", "ymax")] + [""]
            self.pages[-1]["words"].append(self.current)

    def handle_data(self, data):
        if self.current is not None:
            self.current[4] += data

    def handle_endtag(self, tag):
        if tag == "word":
            self.current = None


def pdf_pages(path):
    bbox = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True,
                          check=True).stdout
    words = Words()
    words.feed(bbox)
    return words.pages


def overlapping(words):
    pairs = []
    for i, a in enumerate(words):
        for b in words[i + 1:]:
            width = min(a[2], b[2]) - max(a[0], b[0])
            height = min(a[3], b[3]) - max(a[1], b[1])
            if width > 0.5 and height > 0.5:
                pairs.append((a[4], b[4]))
    return pairs


class PseudoLanguage(unittest.TestCase):
    def test_the_help_and_the_messages_are_the_catalogues(self):
        for program in ("render", "worksheet"):
            with self.subTest(program):
                help_text = run(program, "--help").stdout
                self.assertTrue(help_text.startswith(OPEN), help_text[:80])
                self.assertEqual(without_catalogue_texts(help_text).strip(), "")
        for program, args in (("render", ["--grid", "3", "-o", "x.png"]),
                              ("render", ["--ch1", "f=0", "-o", "x.png"]),
                              ("render", ["--frobnicate"]),
                              ("worksheet", ["--lang", "xx", "-o", "x.pdf"]),
                              ("worksheet", ["--variants", "0", "-o", "x.pdf"])):
            with self.subTest(" ".join(args)):
                errors = run(program, *args, check=False)
                self.assertEqual(errors.returncode, 2)
                for line in errors.stderr.splitlines():
                    left = without_catalogue_texts(line).strip()
                    self.assertIn(left, ("", f"morvane-{program}:"), line)

    def test_a_worksheet_shows_only_the_catalogues_words_and_they_fit(self):
        with tempfile.TemporaryDirectory() as folder:
            for per_page in ("1", "3"):
                path = os.path.join(folder, f"set-{per_page}.pdf")
                run("worksheet", "--lang", "en", "--variants", "2", "--seed", "1700000000",
                    "--per-page", per_page, "-o", path)
                text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                                      text=True, check=True).stdout
                with self.subTest(per_page=per_page, check="words"):
                    self.assertEqual(foreign_words(text), [])
                for number, page in enumerate(pdf_pages(path), 1):
                    with self.subTest(per_page=per_page, page=number, check="fit"):
                        words = page["words"]
                        outside = [w[4] for w in words if w[0] < 18 or w[2] > page["width"] - 18
                                   or w[1] < 18 or w[3] > page["height"] - 18]
                        self.assertEqual(outside, [])
                        self.assertEqual(overlapping(words), [])

    def test_a_bank_shows_only_the_catalogues_words(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "bank.xml")
            run("worksheet", "--lang", "en", "--variants", "2", "--seed", "1700000000", "-o", path)
            texts = []
            for element in ElementTree.parse(path).iter("text"):
                content = element.text or ""
                if "<" in content:
                    # A command to type again is data.
                    content = re.sub(r"<code>.*?</code>", " ", content, flags=re.S)
                    content = re.sub(r"<[^>]+>", " ", content)
                texts.append(content)
            shown = re.sub(r"\{1:(NUMERICAL|MULTICHOICE):[^}]*\}", " ",
                           without_catalogue_texts("\n".join(texts)))
            # Category paths and the class's name are the teacher's words: the title is the
            # catalogue's, "$course$" Moodle's.
            self.assertEqual(foreign_words(shown, allowed={"$course$/top/", "$course$"}), [])

    def test_the_window_in_english_shows_only_the_catalogues_words(self):
        lines = run("window").stdout.splitlines()
        english = [text for where, text in (line.split("\t", 1) for line in lines) if where == "en"]
        self.assertGreater(len(english), 90)
        for text in english:
            self.assertEqual(foreign_words(text, allowed={"Hz", "1", "2", "3", "4"}), [], text)
        # The start-up is French, from the French catalogue: none of the pseudo-language.
        startup = [text for where, text in (line.split("\t", 1) for line in lines)
                   if where not in ("fr", "en")]
        self.assertFalse([t for t in startup if OPEN in t])


# The page's own words, as its scripts take them from the catalogues, each one called with
# sample arguments where it takes some; printed as JSON by node.
PAGE_WORDS = """
import { kTexts } from "./practice/practice_texts.js";
import { kModuleFailed, kNoWebAssembly } from "./window/page_texts.js";
import * as catalogues from "./shared/catalogues.js";
const said = {};
for (const [code, texts] of Object.entries(kTexts)) {
  said[code] = {};
  for (const [key, text] of Object.entries(texts))
    said[code][key] = typeof text === "function" ? text(2, 3, "{x}") : text;
  for (const [id, message] of Object.entries(catalogues))
    if (id.startsWith("page_")) said[code][id] = message[code];
}
said.everyLanguage = [kNoWebAssembly, kModuleFailed];
console.log(JSON.stringify(said));
"""


def page_words():
    with tempfile.TemporaryDirectory() as folder:
        # The scripts in their folders, as the site's build lays them out.
        for script in ("shared/texts.js", "practice/practice_texts.js", "window/page_texts.js"):
            os.makedirs(os.path.join(folder, os.path.dirname(script)), exist_ok=True)
            shutil.copy(os.path.join(ARGS.source, "src/web", script),
                        os.path.join(folder, script))
        shutil.copy(os.path.join(ARGS.build, "build/src/texts/catalogues.js"),
                    os.path.join(folder, "shared"))
        with open(os.path.join(folder, "package.json"), "w") as file:
            file.write('{"type": "module"}')
        with open(os.path.join(folder, "words.js"), "w") as file:
            file.write(PAGE_WORDS)
        return json.loads(subprocess.run(["node", os.path.join(folder, "words.js")],
                                         capture_output=True, text=True, check=True).stdout)


class PracticePage(unittest.TestCase):
    # What the scripts add that is no message: a warning sign. (The language button names a
    # row of the table; the pages' tests check it.)
    NOT_MESSAGES = {"unread"}

    def test_its_words_are_the_catalogues_in_every_language(self):
        words = page_words()
        self.assertEqual(sorted(k for k in words if k != "everyLanguage"), ["en", "fr", "zz"])
        for key, text in words["en"].items():
            if key not in self.NOT_MESSAGES:
                self.assertEqual(without_catalogue_texts(text).replace("{x}", "").strip(" 23"),
                                 "", key)
        for key, text in words["zz"].items():
            if key not in self.NOT_MESSAGES:
                self.assertIn(ZZ, text, key)
        # Three plural forms: 2 takes the second.
        self.assertEqual(words["zz"]["summary"], ZZ + "2 right answers out of 3.")
        for text in words["everyLanguage"]:
            self.assertIn(ZZ, text)
            self.assertIn(OPEN, text)


class MadeUpLanguage(unittest.TestCase):
    def test_the_locale_finds_it(self):
        for program in ("render", "worksheet"):
            with self.subTest(program):
                self.assertTrue(run(program, "--help", language="zz_ZZ.UTF-8").stdout.startswith(ZZ))
        errors = run("render", "--grid", "3", "-o", "x.png", language="zz_ZZ.UTF-8", check=False)
        self.assertIn(f"morvane-render: {ZZ}", errors.stderr)

    def test_the_worksheets_and_the_bank_speak_it(self):
        self.assertIn("fr, en, zz", run("worksheet", "--help").stdout)
        with tempfile.TemporaryDirectory() as folder:
            pdf = os.path.join(folder, "set.pdf")
            run("worksheet", "--lang", "zz", "--kinds", "duty", "--variants", "3", "--seed",
                "1700000000", "--per-page", "1", "-o", pdf)
            text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                                  check=True).stdout
            # Its row reads right to left: the pages' lines are ordered so, and the text read back
            # keeps the mark's opening sign at the line's other end.
            self.assertIn(ZZ[1:] + "Duty cycle", text)
            self.assertIn(ZZ[1:] + "Answer key", text)
            # Its decimal separator: a duty cycle such as 37'5 %.
            self.assertRegex(text, r"\d'\d")
            bank = os.path.join(folder, "bank.xml")
            run("worksheet", "--lang", "zz", "--kinds", "duty", "--variants", "3", "-o", bank)
            with open(bank, encoding="utf-8") as file:
                self.assertIn(ZZ + "Each reading is accepted", file.read())


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--build")
    parser.add_argument("--write-catalogues", metavar="FOLDER",
                        help="only write the test catalogues, for the page's build")
    ARGS, rest = parser.parse_known_args()
    if ARGS.write_catalogues:
        write_catalogues(ARGS.write_catalogues, os.path.join(ARGS.source, "po"))
        sys.exit(0)
    catalogues = os.path.join(ARGS.build, "catalogues")
    write_catalogues(catalogues, os.path.join(ARGS.source, "po"))
    build(ARGS.source, os.path.join(ARGS.build, "build"), catalogues)
    unittest.main(argv=[sys.argv[0]] + rest)
