#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's module holds the texts of the messages its code names, in every language, and
none of the others: not the programs' help pages, not the words only the pages' scripts say."""

import argparse
import os
import sys
import unittest

ARGS = None


def catalogues():
    sys.path.insert(0, ARGS.texts)
    import compile_catalogues

    rows = compile_catalogues.read_languages(os.path.join(ARGS.catalogues, "languages.tsv"))
    _, texts, _ = compile_catalogues.read_catalogues(ARGS.catalogues, rows)
    return texts


class PageModule(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(ARGS.module, "rb") as file:
            cls.module = file.read()
        cls.texts = catalogues()

    def held(self, msgid):
        return {code: texts[msgid][0].encode() in self.module for code, texts in self.texts.items()}

    def test_holds_what_its_code_names_in_every_language(self):
        for msgid in ("kind_period", "usage_expected", "views_declenchement1"):
            with self.subTest(msgid):
                self.assertEqual(set(self.held(msgid).values()), {True})

    def test_holds_no_help_page_nor_the_pages_own_words(self):
        for msgid in ("cli_render_help", "cli_worksheet_help", "page_copy_link", "practice_series_rule",
                      "app_summary"):
            with self.subTest(msgid):
                self.assertEqual(set(self.held(msgid).values()), {False})


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--module", required=True, help="the page's morvane.wasm")
    parser.add_argument("--catalogues", required=True, help="po/")
    parser.add_argument("--texts", required=True, help="src/texts, for its compiler's reader")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
