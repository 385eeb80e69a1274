#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each program's --help, in every language of po/languages.tsv, names every option its English
manual page (docs/man/NAME.1.scd) documents, so that a help text left behind by a new option
fails in the language that lacks it."""

import argparse
import os
import re
import subprocess
import sys
import unittest
from pathlib import Path

from man_pages_test import options

man_folder = None
languages_table = None
programs = {}


def language_codes(table):
    rows = [line for line in table.read_text(encoding="utf-8").splitlines() if line and not line.startswith("#")]
    return [row.split("\t")[0] for row in rows]


def names(help_text, option):
    """Whether the help names `option` itself: "--exercise" is not "--exercise-place"."""
    return re.search(r"(?<![\w-])" + re.escape(option) + r"(?![\w-])", help_text) is not None


def missing_options(documented, help_text):
    return sorted(option for option in documented if not names(help_text, option))


def help_in(program, code):
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    environment["LANG"] = code + ".UTF-8"
    run = subprocess.run([program, "--help"], env=environment, capture_output=True, text=True, check=True)
    return run.stdout


class HelpOptionsTest(unittest.TestCase):
    def test_every_help_names_every_documented_option(self):
        codes = language_codes(languages_table)
        self.assertIn("ar", codes)
        self.assertTrue(programs)
        for name, program in sorted(programs.items()):
            documented = options((man_folder / (name + ".1.scd")).read_text(encoding="utf-8"))
            self.assertIn("--help", documented)
            helps = {}
            for code in codes:
                with self.subTest(program=name, language=code):
                    helps[code] = help_in(program, code)
                    self.assertEqual(missing_options(documented, helps[code]), [])
            # Each language speaks its own catalogue's help, not English's.
            self.assertEqual(len(set(helps.values())), len(codes), name)

    def test_an_option_is_found_only_as_itself(self):
        cases = [
            ("      --exercise-place only|first\n", "--exercise", False),
            ("      --exercise-place only|first\n", "--exercise-place", True),
            ("      --exercise SETTINGS\n", "--exercise", True),
            ("  -o, --output FILE\n", "-o", True),
            ("  -o, --output FILE\n", "--output", True),
            ("the messages about --kinds, --variants\n", "--variants", True),
            ("      --format pdf|moodle\n", "--form", False),
            ("      --site-folder DIR\n", "--site", False),
        ]
        for help_text, option, found in cases:
            with self.subTest(option=option, help=help_text):
                self.assertEqual(names(help_text, option), found)
        self.assertEqual(missing_options({"--ask", "--exercise", "--kinds"}, "--kinds LIST --ask-me"),
                         ["--ask", "--exercise"])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--man", required=True, type=Path, help="docs/man")
    parser.add_argument("--languages", required=True, type=Path, help="po/languages.tsv")
    parser.add_argument("--program", action="append", default=[], metavar="NAME=PATH",
                        help="a program and the manual page it is held to, by the page's name")
    arguments, rest = parser.parse_known_args()
    man_folder = arguments.man
    languages_table = arguments.languages
    programs = dict(program.split("=", 1) for program in arguments.program)
    unittest.main(argv=[sys.argv[0], *rest])
