# SPDX-License-Identifier: GPL-3.0-or-later
"""The reference pictures (morvane-render's files) and a comparison that says where two
541 x 285 pictures differ, with the pictures left beside the test's output to look at."""

import io
import subprocess
from pathlib import Path

from PIL import Image, ImageChops

WIDTH, HEIGHT = 541, 285


class Renderer:
    """morvane-render with a fixed noise seed, writing into the tests' output folder."""

    def __init__(self, program, out_folder, seed):
        self.program = str(Path(program).resolve())
        self.out = Path(out_folder)
        self.seed = seed

    def file(self, name, options, suffix=".bmp", seed=None):
        path = self.out / f"{name}.expected{suffix}"
        command = [self.program, "--seed", str(seed or self.seed), *options, "-o", str(path)]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} failed: {result.stderr}")
        return path

    def rgb(self, name, options):
        return rgb_of(self.file(name, options).read_bytes())


def rgb_of(file_bytes):
    """The pixels of a picture file (BMP, PNG, JPEG), three bytes a pixel, top row first."""
    with Image.open(io.BytesIO(file_bytes)) as image:
        if image.size != (WIDTH, HEIGHT):
            raise AssertionError(f"a picture of {image.size[0]} x {image.size[1]}, not {WIDTH} x {HEIGHT}")
        return image.convert("RGB").tobytes()


def rgb_of_rgba(rgba):
    """Canvas pixels without their alpha, which must be opaque everywhere."""
    if len(rgba) != WIDTH * HEIGHT * 4:
        raise AssertionError(f"{len(rgba)} bytes of RGBA, not {WIDTH * HEIGHT * 4}")
    if rgba[3::4] != b"\xff" * (WIDTH * HEIGHT):
        raise AssertionError(f"the canvas is not opaque everywhere: alpha values {sorted(set(rgba[3::4]))[:8]}")
    rgb = bytearray(WIDTH * HEIGHT * 3)
    for channel in range(3):
        rgb[channel::3] = rgba[channel::4]
    return bytes(rgb)


def _colour(rgb, x, y):
    i = (y * WIDTH + x) * 3
    return "#%02x%02x%02x" % tuple(rgb[i : i + 3])


def difference(expected, actual, name, out_folder):
    """None when the two RGB pictures are the same; otherwise a description of where they
    differ: how many pixels, their bounding box, the first few, and a map of the first one's
    neighbourhood, with expected, actual and diff PNGs written to look at."""
    if expected == actual:
        return None
    expected_image = Image.frombytes("RGB", (WIDTH, HEIGHT), expected)
    actual_image = Image.frombytes("RGB", (WIDTH, HEIGHT), actual)
    diff = ImageChops.difference(expected_image, actual_image).convert("L").point(lambda v: 255 if v else 0)
    left, top, right, bottom = diff.getbbox()
    differing = [
        (x, y)
        for y in range(top, bottom)
        for x in range(left, right)
        if expected[(y * WIDTH + x) * 3 : (y * WIDTH + x) * 3 + 3] != actual[(y * WIDTH + x) * 3 : (y * WIDTH + x) * 3 + 3]
    ]
    first_x, first_y = differing[0]
    lines = [
        f"{len(differing)} pixels differ, within x {left}..{right - 1}, y {top}..{bottom - 1}",
        "first: " + ", ".join(
            f"({x}, {y}) expected {_colour(expected, x, y)} got {_colour(actual, x, y)}" for x, y in differing[:5]
        ),
        f"around it, x {max(0, first_x - 20)}..{min(WIDTH, first_x + 21) - 1} ('x' marks a differing pixel):",
    ]
    marked = set(differing)
    for y in range(max(0, first_y - 4), min(HEIGHT, first_y + 5)):
        row = "".join(
            "x" if (x, y) in marked else "." for x in range(max(0, first_x - 20), min(WIDTH, first_x + 21))
        )
        lines.append(f"  y {y:3d} {row}")
    out = Path(out_folder)
    out.mkdir(parents=True, exist_ok=True)
    expected_image.save(out / f"{name}.expected.png")
    actual_image.save(out / f"{name}.actual.png")
    diff.save(out / f"{name}.diff.png")
    lines.append(f"pictures: {out / name}.{{expected,actual,diff}}.png")
    return "\n".join(lines)
