# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a picture with PIL and prints its format, width, height and mode on one line,
then every pixel as three bytes R, G, B, top row first."""

import sys

from PIL import Image

with Image.open(sys.argv[1]) as image:
    header = f"{image.format} {image.width} {image.height} {image.mode}\n"
    sys.stdout.buffer.write(header.encode("ascii"))
    sys.stdout.buffer.write(image.convert("RGB").tobytes())
