# SPDX-License-Identifier: GPL-3.0-or-later
"""The control panel as the page shows it: the selected channel's settings, colours and
captions, the menus' check marks, the keyboard's walk through the fields, and the decimal
separator of the browser's language."""

import unittest

import session
from pictures import difference, rgb_of_rgba

SEED_QUERY = f"seed={session.SEED}"
# Recoloured with the selected channel; the time base keeps its own colour.
COLOURED = [
    "EditDecalageVertical", "EditGain", "EditFrequence", "EditVpp", "EditOffset", "EditDutyCycle", "EditPhase",
    "EditNiveauBruit",
]
# The window's colours, channel 1's red darkened just enough to read at 4.5:1 on white.
CHANNEL_COLOURS = {1: "#ee0000", 2: "#0000ff", 3: "#008000", 4: "#800080"}
GRID_ITEMS = ["On1", "Off1", "Off2"]
SIZE_ITEMS = ["N1pixel1", "N2pixels1", "N3pixels1", "N1pixel2", "N2pixels2", "N3pixels2"]


class ControlsTest(session.PageTestCase):
    def test_a_channel_brings_its_own_settings_colour_and_captions(self):
        page = self.page
        page.open(SEED_QUERY)
        time_base_colour = page.colour("EditBasedetemps")
        page.do([("enter", "EditFrequence", "500"), ("click", "ButtonGainPlus")])
        for channel, frequency, gain, waveform in ((3, "200", "1 V", 0), (1, "500", "2 V", 2)):
            with self.subTest(channel=channel):
                page.do([("choose", "RadioGroupNumeroVoie", channel - 1)])
                self.assertEqual(page.values(["EditFrequence", "EditGain"]), {"EditFrequence": frequency, "EditGain": gain})
                self.assertEqual({f: page.colour(f) for f in COLOURED}, dict.fromkeys(COLOURED, CHANNEL_COLOURS[channel]))
                self.assertEqual(page.colour("EditBasedetemps"), time_base_colour)
                self.assertEqual(page.caption("GroupBoxSignal"), f"Réglage Signal (Voie {channel} )")
                self.assertEqual(page.items("RadioGroupForme")[1], waveform)

    def test_menus_move_their_check_marks(self):
        page = self.page
        page.open(SEED_QUERY)
        for chosen, grid, size in (
            ([], "On1", "N1pixel1"),
            (["Off2", "N3pixels2"], "Off2", "N3pixels2"),
            (["N2pixels1"], "Off2", "N2pixels1"),
            (["Off1", "Off1"], "Off1", "N2pixels1"),
        ):
            with self.subTest(chosen=chosen):
                page.do([("menu", item) for item in chosen])
                marks = {item: page.checked(item) for item in [*GRID_ITEMS, *SIZE_ITEMS]}
                self.assertEqual(marks, {item: item in (grid, size) for item in marks})

    def test_tab_walks_the_fields_in_the_windows_order(self):
        page = self.page
        page.open(SEED_QUERY)
        page.click("EditFrequence")
        walk = []
        for _ in range(6):
            page.tab.key("Tab")
            walk.append(page.tab.evaluate(
                "document.activeElement.id || document.activeElement.name + ' ' + document.activeElement.value"
            ))
        self.assertEqual(
            walk,
            ["EditVpp", "EditOffset", "EditDutyCycle", "EditNiveauBruit", "EditPhase", "RadioGroupForme 2"],
        )

    def test_start_marks_and_tab_order_are_the_panels(self):
        page = self.page
        page.open(SEED_QUERY)
        marks = session.tables["marks"]
        self.assertEqual({item: page.checked(item) for item in marks}, marks)
        # The window's order; past its last control the browser takes the focus, not the page.
        order = session.tables["tabOrder"]
        page.click(order[0])
        walk = []
        for _ in order[1:]:
            page.tab.key("Tab")
            walk.append(page.tab.evaluate("document.activeElement.id || document.activeElement.name"))
        self.assertEqual(walk, order[1:])

    def test_an_english_browser_writes_and_reads_points(self):
        page = session.new_page(language="en-GB")
        try:
            page.open(SEED_QUERY)
            self.assertEqual(page.value("EditNiveauBruit"), "0.02")
            self.assertEqual(page.do([("enter", "EditVpp", "2.5")]), [])
            problem = difference(
                session.renderer.rgb("english-browser", ["--ch1", "vpp=2.5"]),
                rgb_of_rgba(page.rgba()), "english-browser", session.out_folder,
            )
            if problem:
                self.fail(f"the canvas differs from morvane-render --ch1 vpp=2.5:\n{problem}")
            self.assertEqual(page.do([("enter", "EditVpp", "2,5")]), [("Erreur 06", "Valeur non valide !")])
            self.assertEqual(page.value("EditVpp"), "2.5")
        finally:
            page.tab.close()


if __name__ == "__main__":
    unittest.main()
