# SPDX-License-Identifier: GPL-3.0-or-later
"""The program driven as a person drives it: real clicks, keys, dialogs and clipboard.

Run one scenario:
  scenarios.py --binary morvane --render morvane-render --shots DIR --scenario NAME
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageChops

from desktop import Desktop

# The title ends with the version, which the window and morvane-render take from one place.
TITLE_BEFORE_VERSION = "Morvane      "
SCREEN = (1280, 1024)
OUTER_SIZE = (731, 505)
PICTURE_SIZE = (541, 285)
PICTURE_PLACE = (8, 136)  # in the client area below the menu bar
FRAME_ROWS = (20, 274)  # the black rows of the graticule's frame, columns 0 to 500
LEGEND_ROWS = 20  # the band above the frame that holds the legends

# The noise is seeded from the wall clock; frozen, it gives the window the same picture as
# the command-line renderer with this seed.
FROZEN_CLOCK = "2024-01-01 00:00:00"
FROZEN_EPOCH = 1704067200

# Client-area places (below the menu bar) of the controls the scenarios use: their centres.
FREQUENCY_FIELD = (624, 178)
AMPLITUDE_FIELD = (624, 226)
OFFSET_FIELD = (624, 274)
TIMEBASE_PLUS = (260, 100)
# Group boxes by their top-left corner and width: their caption is the strip along the top.
CAPTIONED_BOXES = {
    "channel group": (8, 8, 153),
    "oscilloscope group": (168, 8, 385),
    "time-base group": (176, 24, 121),
    "sensitivity group": (304, 24, 121),
    "position group": (432, 24, 113),
    "signal group": (560, 8, 153),
    "waveform group": (568, 24, 137),
    "frequency group": (568, 152, 137),
    "amplitude group": (568, 200, 137),
    "phase group": (568, 296, 137),
    "duty-cycle group": (568, 344, 137),
    "noise group": (568, 392, 137),
}
CAPTION_HEIGHT = 14
RADIO_ITEMS = {"channel items": (8, 24, 161, 129), "waveform items": (568, 40, 705, 145)}
OFFSET_CAPTION = (568, 248, 705, 248 + CAPTION_HEIGHT)  # the same in both languages


def caption_strip(box):
    left, top, width = box
    return left, top, left + width, top + CAPTION_HEIGHT


# Menu-bar titles, found on the start-up screenshot: centres in the menu bar.
FILE_MENU = (22, 9)
EDIT_MENU = (73, 9)
SAVE_DIALOG = "Enregistrer sous"  # Qt's own dialog, in the interface's French
# The language menu moves with the widths of the titles before it.
LANGUAGE_MENU_IN_FRENCH = (221, 9)
LANGUAGE_MENU_IN_ENGLISH = (189, 9)


class Window:
    """The main window with its measured client origin and menu-bar height."""

    def __init__(self, desktop, render):
        self.desktop = desktop
        self.render = render
        self.id = desktop.find_window(TITLE_BEFORE_VERSION + self._version())
        desktop.activate(self.id)
        self.client = desktop.geometry(self.id)
        self.menu_height = self._measure_menu_height()

    def _version(self):
        answer = subprocess.run(
            [self.render, "--version"], capture_output=True, text=True, check=True
        )
        return answer.stdout.split()[-1]

    def _measure_menu_height(self):
        d = self.desktop
        found = []

        def frame_visible():
            shot = d.grab()
            for height in range(0, 60):
                left, top = self.picture_origin(height)
                if all(self._black_row(shot, left, top + row) for row in FRAME_ROWS):
                    found.append(height)
                    return True
            return False

        d.check(d._wait(frame_visible, 10), "no oscillogram frame below the menu bar")
        return found[0]

    @staticmethod
    def _black_row(shot, left, y):
        row = shot.crop((left, y, left + 501, y + 1))
        return row.getcolors() == [(501, (0, 0, 0))]

    def picture_origin(self, menu_height=None):
        height = self.menu_height if menu_height is None else menu_height
        return self.client[0] + PICTURE_PLACE[0], self.client[1] + height + PICTURE_PLACE[1]

    def screen_point(self, place):
        return self.client[0] + place[0], self.client[1] + self.menu_height + place[1]

    def click(self, place):
        self.desktop.click(*self.screen_point(place))

    def click_menu(self, place):
        self.desktop.click(self.client[0] + place[0], self.client[1] + place[1])

    def picture(self, shot=None):
        shot = shot or self.desktop.grab()
        left, top = self.picture_origin()
        return shot.crop((left, top, left + PICTURE_SIZE[0], top + PICTURE_SIZE[1]))

    def picture_once_like(self, expected, seconds=5):
        """The picture as soon as it equals `expected`, or as it is after `seconds`."""
        seen = []

        def like():
            seen.append(self.picture())
            return seen[-1].tobytes() == expected.tobytes()

        self.desktop._wait(like, seconds)
        return seen[-1] if seen else self.picture()

    def region(self, box, shot):
        left, top = self.screen_point(box[:2])
        right, bottom = self.screen_point(box[2:])
        return shot.crop((left, top, right, bottom))

    def field_text(self, place):
        """Reads an entry field as a person can: select all, copy, paste elsewhere."""
        self.click(place)
        return self.focused_text()

    def focused_text(self):
        # A text no field holds, until the program's copy replaces it.
        placeholder = "(nothing copied yet)"
        self.desktop.set_clipboard_text(placeholder)
        self.desktop.key("ctrl+a", "ctrl+c")
        self.desktop._wait(lambda: self.desktop.clipboard_text() != placeholder, 5)
        return self.desktop.clipboard_text()

    def replace_text(self, place, text):
        self.click(place)
        self.desktop.key("ctrl+a")
        self.desktop.type(text)

    def rendered(self, *options):
        out = Path(tempfile.mkdtemp(prefix="morvane-render-")) / "expected.png"
        subprocess.run(
            [self.render, "--seed", str(FROZEN_EPOCH), *options, "-o", str(out)], check=True
        )
        return Image.open(out).convert("RGB")


def differing_pixels(a, b):
    difference = ImageChops.difference(a.convert("RGB"), b.convert("RGB"))
    return sum(1 for pixel in difference.getdata() if pixel != (0, 0, 0))


def sanitizer_settings(desktop):
    """Lets a sanitised build run on the desktop: with the clock library preloaded before its
    runtime (harmless to its checks), and with the session's own leaks set aside."""
    asan = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
    suppressions = Path(desktop.home) / "leaks.supp"
    inherited = os.environ.get("LSAN_OPTIONS", "")
    texts = [Path(__file__).with_name("desktop_session_leaks.supp").read_text()]
    for option in inherited.split(":"):
        key, _, value = option.partition("=")
        if key == "suppressions" and Path(value).is_file():
            texts.append(Path(value).read_text())
    suppressions.write_text("\n".join(texts))
    lsan = ":".join(
        [o for o in inherited.split(":") if o and not o.startswith("suppressions=")]
        + [f"suppressions={suppressions}"]
    )
    return f"ASAN_OPTIONS={asan}", f"LSAN_OPTIONS={lsan}"


