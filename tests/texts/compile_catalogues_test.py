#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The build's compiler of the catalogues: what it refuses, each with the file and message it
names, and that po/ itself is gettext's valid PO and compiles."""

import argparse
import os
import shlex
import subprocess
import sys
import tempfile
import unittest

ARGS = None

HEADER = '''msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\\n"
"Plural-Forms: {plural}\\n"

'''

ENGLISH = {
    "greeting": ("Hello {0}", "Hello {0}"),
    "page_leave": ("Goodbye", "Goodbye"),
}
FRENCH = {
    "greeting": ("Hello {0}", "Bonjour {0}"),
    "page_leave": ("Goodbye", "Au revoir"),
}
PLURAL_EN = ("{0} file", "{0} files", ["{0} file", "{0} files"])
PLURAL_FR = ("{0} file", "{0} files", ["{0} fichier", "{0} fichiers"])


def po(messages, plural=None, rule="nplurals=2; plural=(n != 1);", flags=None):
    text = HEADER.format(plural=rule)
    for msgid, (english, translated) in messages.items():
        if flags and msgid in flags:
            text += f"#, {flags[msgid]}\n"
        text += f'msgctxt "{msgid}"\nmsgid "{english}"\nmsgstr "{translated}"\n\n'
    if plural:
        one, many, forms = plural
        text += f'msgctxt "page_files"\nmsgid "{one}"\nmsgid_plural "{many}"\n'
        text += "".join(f'msgstr[{i}] "{form}"\n' for i, form in enumerate(forms)) + "\n"
    return text


ROWS = "fr\tFrançais\t,\tltr\tqtbase_fr\nen\tEnglish\t.\tltr\t-\n"


