#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A page's module holds the texts of the messages its code names, in every language, and
none of the others: not the programs' help pages, not the words only the pages' scripts say,
not those only the other page's module names."""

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
        for msgid in ARGS.holds:
            with self.subTest(msgid):
                self.assertEqual(set(self.held(msgid).values()), {True})

    def test_holds_no_help_page_nor_the_pages_own_words(self):
        for msgid in ("cli_render_help", "cli_worksheet_help", "page_copy_link", "practice_series_rule",
                      "app_summary", *ARGS.lacks):
            with self.subTest(msgid):
                self.assertEqual(set(self.held(msgid).values()), {False})


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--module", required=True, help="a page's module, morvane.wasm")
    parser.add_argument("--holds", nargs="+", required=True, help="messages its code names")
    parser.add_argument("--lacks", nargs="+", default=[], help="messages only the other names")
    parser.add_argument("--catalogues", required=True, help="po/")
    parser.add_argument("--texts", required=True, help="src/texts, for its compiler's reader")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