def start(desktop, render, *extra_env):
    faketime = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
    desktop.check(faketime, "no libfaketime.so.1 (Debian package faketime)")
    desktop.launch(
        *extra_env,
        *sanitizer_settings(desktop),
        "TZ=UTC",
        "LC_ALL=C.UTF-8",
        f"LD_PRELOAD={faketime[0]}",
        f"FAKETIME={FROZEN_CLOCK}",
        "FAKETIME_DONT_FAKE_MONOTONIC=1",
    )
    return Window(desktop, str(Path(render).resolve()))


def expect_error_box(desktop, caption):
    desktop.check(desktop.wait_for_window(caption), f"no message box titled {caption!r}")
    desktop.screenshot(caption.replace(" ", "-"))
    desktop.key("Return")
    desktop.check(desktop.window_gone(caption), f"{caption!r} still open after Return")


# -- scenarios --------------------------------------------------------------------------------


def start_up(d, render):
    w = start(d, render)
    d.at("outer size")
    left, right, top, bottom = d.frame_extents(w.id)
    x, y, width, height = w.client
    outer = (width + left + right, height + top + bottom)
    d.check(outer == OUTER_SIZE, f"outer size {outer}")
    d.at("centred")
    outer_place = (x - left, y - top)
    centre = [(SCREEN[i] - OUTER_SIZE[i]) / 2 for i in range(2)]
    d.check(
        all(abs(outer_place[i] - centre[i]) <= 0.5 for i in range(2)),
        f"outer top-left {outer_place}, centred would be {centre}",
    )
    d.at("no maximise")
    # The window's own request to the window manager: functions and decorations without
    # maximise (bit 0x10 of the functions, 0x40 of the decorations).
    hints = d._run(["xprop", "-id", w.id, "_MOTIF_WM_HINTS"]).split("=")[-1].split(",")
    flags, functions, decorations = (int(v, 0) for v in hints[:3])
    d.check(flags & 1 and not functions & 0x11, f"window functions {functions:#x}")
    d.check(flags & 2 and not decorations & 0x41, f"window decorations {decorations:#x}")
    d.check(functions & 0x08, f"no minimise among the window functions {functions:#x}")
    d.at("start-up picture")
    expected = w.rendered()
    seen = w.picture_once_like(expected)
    d.check(
        seen.tobytes() == expected.tobytes(),
        f"{differing_pixels(seen, expected)} pixels differ from morvane-render's picture",
    )


