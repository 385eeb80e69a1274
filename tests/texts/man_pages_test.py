#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every translated manual page (docs/man/LANG/NAME.scd) documents every option its English page
(docs/man/NAME.scd) documents, so that a translation left behind by a new option fails."""

import argparse
import re
import sys
import unittest
from pathlib import Path

# An option as the pages write it, in bold: *--measure*, *-o*, *--format scorm*.
OPTION = re.compile(r"\*(--?[A-Za-z][A-Za-z0-9-]*)")

man_folder = None


def options(text):
    return set(OPTION.findall(text))


def missing_options(english, translated):
    """The options the English page names that the translation does not, sorted."""
    return sorted(options(english) - options(translated))


class ManPagesTest(unittest.TestCase):
    def test_every_translation_documents_every_english_option(self):
        pages = sorted(man_folder.glob("*.scd"))
        self.assertTrue(pages, man_folder)
        languages = sorted(folder for folder in man_folder.iterdir() if folder.is_dir())
        self.assertTrue(languages, man_folder)
        # The check reads the options as the pages write them.
        self.assertIn("--measure", options((man_folder / "morvane-render.1.scd").read_text(encoding="utf-8")))
        for page in pages:
            english = page.read_text(encoding="utf-8")
            for language in languages:
                with self.subTest(page=page.name, language=language.name):
                    translated = language / page.name
                    self.assertTrue(translated.exists(), translated)
                    self.assertEqual(missing_options(english, translated.read_text(encoding="utf-8")), [])

    def test_an_option_left_out_is_named(self):
        english = "*--site* _FOLDER_\n\n*--mastery* _PERCENT_\n\t... (*--lang*)\n*-o* _FILE_"
        self.assertEqual(missing_options(english, "*--site* _DOSSIER_\n*-o* _FICHIER_"),
                         ["--lang", "--mastery"])
        self.assertEqual(missing_options(english, english.replace("FOLDER", "DOSSIER")), [])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--man", required=True, type=Path, help="docs/man")
    arguments, rest = parser.parse_known_args()
    man_folder = arguments.man
    unittest.main(argv=[sys.argv[0], *rest])
