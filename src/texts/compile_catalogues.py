#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compiles the language table and one gettext catalogue per language into C++ and JavaScript.

    compile_catalogues.py CATALOGUES_DIR CXX_OUT_DIR JS_OUT_FILE

CATALOGUES_DIR holds languages.tsv (one row a language) and CODE.po for every row. Each message
is a PO entry whose msgctxt is its id in the program and whose msgid is its English; en.po
names the messages, and every other catalogue must translate each of them from the same
English, with the same placeholders ({0}, {1}...) and, where English has plural forms, plural
forms of its own. Anything missing, empty, fuzzy, stale, extra or mismatched stops the build
with the file and the message named.

Each message's texts are C++ variables of their own, which the constant Message::<id> points
to: a program holds the texts of the messages its code names, and a linker leaves out the
others. The pages' JavaScript gets the messages whose id starts with page_, practice_, teacher_
or channel_, one export each, which a page's bundle keeps where the page imports it; the pages'
HTML gets them too, escaped for HTML, from JS_OUT_FILE's .cmake beside it,
which the site's build reads, and the messages whose id starts with app_ as they stand, for the
launcher and the software centres' description.
"""

import json
import os
import re
import sys

REFERENCE = "en"
WINDOW_LANGUAGES = ("fr", "en")
PAGE_PREFIXES = ("page_", "practice_", "teacher_", "channel_")
PLACEHOLDER = re.compile(r"\{(\d)\}")
ID = re.compile(r"^[a-z][a-z0-9_]*$")


class CatalogueError(Exception):
    pass


def unquote(text, where):
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise CatalogueError(f"{where}: a string must be quoted")
    body = text[1:-1]
    out = []
    i = 0
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    while i < len(body):
        c = body[i]
        if c == "\\":
            if i + 1 >= len(body) or body[i + 1] not in escapes:
                raise CatalogueError(f"{where}: unknown escape in {text}")
            out.append(escapes[body[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_po(path):
    """The entries of a PO file: {msgid: entry}, and the header's fields."""
    entries = {}
    entry = None
    field = None

    def finish():
        nonlocal entry
        if entry is not None and "msgid" in entry:
            if entry["msgid"] == "" and "msgctxt" not in entry:
                key = ""
            elif "msgctxt" not in entry:
                raise CatalogueError(f"{path}:{entry['line']}: a message without its id (msgctxt)")
            else:
                key = entry["msgctxt"]
            if key in entries:
                raise CatalogueError(f"{path}:{entry['line']}: '{key}' is there twice")
            entries[key] = entry
        entry = None

    with open(path, encoding="utf-8") as file:
        for number, raw in enumerate(file, 1):
            line = raw.strip()
            where = f"{path}:{number}"
            if not line:
                finish()
                field = None
                continue
            if line.startswith("#~"):
                continue
            if entry is None:
                entry = {"line": number, "flags": set(), "msgstr": {}}
            if line.startswith("#,"):
                entry["flags"].update(f.strip() for f in line[2:].split(","))
                continue
            if line.startswith("#"):
                continue
            if line.startswith('"'):
                if field is None:
                    raise CatalogueError(f"{where}: a string continues nothing")
                kind, index = field
                if kind == "msgstr":
                    entry["msgstr"][index] += unquote(line, where)
                else:
                    entry[kind] += unquote(line, where)
                continue
            keyword, _, rest = line.partition(" ")
            match = re.fullmatch(r"msgstr\[(\d+)\]", keyword)
            if match:
                index = int(match.group(1))
                entry["msgstr"][index] = unquote(rest.strip(), where)
                field = ("msgstr", index)
            elif keyword == "msgstr":
                entry["msgstr"][None] = unquote(rest.strip(), where)
                field = ("msgstr", None)
            elif keyword in ("msgid", "msgid_plural", "msgctxt"):
                if keyword in entry:
                    raise CatalogueError(f"{where}: a second {keyword} without a blank line")
                entry[keyword] = unquote(rest.strip(), where)
                field = (keyword, None)
            else:
                raise CatalogueError(f"{where}: unknown keyword '{keyword}'")
        finish()

    header = {}
    if "" in entries:
        for row in entries.pop("")["msgstr"].get(None, "").split("\n"):
            name, _, value = row.partition(":")
            if value:
                header[name.strip()] = value.strip()
    return entries, header