def negative_frequency(d, render):
    w = start(d, render)
    d.at("type -5 and Return")
    w.replace_text(FREQUENCY_FIELD, "-5")
    d.key("Return")
    expect_error_box(d, "Erreur 01")
    d.at("frequency restored")
    text = w.field_text(FREQUENCY_FIELD)
    d.check(text == "200", f"frequency field {text!r}")


def letters_in_amplitude(d, render):
    w = start(d, render)
    d.at("type letters and Return")
    w.replace_text(AMPLITUDE_FIELD, "abc")
    d.key("Return")
    expect_error_box(d, "Erreur 06")
    d.at("fields restored")
    for name, place, value in (
        ("amplitude", AMPLITUDE_FIELD, "4"),
        ("frequency", FREQUENCY_FIELD, "200"),
    ):
        text = w.field_text(place)
        d.check(text == value, f"{name} field {text!r}")
    d.at("picture redrawn as before")
    expected = w.rendered()
    seen = w.picture_once_like(expected)
    d.check(seen.tobytes() == expected.tobytes(), "a picture other than the start-up one")


def tab_order(d, render):
    w = start(d, render)
    d.at("offset set apart from the phase")
    w.replace_text(OFFSET_FIELD, "1.5")
    d.key("Return")
    d.at("walk with Tab")
    w.click(FREQUENCY_FIELD)
    walk = [
        ("frequency", "200"),
        ("amplitude", "4"),
        ("offset", "1.5"),
        ("duty cycle", "50"),
        ("noise", "0.02"),
        ("phase", "0"),
    ]
    for name, value in walk:
        d.at(f"Tab to {name}")
        text = w.focused_text()
        d.check(text == value, f"focused field holds {text!r}, the {name} holds {value!r}")
        d.key("Tab")
    d.at("Tab to the waveform selector")
    # Focus is on "Sinus": the arrow moves the selection to "Rectangle".
    d.key("Down")
    expected = w.rendered("--ch1", "square,offset=1.5")
    seen = w.picture_once_like(expected)
    d.check(
        seen.tobytes() == expected.tobytes(),
        f"{differing_pixels(seen, expected)} pixels differ from channel 1 as a square",
    )


def timebase_plus(d, render):
    w = start(d, render)
    d.at("click + on the time base")
    w.click(TIMEBASE_PLUS)
    legend = (0, 0, PICTURE_SIZE[0], LEGEND_ROWS)
    expected = w.rendered("--timebase", "2 ms")
    seen = w.picture_once_like(expected)
    d.check(
        seen.crop(legend).tobytes() == expected.crop(legend).tobytes(),
        "the legend band differs from the one at 2 ms/div",
    )
    d.check(seen.tobytes() == expected.tobytes(), "the picture differs from the one at 2 ms/div")


def language_switch(d, render):
    w = start(d, render)
    french = d.grab()
    translated = {name: caption_strip(box) for name, box in CAPTIONED_BOXES.items()}
    translated.update(RADIO_ITEMS)
    for language, menu, downs in (
        ("English", LANGUAGE_MENU_IN_FRENCH, 2),
        ("Français", LANGUAGE_MENU_IN_ENGLISH, 1),
    ):
        d.at(f"switch to {language}")
        w.click_menu(menu)
        d.key(*["Down"] * downs, "Return")
        shots = []

        def switched():
            shots.append(d.grab())
            probe = translated["channel group"]
            same = w.region(probe, shots[-1]).tobytes() == w.region(probe, french).tobytes()
            return same == (language == "Français")

        d._wait(switched, 5)
        shot = shots[-1]
        for name, box in translated.items():
            same = w.region(box, shot).tobytes() == w.region(box, french).tobytes()
            d.check(same == (language == "Français"), f"the {name} {'kept' if same else 'changed'}")
        d.check(
            w.region(OFFSET_CAPTION, shot).tobytes() == w.region(OFFSET_CAPTION, french).tobytes(),
            "a changed offset caption",
        )
        d.check(w.picture(shot).tobytes() == w.picture(french).tobytes(), "a changed picture")


def quit_from_menu(d, render):
    w = start(d, render)
    d.at("Fichier > Quitter")
    w.click_menu(FILE_MENU)
    d.key("Up", "Return")
    code = d.exit_code(10)
    d.check(code == 0, f"exit code {code}")