class Compiler(unittest.TestCase):
    def compile(self, files, then=None):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in files.items():
                with open(os.path.join(folder, name), "w", encoding="utf-8") as file:
                    file.write(text)
            out = os.path.join(folder, "out")
            run = subprocess.run(
                [sys.executable, ARGS.compiler, folder, os.path.join(out, "texts"), os.path.join(out, "catalogues.js")],
                capture_output=True, text=True,
            )
            generated = {}
            if run.returncode == 0:
                for name in ("texts/catalogues_generated.h", "catalogues.js"):
                    with open(os.path.join(out, name), encoding="utf-8") as file:
                        generated[name] = file.read()
                if then:
                    then(out)
            return run, generated

    def good(self):
        return {
            "languages.tsv": ROWS,
            "en.po": po(ENGLISH, PLURAL_EN),
            "fr.po": po(FRENCH, PLURAL_FR, "nplurals=2; plural=(n > 1);"),
        }

    def test_compiles_every_form_of_every_language(self):
        run, generated = self.compile(self.good())
        self.assertEqual(run.returncode, 0, run.stderr)
        cxx = generated["texts/catalogues_generated.h"]
        for text in ('"Bonjour {0}"', '"{0} fichiers"', '"Hello {0}"', "return static_cast<std::size_t>((n > 1));"):
            self.assertIn(text, cxx)
        js = generated["catalogues.js"]
        # The pages get their own messages only, one export each, in every language.
        self.assertIn('export const page_leave = {\n  fr: "Au revoir",\n  en: "Goodbye",\n};', js)
        self.assertIn('export const page_files = {\n  fr: ["{0} fichier", "{0} fichiers"],', js)
        self.assertNotIn("Bonjour", js)

    def test_refuses_what_would_show_a_wrong_or_missing_text(self):
        def french(**changes):
            messages = dict(FRENCH)
            for key, value in changes.items():
                if value is None:
                    del messages[key]
                else:
                    messages[key] = value
            return messages

        cases = [
            ("a missing message", {"fr.po": po(french(greeting=None), PLURAL_FR)}, "fr.po: no message 'greeting'"),
            ("an empty message", {"fr.po": po(french(page_leave=("Goodbye", "")), PLURAL_FR)}, "'page_leave': the message is empty"),
            ("a fuzzy message", {"fr.po": po(FRENCH, PLURAL_FR, flags={"greeting": "fuzzy"})}, "'greeting' is fuzzy"),
            ("an older English", {"fr.po": po(french(greeting=("Hi {0}", "Salut {0}")), PLURAL_FR)}, "'greeting' translates an older English"),
            ("a lost placeholder", {"fr.po": po(french(greeting=("Hello {0}", "Bonjour")), PLURAL_FR)}, "'greeting' does not have the same placeholders"),
            ("a new placeholder", {"fr.po": po(french(greeting=("Hello {0}", "Bonjour {0} {1}")), PLURAL_FR)}, "same placeholders"),
            ("a stray brace", {"fr.po": po(french(page_leave=("Goodbye", "Au {revoir}")), PLURAL_FR)}, "a brace that is not a placeholder"),
            ("a message English lacks", {"fr.po": po(french(extra=("Extra", "En plus")), PLURAL_FR)}, "'extra' is no message of"),
            ("too few plural forms", {"fr.po": po(FRENCH, ("{0} file", "{0} files", ["{0} fichier"]), "nplurals=2; plural=(n > 1);")}, "needs msgstr[0] to msgstr[1]"),
            ("a plural rule that is not C", {"fr.po": po(FRENCH, PLURAL_FR, "nplurals=2; plural=n.length;")}, "is not nplurals=N; plural=EXPR;"),
            ("a row without its catalogue", {"languages.tsv": ROWS + "de\tDeutsch\t,\tltr\tqtbase_de\n"}, "de.po: the language row 'de' has no catalogue"),
            ("no row for a window language", {"languages.tsv": "en\tEnglish\t.\tltr\t-\n"}, "the window's language 'fr' needs its row"),
            ("a row of four columns", {"languages.tsv": ROWS + "de\tDeutsch\t,\tltr\n"}, "a row is code, name"),
            ("a direction that is neither", {"languages.tsv": ROWS + "ar\tالعربية\t,\tright\t-\n"}, "the direction is ltr or rtl"),
            ("a message without its id", {"fr.po": po(FRENCH, PLURAL_FR) + 'msgid "Loose"\nmsgstr "Libre"\n'}, "a message without its id"),
        ]
        for name, changed, said in cases:
            with self.subTest(name):
                files = self.good()
                files.update(changed)
                run, _ = self.compile(files)
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertIn(said, run.stderr)

    def test_takes_more_plural_forms_and_a_right_to_left_language(self):
        files = self.good()
        files["languages.tsv"] = ROWS + "uk\tУкраїнська\t,\tltr\tqtbase_uk\nar\tالعربية\t,\trtl\tqtbase_ar\n"
        rule = "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);"
        files["uk.po"] = po(FRENCH, ("{0} file", "{0} files", ["{0} файл", "{0} файли", "{0} файлів"]), rule)
        arabic = "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);"
        files["ar.po"] = po(FRENCH, ("{0} file", "{0} files", [f"{{0}} ملف {i}" for i in range(6)]), arabic)
        run, generated = self.compile(files, then=self.compiles_with_the_build_warnings)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("TextDirection::RightToLeft", generated["texts/catalogues_generated.h"])
        self.assertIn('  uk: ["{0} файл", "{0} файли", "{0} файлів"],', generated["catalogues.js"])


    def test_a_program_holds_the_texts_its_code_names_and_no_others(self):
        run, _ = self.compile(self.good(), then=self.holds_only_the_greeting)
        self.assertEqual(run.returncode, 0, run.stderr)

    def holds_only_the_greeting(self, out):
        program = os.path.join(out, "greeting.cpp")
        with open(program, "w", encoding="utf-8") as file:
            file.write('#include <cstdio>\n#include "texts/texts.h"\n'
                       "int main(int argc, char**) {\n"
                       "  const std::string_view said = morvane::Text(morvane::Message::greeting,\n"
                       "    static_cast<morvane::Language>(argc - 1));\n"
                       "  std::fwrite(said.data(), 1, said.size(), stdout);\n}\n")
        binary = os.path.join(out, "greeting")
        run = subprocess.run([ARGS.cxx, "-std=c++20", "-O2", "-I", out, "-I", ARGS.source_dir,
                              program, "-o", binary], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        runner = shlex.split(ARGS.run_with)
        self.assertEqual(subprocess.run([*runner, binary], capture_output=True, text=True).stdout, "Bonjour {0}")
        self.assertEqual(subprocess.run([*runner, binary, "en"], capture_output=True, text=True).stdout,
                         "Hello {0}")
        with open(binary, "rb") as file:
            held = file.read()
        for other in ("Au revoir", "Goodbye", "fichiers"):
            self.assertFalse(other.encode() in held, f"the program holds '{other}'")

    def compiles_with_the_build_warnings(self, out):
        """Ukrainian's and Arabic's rules, as gettext gives them, compile as the build does."""
        program = os.path.join(out, "rules.cpp")
        with open(program, "w", encoding="utf-8") as file:
            file.write('#include "texts/texts.h"\n'
                       "static_assert(morvane::Text(morvane::Message::page_files, morvane::Language::uk)"
                       ' == "{0} файл");\n'
                       "int main() { return static_cast<int>(morvane::kCatalogueRows[2]"
                       ".plural_form(3) + morvane::kCatalogueRows[3].plural_form(3)); }\n")
        run = subprocess.run(
            [ARGS.cxx, "-std=c++20", "-fsyntax-only", "-Wall", "-Wextra", "-Wpedantic",
             "-Wconversion", "-Wshadow", "-Werror", "-I", out, "-I", ARGS.source_dir, program],
            capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)


class Catalogues(unittest.TestCase):
    def test_are_valid_for_gettexts_own_tools(self):
        for name in sorted(os.listdir(ARGS.catalogues)):
            if name.endswith(".po"):
                with self.subTest(name):
                    run = subprocess.run([ARGS.msgfmt, "--check", "-o", os.devnull,
                                          os.path.join(ARGS.catalogues, name)], capture_output=True, text=True)
                    self.assertEqual(run.returncode, 0, run.stderr)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--catalogues", required=True)
    parser.add_argument("--msgfmt", required=True)
    parser.add_argument("--cxx", required=True, help="the build's C++ compiler")
    parser.add_argument("--source-dir", required=True, help="src/, for texts/catalogue_row.h")
    parser.add_argument("--run-with", default="", help="what runs the build's programs (qemu for a cross-build)")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