def plural_rule(header, path):
    """(count, C expression) from the Plural-Forms header."""
    rule = header.get("Plural-Forms")
    if rule is None:
        raise CatalogueError(f"{path}: a message has plural forms but the header no Plural-Forms")
    match = re.fullmatch(r"nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.+?)\s*;?", rule)
    if not match or not re.fullmatch(r"[n0-9\s<>=!&|?:%()+-]+", match.group(2)):
        raise CatalogueError(f"{path}: Plural-Forms '{rule}' is not nplurals=N; plural=EXPR;")
    return int(match.group(1)), match.group(2)


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def check_text(text, where):
    if not text:
        raise CatalogueError(f"{where}: the message is empty")
    if re.sub(PLACEHOLDER, "", text).count("{") or re.sub(PLACEHOLDER, "", text).count("}"):
        raise CatalogueError(f"{where}: a brace that is not a placeholder {{0}} to {{9}}")


def read_languages(path):
    rows = []
    with open(path, encoding="utf-8") as file:
        for number, raw in enumerate(file, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            where = f"{path}:{number}"
            if len(cells) != 5:
                raise CatalogueError(
                    f"{where}: a row is code, name, decimal separator, direction and Qt "
                    "catalogue (or -), separated by tabs"
                )
            code, name, separator, direction, qt = cells
            if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", code):
                raise CatalogueError(f"{where}: '{code}' is not a language code such as pt_BR")
            if len(separator) != 1 or not separator.isascii():
                raise CatalogueError(f"{where}: the decimal separator is one ASCII character")
            if direction not in ("ltr", "rtl"):
                raise CatalogueError(f"{where}: the direction is ltr or rtl")
            if any(row["code"] == code for row in rows):
                raise CatalogueError(f"{where}: '{code}' has two rows")
            rows.append(
                {"code": code, "name": name, "separator": separator,
                 "direction": direction, "qt": "" if qt == "-" else qt}
            )
    for code in WINDOW_LANGUAGES:
        if not any(row["code"] == code for row in rows):
            raise CatalogueError(f"{path}: the window's language '{code}' needs its row")
    return rows


def read_catalogues(folder, rows):
    """{code: {id: [forms]}} and {code: (count, expression)}, checked against en.po."""
    loaded = {}
    for row in rows:
        path = os.path.join(folder, row["code"] + ".po")
        if not os.path.exists(path):
            raise CatalogueError(f"{path}: the language row '{row['code']}' has no catalogue")
        loaded[row["code"]] = (path, *read_po(path))

    ref_path, reference, _ = loaded[REFERENCE]
    for msgid, entry in reference.items():
        if not ID.match(msgid):
            raise CatalogueError(f"{ref_path}:{entry['line']}: '{msgid}' is not an id (a-z, 0-9, _)")

    catalogues = {}
    rules = {}
    for code, (path, entries, header) in loaded.items():
        texts = {}
        plural = any("msgid_plural" in e for e in entries.values())
        rules[code] = plural_rule(header, path) if plural else (1, "0")
        for msgid, ref in reference.items():
            entry = entries.get(msgid)
            if entry is None:
                raise CatalogueError(f"{path}: no message '{msgid}' (see {ref_path}:{ref['line']})")
            where = f"{path}:{entry['line']}: '{msgid}'"
            if "fuzzy" in entry["flags"]:
                raise CatalogueError(f"{where} is fuzzy: check it and drop the flag")
            if entry["msgid"] != ref["msgid"] or entry.get("msgid_plural") != ref.get("msgid_plural"):
                raise CatalogueError(f"{where} translates an older English: update it (msgmerge)")
            if ("msgid_plural" in entry) != ("msgid_plural" in ref):
                raise CatalogueError(f"{where} has plural forms in one catalogue and not in the other")
            if "msgid_plural" in entry:
                count = rules[code][0]
                forms = [entry["msgstr"].get(i, "") for i in range(count)]
                if set(entry["msgstr"]) != set(range(count)):
                    raise CatalogueError(f"{where} needs msgstr[0] to msgstr[{count - 1}]")
            else:
                forms = [entry["msgstr"].get(None, "")]
            for form in forms:
                check_text(form, where)
                if placeholders(form) != placeholders(reference[msgid]["msgstr"].get(None) or
                                                      reference[msgid]["msgstr"][0]):
                    raise CatalogueError(f"{where} does not have the same placeholders as English")
            texts[msgid] = forms
        for msgid, entry in entries.items():
            if msgid not in reference:
                raise CatalogueError(f"{path}:{entry['line']}: '{msgid}' is no message of {ref_path}")
        catalogues[code] = texts
    return list(reference), catalogues, rules


def cxx_string(text):
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20:
            out.append(f"\\{ord(c):03o}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def js_string(text):
    return json.dumps(text, ensure_ascii=False)


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as file:
            if file.read() == text:
                return
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def write_cxx(out_dir, rows, ids, catalogues, rules):
    os.makedirs(out_dir, exist_ok=True)
    generated = "// Generated from the catalogues by src/texts/compile_catalogues.py: do not edit.\n"
    enum_rows = "".join(f"  {row['code']},\n" for row in rows)
    write_if_changed(os.path.join(out_dir, "languages_generated.h"), f"""{generated}#pragma once

#include <cstddef>
#include <cstdint>

namespace morvane {{

// One value a row of po/languages.tsv, in its order.
enum class Language : std::uint8_t {{
{enum_rows}}};
inline constexpr std::size_t kLanguageCount = {len(rows)};

}}  // namespace morvane
""")
    message_rows = "".join(f"  static const Message {msgid};\n" for msgid in ids)
    write_if_changed(os.path.join(out_dir, "messages_generated.h"), f"""{generated}#pragma once

namespace morvane {{

struct MessageTexts;

// One constant a message of po/en.po, Message::<its id>: the address of that message's own
// texts (catalogues_generated.h), so that a program holds the texts its code names and no others.
class Message {{
 public:
  constexpr explicit Message(const MessageTexts& texts) : texts_(&texts) {{}}
  constexpr const MessageTexts& Texts() const {{ return *texts_; }}
  friend constexpr bool operator==(Message, Message) = default;

{message_rows}
 private:
  const MessageTexts* texts_;
}};

}}  // namespace morvane
""")
    # A translator's plural rule is C as gettext writes it, which may mix && and || unbracketed.
    parts = [generated, "#pragma once\n\n#include <cstddef>\n#include <string_view>\n\n"
             '#include "texts/catalogue_row.h"\n\n#pragma GCC diagnostic push\n'
             '#pragma GCC diagnostic ignored "-Wparentheses"\n\nnamespace morvane::catalogues {\n\n']
    for row in rows:
        code = row["code"]
        count, expression = rules[code]
        parts.append(f"constexpr std::size_t PluralForm_{code}([[maybe_unused]] unsigned long n) {{\n")
        parts.append(f"  return static_cast<std::size_t>({expression});\n}}\n\n")
    # Each message's forms are variables of their own, which a linker leaves out of a program
    # whose code never names the message.
    for msgid in ids:
        parts.append(f"inline constexpr std::string_view kForms_{msgid}[] = {{\n")
        spans = []
        first = 0
        for row in rows:
            forms = catalogues[row["code"]][msgid]
            for form in forms:
                parts.append(f"    {cxx_string(form)},\n")
            spans.append(f"{{{first}, {len(forms)}}}")
            first += len(forms)
        parts.append("};\n")
        parts.append(f"inline constexpr MessageTexts kTexts_{msgid} = {{kForms_{msgid}, {{{', '.join(spans)}}}}};\n\n")
    parts.append("}  // namespace morvane::catalogues\n\n#pragma GCC diagnostic pop\n\n"
                 "namespace morvane {\n\n")
    for msgid in ids:
        parts.append(f"inline constexpr Message Message::{msgid}{{catalogues::kTexts_{msgid}}};\n")
    parts.append("\ninline constexpr CatalogueRow kCatalogueRows[kLanguageCount] = {\n")
    for row in rows:
        code = row["code"]
        direction = "RightToLeft" if row["direction"] == "rtl" else "LeftToRight"
        separator = "'\\''" if row["separator"] == "'" else "'" + row["separator"].replace("\\", "\\\\") + "'"
        parts.append(
            f"    {{{{{cxx_string(code)}, {cxx_string(row['name'])}, {separator}, "
            f"TextDirection::{direction}, {cxx_string(row['qt'])}}},\n"
            f"     catalogues::PluralForm_{code}}},\n"
        )
    parts.append("};\n\n}  // namespace morvane\n")
    write_if_changed(os.path.join(out_dir, "catalogues_generated.h"), "".join(parts))


def write_js(path, rows, ids, catalogues, rules):
    page_ids = [m for m in ids if m.startswith(PAGE_PREFIXES)]
    lines = [
        "// Generated from the catalogues by src/texts/compile_catalogues.py: do not edit.",
        "// The languages of po/languages.tsv and the pages' messages, each in every language.",
        "export const kLanguages = [",
    ]
    for row in rows:
        lines.append(
            f"  {{ code: {js_string(row['code'])}, name: {js_string(row['name'])}, "
            f"separator: {js_string(row['separator'])}, direction: {js_string(row['direction'])} }},"
        )
    lines.append("];")
    lines.append("export const kPluralForm = {")
    for row in rows:
        lines.append(f"  {js_string(row['code'])}: (n) => Number({rules[row['code']][1]}),")
    lines.append("};")
    # One export a message, which a page's bundle keeps only where the page imports it.
    for msgid in page_ids:
        lines.append(f"export const {msgid} = {{")
        for row in rows:
            forms = catalogues[row["code"]][msgid]
            value = js_string(forms[0]) if len(forms) == 1 else \
                "[" + ", ".join(js_string(f) for f in forms) + "]"
            lines.append(f"  {row['code']}: {value},")
        lines.append("};")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_if_changed(path, "\n".join(lines) + "\n")


def cmake_string(text):
    return plain_cmake_string(text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;"))


def plain_cmake_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("$", "\\$")
    return '"' + escaped.replace("\n", "\\n") + '"'


def write_cmake(path, rows, ids, catalogues):
    page_ids = [m for m in ids if m.startswith(PAGE_PREFIXES)]
    lines = [
        "# Generated from the catalogues by src/texts/compile_catalogues.py: do not edit.",
        "# The page's messages for its HTML, escaped: MORVANE_TEXT_<code>_<id>; the launcher's as",
        "# they stand: MORVANE_PLAIN_<code>_<id>.",
        f'set(MORVANE_LANGUAGE_CODES "{";".join(row["code"] for row in rows)}")',
        f'set(MORVANE_PAGE_MESSAGES "{";".join(page_ids)}")',
    ]
    for row in rows:
        lines.append(f'set(MORVANE_DIRECTION_{row["code"]} "{row["direction"]}")')
        lines.append(f'set(MORVANE_NAME_{row["code"]} {cmake_string(row["name"])})')
        for msgid in page_ids:
            lines.append(f'set(MORVANE_TEXT_{row["code"]}_{msgid} '
                         f'{cmake_string(catalogues[row["code"]][msgid][0])})')
        for msgid in (m for m in ids if m.startswith("app_")):
            lines.append(f'set(MORVANE_PLAIN_{row["code"]}_{msgid} '
                         f'{plain_cmake_string(catalogues[row["code"]][msgid][0])})')
    write_if_changed(path, "\n".join(lines) + "\n")


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    folder, cxx_dir, js_file = argv[1:]
    try:
        rows = read_languages(os.path.join(folder, "languages.tsv"))
        ids, catalogues, rules = read_catalogues(folder, rows)
    except (CatalogueError, OSError) as error:
        print(f"catalogues: {error}", file=sys.stderr)
        return 1
    write_cxx(cxx_dir, rows, ids, catalogues, rules)
    write_js(js_file, rows, ids, catalogues, rules)
    write_cmake(os.path.splitext(js_file)[0] + ".cmake", rows, ids, catalogues)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
