# SPDX-License-Identifier: GPL-3.0-or-later
"""What leaves the page: the BMP and JPEG saves (through the browser's save picker, and
through the page's own dialog and a download where there is none), the picture and the link
on the clipboard, and the link opened again."""

import base64
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path
from urllib.parse import parse_qs, urlsplit

import session
from page import NO_SAVE_PICKER
from pictures import difference, rgb_of, rgb_of_rgba

SEED_QUERY = f"seed={session.SEED}"
# The page's own dialog shows each entry with its pattern, as the window's dialog does.
BITMAP_FILTERS = ["Bitmap files (*.bmp)", "All files (*.*)"]
JPEG_FILTERS = ["JPEG files (*.JPG)", "All files (*.*)"]
# What identify reads of the window's JPEG: quality 90, 4:2:0, not progressive.
JPEG_DESCRIPTION = "JPEG 541 285 90 2x2,1x1,1x1 None"


def describe(path, extra=""):
    """What ImageMagick reads in a file: its format and size, and `extra` of its properties."""
    return subprocess.run(
        ["identify", "-format", f"%m %w %h {extra}".strip(), str(path)], capture_output=True, text=True, check=True
    ).stdout


def describe_jpeg(path):
    return describe(path, "%Q %[jpeg:sampling-factor] %[interlace]")


def djpeg_rgb(path):
    """The pixels libjpeg's own decoder gets from a JPEG file."""
    ppm = subprocess.run(["djpeg", "-ppm", str(path)], capture_output=True, check=True).stdout
    header_end = 0
    for _ in range(4):  # P6, width, height, maximum: four fields, then one blank
        while ppm[header_end : header_end + 1].isspace():
            header_end += 1
        while not ppm[header_end : header_end + 1].isspace():
            header_end += 1
    return ppm[header_end + 1 :]


