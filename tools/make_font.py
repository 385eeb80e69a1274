#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the two bitmap faces of the picture into src/render/font_data.cpp.

Usage: tools/make_font.py (from anywhere). Needs python3-pil, fonts-dejavu-extra and
fonts-liberation2. See tools/README.md.
"""

import dataclasses
import pathlib

from PIL import Image, ImageDraw, ImageFont

FONTS = pathlib.Path("/usr/share/fonts/truetype")
OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "src/render/font_data.cpp"


@dataclasses.dataclass(frozen=True)
class Face:
    name: str
    path: pathlib.Path
    package: str  # the Debian package; its copyright file holds the licence


# Points at 96 dpi, the em in pixels they give, and the face. Each size takes the face that
# renders cleanest without antialiasing at that em; the small one must keep digits within
# 6 pixels.
SIZES = (
    (8, 11, Face("DejaVu Sans Condensed", FONTS / "dejavu/DejaVuSansCondensed.ttf",
                 "fonts-dejavu-extra")),
    (12, 16, Face("Liberation Sans", FONTS / "liberation2/LiberationSans-Regular.ttf",
                  "fonts-liberation2")),
)
MAX_ROWS = 20
CHARACTERS = [chr(c) for c in range(32, 127)] + ["\u00b5"]
MARGIN = 8  # room around the cell for ink that leaves it


def licence_of(package):
    """Copyright and licence of the font files, from the package's machine-readable
    copyright file (its "Files: *" paragraph)."""
    text = pathlib.Path(f"/usr/share/doc/{package}/copyright").read_text()
    paragraph = next(p for p in text.split("\n\n") if p.startswith("Files: *"))
    lines = []
    for line in paragraph.splitlines()[1:]:
        if line.startswith(" "):
            line = "" if line.strip() == "." else line[1:]
        lines.append(line.rstrip())
    return lines


def cell_height(font):
    ascent, descent = font.getmetrics()
    return ascent + descent


def ink_of(font, character, height):
    """The glyph's ink, one list of columns per cell row, x relative to the pen origin."""
    image = Image.new("1", (2 * MARGIN + 2 * height, height + 2 * MARGIN), 0)
    draw = ImageDraw.Draw(image)
    draw.fontmode = "1"  # FreeType's monochrome rendering: hinted, no grey to threshold
    draw.text((MARGIN, MARGIN), character, font=font, fill=1)
    rows = [
        [x - MARGIN for x in range(image.width) if image.getpixel((x, y))]
        for y in range(image.height)
    ]
    outside = rows[:MARGIN] + rows[MARGIN + height :]
    assert not any(outside), f"{character!r} has ink above or below the cell"
    return rows[MARGIN : MARGIN + height]


def glyph_of(font, character, height):
    """Advance and row bits of one cell; ink left of the pen origin moves into the cell and
    ink beyond the advance widens it, since the cell is all that is drawn."""
    advance = round(font.getlength(character))
    ink = ink_of(font, character, height)
    columns = [x for row in ink for x in row]
    shift = max(0, -min(columns, default=0))
    advance = max(advance, max(columns, default=-1) + shift + 1)
    rows = [sum(1 << (x + shift) for x in row) for row in ink]
    return advance, rows


def render_face(em_pixels, face):
    font = ImageFont.truetype(str(face.path), em_pixels)
    height = cell_height(font)
    assert height <= MAX_ROWS, f"the {em_pixels}-pixel cell is {height} rows"
    return height, [glyph_of(font, c, height) for c in CHARACTERS]


def text_width(glyphs, text):
    return sum(glyphs[CHARACTERS.index(c)][0] for c in text)


def check_fits(faces):
    """The picture's layout: marker digits 6 apart, legends within their slots."""
    _, small = faces[8]
    for digit in "0123456789":
        assert text_width(small, digit) <= 6, f"8-point '{digit}' is too wide"
    _, large = faces[12]
    assert text_width(large, "500 mV/div") <= 94, "sensitivity legend too wide"
    assert text_width(large, "100 ms/div") <= 100, "time-base legend too wide"


def describe(character):
    names = {"\\": "backslash", "'": "apostrophe", "\u00b5": "micro sign"}
    return names.get(character, f"'{character}'")


def face_source(points, face, height, glyphs):
    lines = [
        f"// {face.name}, {points} points",
        f"const BitmapFont kFont{points} = {{{points}, {height}, {{{{",
    ]
    for character, (advance, rows) in zip(CHARACTERS, glyphs):
        bits = ", ".join(f"0x{r:x}" for r in rows)
        lines.append(f"  {{{advance}, {{{bits}}}}},  // {describe(character)}")
    lines.append("}}};")
    return "\n".join(lines)


def licence_notice(points, face):
    notice = [
        f"kFont{points} is a bitmap rendering of {face.name} ({face.path.name}, Debian",
        f"{face.package}) and comes under the face's own licence:",
        "",
        *licence_of(face.package),
    ]
    return "\n".join(f"// {line}".rstrip() for line in notice)


def source(faces):
    notices = "\n//\n".join(licence_notice(points, face) for points, _, face in SIZES)
    header = f"""\
// SPDX-License-Identifier: GPL-3.0-or-later AND Bitstream-Vera AND OFL-1.1
// Generated by tools/make_font.py; do not edit. Rendered without antialiasing.
//
{notices}

// clang-format off
#include "render/font.h"

namespace morvane {{

extern const BitmapFont kFont8;
extern const BitmapFont kFont12;
"""
    bodies = [face_source(points, face, *faces[points]) for points, _, face in SIZES]
    footer = "}  // namespace morvane\n// clang-format on\n"
    return header + "\n" + "\n\n".join(bodies) + "\n\n" + footer


def main():
    faces = {points: render_face(em, face) for points, em, face in SIZES}
    check_fits(faces)
    OUTPUT.write_text(source(faces))


if __name__ == "__main__":
    main()
