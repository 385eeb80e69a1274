#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes src/model/latin_composition.cpp: every canonical composition of a Latin letter (or a
Latin letter already composed) with one combining mark of U+0300..U+036F, from Python's
unicodedata, so that the programs compose typed text as Unicode's NFC does without ICU.

    tools/make_latin_composition.py > src/model/latin_composition.cpp
"""
import sys
import unicodedata

LATIN = [range(0x00C0, 0x0250), range(0x1E00, 0x1F00)]


def pairs():
    found = []
    for block in LATIN:
        for code in block:
            decomposition = unicodedata.decomposition(chr(code)).split()
            if len(decomposition) != 2 or decomposition[0].startswith("<"):
                continue
            base, mark = (int(part, 16) for part in decomposition)
            if not 0x0300 <= mark <= 0x036F:
                continue
            # Composition exclusions never come out of NFC.
            if unicodedata.normalize("NFC", chr(base) + chr(mark)) != chr(code):
                continue
            found.append((base, mark, code))
    return sorted(found)


def main():
    rows = pairs()
    out = sys.stdout
    out.write("// SPDX-License-Identifier: GPL-3.0-or-later\n")
    out.write("// Written by tools/make_latin_composition.py (Unicode %s); do not edit.\n"
              % unicodedata.unidata_version)
    out.write('#include "model/latin_composition.h"\n\nnamespace morvane {\n\n')
    out.write("// clang-format off\n")
    out.write("const std::array<Composition, %d> kLatinCompositions = {{\n" % len(rows))
    for base, mark, code in rows:
        out.write("    {0x%04X, 0x%04X, 0x%04X},\n" % (base, mark, code))
    out.write("}};\n// clang-format on\n\n}  // namespace morvane\n")


if __name__ == "__main__":
    main()