class ExportTest(session.PageTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = Path(tempfile.mkdtemp(prefix="morvane-web-exports-"))

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def saved(self):
        """What the page wrote through the save picker: the picker's options and the bytes."""
        return [
            (record["options"], base64.b64decode(record["bytes"] or ""))
            for record in self.page.tab.evaluate("window.savedFiles")
        ]

    def assert_jpeg_like_the_windows(self, path, name, options):
        self.assertEqual(describe_jpeg(path), JPEG_DESCRIPTION)
        self.assertNotIn(b"\xff\xc2", Path(path).read_bytes(), "no progressive frame")
        expected = djpeg_rgb(session.renderer.file(name, options, suffix=".jpg"))
        problem = difference(expected, djpeg_rgb(path), name, session.out_folder)
        if problem:
            self.fail(f"decoded by djpeg, the saved JPEG differs from morvane-render's:\n{problem}")

    def test_bitmap_and_jpeg_through_the_save_picker(self):
        page = self.page
        page.open(SEED_QUERY)
        # Text typed without Enter is not in the picture, and no save redraws.
        page.do([("click", "ButtonBasedetempsPlus"), ("type", "EditFrequence", "500"), ("menu", "Enregistrersous1")])
        page.do([("menu", "Jpeg1")])
        (bitmap_options, bitmap), (jpeg_options, jpeg) = self.saved()
        # The first save proposes the dialog's first name, the second the name last chosen.
        self.assertEqual(
            [(o.get("suggestedName"), [list(t["accept"].values()) for t in o.get("types", [])])
             for o in (bitmap_options, jpeg_options)],
            [("oscillogram01", [[[".bmp"]]]), ("oscillogram01.bmp", [[[".JPG"]]])],
        )
        path = self.folder / "saved.bmp"
        path.write_bytes(bitmap)
        self.assertEqual(describe(path), "BMP3 541 285")
        expected = session.renderer.file("saved-bitmap", ["--timebase", "2ms"]).read_bytes()
        self.assertEqual(len(bitmap), len(expected), "the bitmap's size")
        self.assertTrue(bitmap == expected, "the bitmap's bytes differ from morvane-render's .bmp")
        path = self.folder / "saved.jpg"
        path.write_bytes(jpeg)
        self.assert_jpeg_like_the_windows(path, "saved-jpeg", ["--timebase", "2ms"])

    def test_a_cancelled_picker_writes_nothing(self):
        page = self.page
        page.open(SEED_QUERY)
        page.tab.evaluate("window.savePickerCancels = true")
        self.assertEqual(page.do([("menu", "Enregistrersous1"), ("menu", "Jpeg1")]), [], "no message box")
        self.assertEqual(self.saved(), [])

    def test_a_file_that_cannot_be_written_is_reported_and_nothing_changes(self):
        page = self.page
        page.open(SEED_QUERY)
        page.tab.evaluate('window.saveWriteRefusal = "The folder is read-only."')
        messages = page.do([("menu", "Jpeg1")])
        self.assertEqual(len(messages), 1, f"one message box expected, saw {messages}")
        caption, text = messages[0]
        self.assertEqual(caption, "Morvane", "an error box carries the page's title")
        self.assertIn("The folder is read-only.", text)
        self.assertEqual(page.value("EditBasedetemps"), "1 ms")
        problem = difference(session.renderer.rgb("refused-save", []), rgb_of_rgba(page.rgba()), "refused-save",
                             session.out_folder)
        if problem:
            self.fail(f"the picture changed:\n{problem}")

    def test_own_dialog_and_downloads_where_there_is_no_picker(self):
        page = session.new_page(before_load=[NO_SAVE_PICKER])
        downloads = self.folder / "downloads"
        downloads.mkdir()
        session.browser.allow_downloads(downloads)
        try:
            page.open(SEED_QUERY)
            page.menu("Enregistrersous1")
            self.assertEqual(self.dialog(page), ["oscillogram01", BITMAP_FILTERS, 0])
            page.click("SaveDialogOK")
            self.assertEqual(session.browser.downloaded(), "oscillogram01.bmp")
            page.idle()
            expected = session.renderer.file("downloaded-bitmap", []).read_bytes()
            self.assertTrue((downloads / "oscillogram01.bmp").read_bytes() == expected, "the bitmap's bytes")

            # The JPEG command proposes the last name; "All files" and a name without an
            # extension give the JPEG's own extension.
            page.menu("Jpeg1")
            self.assertEqual(self.dialog(page), ["oscillogram01.bmp", JPEG_FILTERS, 0])
            page.tab.evaluate('document.getElementById("SaveDialogFilter").selectedIndex = 1')
            page.type("SaveDialogFileName", "picture")
            page.tab.key("Enter")
            self.assertEqual(session.browser.downloaded(), "picture.JPG")
            page.idle()
            self.assert_jpeg_like_the_windows(downloads / "picture.JPG", "downloaded-jpeg", [])

            # The filter entry is remembered too; a dialog cancelled (by its button, by
            # Escape) changes nothing.
            for cancel in (lambda: page.click("SaveDialogCancel"), lambda: page.tab.key("Escape")):
                page.menu("Enregistrersous1")
                self.assertEqual(self.dialog(page), ["picture.JPG", BITMAP_FILTERS, 1])
                cancel()
                self.assertEqual(page.messages(), [])
            page.menu("Enregistrersous1")
            self.assertEqual(self.dialog(page), ["picture.JPG", BITMAP_FILTERS, 1])
            page.click("SaveDialogCancel")
            self.assertEqual(page.messages(), [])
            self.assertEqual(sorted(p.name for p in downloads.iterdir()), ["oscillogram01.bmp", "picture.JPG"])
        finally:
            session.browser.call("Browser.setDownloadBehavior", behavior="default")
            page.tab.close()

    @staticmethod
    def dialog(page):
        return page.tab.evaluate(
            """(async () => {
              const dialog = document.getElementById("SaveDialog1");
              for (let i = 0; i < 500 && !dialog.open; ++i) await new Promise(r => setTimeout(r, 10));
              if (!dialog.open) return "no save dialog";
              const filter = document.getElementById("SaveDialogFilter");
              return [document.getElementById("SaveDialogFileName").value,
                      [...filter.options].map(o => o.textContent), filter.selectedIndex];
            })()"""
        )

    def clipboard(self, kind):
        """Grants the page the clipboard, leaves a placeholder text on it, and returns a
        function that waits for the clipboard to hold `kind` and returns its bytes."""
        page = self.page
        session.browser.grant(session.site.origin, "clipboardReadWrite", "clipboardSanitizedWrite")
        page.tab.call("Emulation.setFocusEmulationEnabled", enabled=True)
        page.tab.evaluate('navigator.clipboard.writeText("(nothing copied yet)")')

        def read():
            found = page.tab.evaluate(
                f"""(async () => {{
                  for (let i = 0; i < 100; ++i) {{
                    const [item] = await navigator.clipboard.read();
                    if (item && item.types.includes("{kind}")) {{
                      const bytes = new Uint8Array(await (await item.getType("{kind}")).arrayBuffer());
                      let text = "";
                      for (const b of bytes) text += String.fromCharCode(b);
                      return btoa(text);
                    }}
                    await new Promise(r => setTimeout(r, 20));
                  }}
                  return null;
                }})()"""
            )
            self.assertIsNotNone(found, f"no {kind} on the clipboard")
            return base64.b64decode(found)

        return read

    def test_the_picture_as_png_on_the_clipboard(self):
        page = self.page
        page.open(SEED_QUERY)
        page.do([("menu", "Off1"), ("choose", "RadioGroupNumeroVoie", 1), ("click", "ButtonGainPlus")])
        read = self.clipboard("image/png")
        page.do([("type", "EditVpp", "1"), ("menu", "Copier1")])
        png = read()
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n", "a PNG file")
        problem = difference(rgb_of_rgba(page.rgba()), rgb_of(png), "clipboard", session.out_folder)
        if problem:
            self.fail(f"the clipboard's PNG differs from the canvas:\n{problem}")

    def test_the_link_opens_the_same_picture(self):
        page = self.page
        page.open()  # the noise clock running: the link carries the seed of the picture shown
        page.do([
            ("enter", "EditVpp", "2,5"),
            ("enter", "EditFrequence", "199,99999999999997"),  # more digits than the fields write
            ("choose", "RadioGroupNumeroVoie", 2),
            ("choose", "RadioGroupForme", 3),
            ("enter", "EditDutyCycle", "20"),
            ("click", "ButtonPositionPlus"),
            ("click", "ButtonBasedetempsMoins"),
            ("menu", "Off1"),
            ("menu", "N2pixels2"),
        ])
        read = self.clipboard("text/plain")
        page.do([("menu", "CopierLien1")])
        link = read().decode()
        self.assertEqual(link, page.link(), "the clipboard holds the page's link")
        self.assertTrue(link.startswith(session.site.url() + "?"), f"{link} is not the page's address")
        shown = rgb_of_rgba(page.rgba())

        opened = session.new_page(language="en-GB")  # a point for a decimal separator
        try:
            query = urlsplit(link).query
            opened.open(query)
            problem = difference(shown, rgb_of_rgba(opened.rgba()), "link", session.out_folder)
            if problem:
                self.fail(f"the link {link} opens another picture:\n{problem}")
            self.assertEqual(opened.items("RadioGroupNumeroVoie")[1], 0, "the link opens on channel 1")
            self.assertTrue(opened.checked("Off1") and opened.checked("N2pixels2"), "the menus' marks")
            self.assertEqual(opened.value("EditBasedetemps"), "500 µs")
            self.assertEqual(opened.values(["EditFrequence", "EditVpp"]),
                             {"EditFrequence": "199.99999999999997", "EditVpp": "2.5"})
        finally:
            opened.tab.close()
        seed = parse_qs(query)["seed"][0]
        options = ["--ch1", "vpp=2.5,f=199.99999999999997", "--ch3", "square,duty=20,pos=0.5", "--timebase", "500us", "--grid", "2",
                   "--trace", "dots:2"]
        expected = rgb_of(session.renderer.file("link", options, seed=seed).read_bytes())
        problem = difference(expected, shown, "link-render", session.out_folder)
        if problem:
            self.fail(f"the picture of the link differs from morvane-render's with its seed:\n{problem}")


if __name__ == "__main__":
    unittest.main()