def save_jpeg(d, render):
    w = start(d, render)
    target = Path(d.home) / "saved" / "picture.jpg"
    target.parent.mkdir()
    d.at("Fichier > JPEG")
    w.click_menu(FILE_MENU)
    d.key("Down", "Down", "Return")
    d.check(d.wait_for_window(SAVE_DIALOG), f"no dialog titled {SAVE_DIALOG!r}")
    d.at("type the full path")
    d.key("ctrl+a")
    d.type(str(target))
    d.key("Return")
    d.check(d.window_gone(SAVE_DIALOG), "the dialog stayed open")
    d.at("the file")
    d._wait(target.exists, 5)
    described = d._run(["identify", "-format", "%m %w %h", str(target)]) if target.exists() else ""
    d.check(described == "JPEG 541 285", f"identify says {described!r} of {target}")


def save_proposed_name_and_quit(d, w):
    """Saves the bitmap under the name the dialog proposes, in its starting folder, and quits."""
    d.at("Fichier > bitmap, the proposed name")
    w.click_menu(FILE_MENU)
    d.key("Down", "Return")
    d.check(d.wait_for_window(SAVE_DIALOG), f"no dialog titled {SAVE_DIALOG!r}")
    d.key("Return")
    d.check(d.window_gone(SAVE_DIALOG), "the dialog stayed open")
    d.at("Fichier > Quitter")
    w.click_menu(FILE_MENU)
    d.key("Up", "Return")
    code = d.exit_code(10)
    d.check(code == 0, f"exit code {code}")


def files_under(folder):
    return sorted(str(path.relative_to(folder)) for path in folder.rglob("*"))


# The program gets a HOME of its own, apart from the desktop's tools: what is found there at
# the end was written by the program or by the libraries it loads.


def save_keeps_nothing(d, render):
    """A save through the dialog and quitting write the picture and nothing else: the
    program's HOME, empty at the start, is empty at the end."""
    home = Path(d.home) / "program-home"
    home.mkdir()
    w = start(d, render, f"HOME={home}")
    save_proposed_name_and_quit(d, w)
    d.at("the files")
    saved = Path(d.home) / "oscillogram01.bmp"
    d.check(saved.is_file(), f"no {saved}")
    d.check(files_under(home) == [], f"the program left {files_under(home)} in its HOME")


def save_reads_nothing(d, render):
    """Qt's dialog state left in HOME by an earlier run or another Qt program stays as it was,
    and the dialog still starts in the working folder, not in the folder that state names."""
    home = Path(d.home) / "program-home"
    elsewhere = home / "elsewhere"
    elsewhere.mkdir(parents=True)
    state = home / ".config" / "QtProject.conf"
    state.parent.mkdir()
    state.write_text(
        f"[FileDialog]\nhistory={elsewhere.as_uri()}\nlastVisited={elsewhere.as_uri()}\n"
    )
    before = state.read_bytes()
    w = start(d, render, f"HOME={home}")
    save_proposed_name_and_quit(d, w)
    d.at("the files")
    saved = Path(d.home) / "oscillogram01.bmp"
    d.check(saved.is_file(), f"no {saved}; in {elsewhere}: {files_under(elsewhere)}")
    d.check(files_under(elsewhere) == [], f"{elsewhere} holds {files_under(elsewhere)}")
    d.check(state.read_bytes() == before, f"{state} now reads {state.read_text()!r}")


def copy_picture(d, render):
    w = start(d, render)
    d.at("Edition > Copier")
    w.click_menu(EDIT_MENU)
    d.key("Down", "Return")
    d.check(
        d._wait(lambda: "image/png" in d.clipboard_targets(), 5),
        f"clipboard targets {d.clipboard_targets()}",
    )
    d.at("the clipboard's picture")
    pasted = Path(d.home) / "pasted.png"
    d.clipboard_png(pasted)
    seen = Image.open(pasted).convert("RGB")
    expected = w.picture()
    d.check(seen.size == PICTURE_SIZE, f"a picture of {seen.size}")
    d.check(
        seen.tobytes() == expected.tobytes(),
        f"{differing_pixels(seen, expected)} pixels differ from the window's picture",
    )


SCENARIOS = {
    "start-up": start_up,
    "negative-frequency": negative_frequency,
    "letters-in-amplitude": letters_in_amplitude,
    "tab-order": tab_order,
    "timebase-plus": timebase_plus,
    "language-switch": language_switch,
    "quit": quit_from_menu,
    "save-jpeg": save_jpeg,
    "save-keeps-nothing": save_keeps_nothing,
    "save-reads-nothing": save_reads_nothing,
    "copy-picture": copy_picture,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--render", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    args = parser.parse_args()
    print(f"screenshots: {Path(args.shots).resolve()}")
    with Desktop(args.binary, args.shots, args.scenario) as desktop:
        SCENARIOS[args.scenario](desktop, args.render)
        desktop.screenshot("end")
    print(f"{args.scenario}: passed")


if __name__ == "__main__":
    sys.exit(main())
