# SPDX-License-Identifier: GPL-3.0-or-later
"""The further views on the page: their items in the picture's context menu below the cursors,
by mouse, keyboard and a long press; each dialog's checks and what it puts in force; the
measurements panel beside the window, by its item and by measure=1, never in the picture and
never on the practice page; axe-core with each open."""

import unittest

import session
from accessibility import report, violations
from practice_page import new_practice_page

SEED_QUERY = f"seed={session.SEED}"
ITEMS = ["Curseurs1", "Declenchement1", "ModeXY1", "VoieMath1", "Spectre1", "Couplage1", "Mesures1"]


def key_event(tab, key, code, shift=False):
    for kind in ("rawKeyDown", "keyUp"):
        tab.call("Input.dispatchKeyEvent", type=kind, key=key, code=key, windowsVirtualKeyCode=code,
                 modifiers=8 if shift else 0)


class ViewsTest(session.PageTestCase):
    def open_menu_by_mouse(self):
        tab = self.page.tab
        x, y = tab.evaluate(
            """(() => { const r = document.getElementById("Image1").getBoundingClientRect();
                        return [r.left + r.width / 2, r.top + r.height / 2]; })()""")
        tab.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        tab.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="right", buttons=2,
                 clickCount=1)
        tab.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="right", clickCount=1)
        self.page.idle()

    def menu(self):
        """The menu's items as [id, caption, checked]; None while closed."""
        return self.page.tab.evaluate(
            """(() => {
              const menu = document.getElementById("PictureMenu");
              if (menu.hidden) return null;
              return [...menu.querySelectorAll("button")].map(
                  item => [item.id, item.textContent, item.getAttribute("aria-checked")]);
            })()""")

    def dialog(self):
        """The open dialog's title and its fields' values; None while closed."""
        return self.page.tab.evaluate(
            """(() => {
              const dialog = document.getElementById("ViewDialog");
              if (!dialog || !dialog.open) return null;
              const fields = [...dialog.querySelectorAll("input, select")].map(
                  f => [f.id, f.type === "checkbox" ? String(f.checked) : f.value]);
              return [document.getElementById("ViewDialogTitle").textContent, fields];
            })()""")

    def set_field(self, field, value):
        self.page.tab.evaluate(f"""(() => {{
          const f = document.getElementById({field!r});
          if (f.type === "checkbox") f.checked = {str(value).lower() if isinstance(value, bool) else 'false'};
          else f.value = {str(value)!r};
        }})()""")

    def panel(self):
        """The measurements panel's header and rows as texts; None while hidden."""
        return self.page.tab.evaluate(
            """(() => {
              const panel = document.getElementById("MeasurementsPanel");
              if (!panel || panel.hidden) return null;
              const table = document.getElementById("MeasurementsTable");
              const cells = row => [...row.children].map(c => c.firstChild ? c.firstChild.textContent : "");
              return table ? [...table.rows].map(cells) : [];
            })()""")

    def assert_no_violation(self):
        found = violations(self.page.tab)
        self.assertEqual(found, [], "axe-core:\n" + report(found))

    def test_every_view_is_off_at_start_and_the_page_is_as_before(self):
        page = self.page
        page.open(SEED_QUERY)
        picture = page.rgba()
        self.assertIsNone(self.panel())
        self.open_menu_by_mouse()
        self.assertEqual([item[0] for item in self.menu()], ITEMS)
        self.assertEqual(self.menu()[1], ["Declenchement1", "Déclenchement…", "false"])
        self.assertTrue(all(item[2] == "false" for item in self.menu()))
        page.tab.key("Escape")
        self.assertEqual(page.rgba(), picture)
        self.assertNotIn("measure", page.link())

    def test_the_triggers_dialog_by_mouse_checks_its_level_and_puts_it_in_force(self):
        page = self.page
        page.open(SEED_QUERY)
        picture = page.rgba()
        self.open_menu_by_mouse()
        page.click("Declenchement1")
        page.idle()
        self.assertEqual(self.dialog(), ["Déclenchement", [
            ["TriggerSource", "0"], ["TriggerLevel", "0V"], ["TriggerSlope", "0"], ["TriggerMode", "0"],
            ["TriggerHFReject", "false"]]])
        self.assert_no_violation()
        self.set_field("TriggerSource", 1)
        page.type("TriggerLevel", "abc")
        page.click("ViewDialogOK")
        page.idle()
        self.assertIsNotNone(self.dialog())
        self.assertTrue(page.tab.evaluate('document.getElementById("ViewDialogError").textContent')
                        .startswith("Niveau (V)"))
        self.assertEqual(page.tab.evaluate("document.activeElement.id"), "TriggerLevel")
        self.assertEqual(page.tab.evaluate(
            'document.getElementById("TriggerLevel").getAttribute("aria-invalid")'), "true")
        self.assertEqual(page.rgba(), picture)
        page.type("TriggerLevel", "1,5")
        page.click("ViewDialogOK")
        page.idle()
        self.assertIsNone(self.dialog())
        self.assertNotEqual(page.rgba(), picture)
        self.assertIn("trigger=", page.link())
        self.open_menu_by_mouse()
        self.assertEqual(self.menu()[1][2], "true")
        # Cancel changes nothing.
        page.click("Declenchement1")
        page.idle()
        self.set_field("TriggerSource", 0)
        triggered = page.rgba()
        page.click("ViewDialogCancel")
        page.idle()
        self.assertIsNone(self.dialog())
        self.assertEqual(page.rgba(), triggered)

    def test_the_keyboard_alone_reaches_every_item_and_a_dialog(self):
        page = self.page
        tab = page.tab
        page.open(SEED_QUERY)
        picture = page.rgba()
        tab.evaluate('document.getElementById("Image1").focus()')
        key_event(tab, "ContextMenu", 93)
        page.idle()
        self.assertEqual(tab.evaluate("document.activeElement.id"), "Curseurs1")
        seen = []
        for _ in ITEMS:
            key_event(tab, "ArrowDown", 40)
            seen.append(tab.evaluate("document.activeElement.id"))
        self.assertEqual(seen, ITEMS[1:] + ITEMS[:1])
        key_event(tab, "End", 35)
        key_event(tab, "ArrowUp", 38)
        self.assertEqual(tab.evaluate("document.activeElement.id"), "Couplage1")
        tab.key("Enter")
        page.idle()
        self.assertEqual(tab.evaluate("document.activeElement.id"), "Coupling1")
        key_event(tab, "ArrowDown", 40)  # DC to AC
        for _ in range(4):
            tab.key("Tab")
        self.assertEqual(tab.evaluate("document.activeElement.id"), "ViewDialogOK")
        tab.key("Enter")
        page.idle()
        self.assertIsNone(self.dialog())
        self.assertEqual(tab.evaluate("document.activeElement.id"), "Image1")
        self.assertNotEqual(page.rgba(), picture)
        self.assertIn("coupling=ac", page.link())

    def test_a_long_press_shows_the_measurements_beside_the_window(self):
        page = self.page
        tab = page.tab
        page.open(SEED_QUERY)
        picture = page.rgba()
        stage = tab.evaluate('document.getElementById("Stage").getBoundingClientRect().toJSON()')
        x, y = tab.evaluate(
            """(() => { const r = document.getElementById("Image1").getBoundingClientRect();
                        return [r.left + r.width / 2, r.top + r.height / 2]; })()""")
        tab.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        tab.evaluate("new Promise(r => setTimeout(r, 800))")
        page.idle()
        tab.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.assertEqual(self.menu()[-1][0], "Mesures1")
        page.click("Mesures1")
        page.idle()
        rows = self.panel()
        self.assertEqual(rows[0], ["", "Voie 1", "Voie 2"])
        self.assertEqual([row[0] for row in rows[1:]], [
            "Fréquence", "Période", "Crête à crête", "Maximum", "Minimum", "Moyenne", "Valeur efficace",
            "Rapport cyclique", "Temps de montée", "Temps de descente"])
        self.assertTrue(rows[2][1].endswith(" ms"))
        # A rectangle's edges fall between two samples: "—", with the reason on focus.
        self.assertEqual(rows[9][2], "\u2014")
        self.assertIn("échantillons", tab.evaluate(
            'document.getElementById("MeasurementsTable").rows[9].cells[2].title'))
        # Beside the window, never over it, and the picture as it was.
        side = tab.evaluate('document.getElementById("MeasurementsPanel").getBoundingClientRect().toJSON()')
        stage_now = tab.evaluate('document.getElementById("Stage").getBoundingClientRect().toJSON()')
        self.assertLessEqual(stage_now["right"], side["left"] + 1)
        self.assertLessEqual(stage_now["width"], stage["width"])
        self.assertEqual(page.rgba(), picture)
        self.assertIn("measure=1", page.link())
        self.assert_no_violation()
        # And off again: the window back where it was.
        self.open_menu_by_mouse()
        page.click("Mesures1")
        page.idle()
        self.assertIsNone(self.panel())
        self.assertEqual(tab.evaluate('document.getElementById("Stage").getBoundingClientRect().toJSON()'),
                         stage)

    def test_the_links_measurements_mark_clipped_values_and_give_the_pair(self):
        page = self.page
        tab = page.tab
        page.open("ch1=sine,f=1kHz,vpp=10V,noise=0&ch2=sine,f=1kHz,phase=90,noise=0&measure=1&lang=en&"
                  + SEED_QUERY)
        rows = self.panel()
        # In English, with the browser's decimal separator.
        self.assertEqual(rows[0], ["", "Channel 1", "Channel 2"])
        self.assertEqual(rows[4][1:], ["5,000 V *", "2,000 V"])
        table = 'document.getElementById("MeasurementsTable")'
        self.assertIn("Clipped", tab.evaluate(f"{table}.rows[4].cells[1].title"))
        self.assertEqual(tab.evaluate('document.getElementById("MeasuredPhase").firstChild.textContent'),
                         "90,00 °")
        self.set_field("MeasurePairB", 3)
        tab.evaluate('document.getElementById("MeasurePairB").dispatchEvent(new Event("change"))')
        page.idle()
        self.assertEqual(tab.evaluate('document.getElementById("MeasuredPhase").firstChild.textContent'),
                         "\u2014")
        self.assertIn("3", tab.evaluate('document.getElementById("MeasuredPhase").title'))
        # The panel follows the controls.
        page.enter("EditFrequence", "2000")
        page.idle()
        self.assertEqual(self.panel()[1][1], "2,000 kHz")

    def test_a_bad_measure_word_is_a_bad_link(self):
        page = self.page
        page.open("measure=yes", wait_idle=False)
        caption, text = page.next_message()
        self.assertIn("measure", text)
        page.click("MessageBoxOK")
        page.idle()
        self.assertIsNone(self.panel())


class PracticeHasNoViewsTest(unittest.TestCase):
    """The measurements would give the answers away: the practice page never offers them."""

    def test_the_practice_page_offers_no_view(self):
        page = new_practice_page()
        try:
            page.open_practice("seed=42")
            found = page.tab.evaluate(
                """[...document.querySelectorAll("#PictureMenu button, #MeasurementsPanel, #ViewDialog")]
                     .map(e => e.id).filter(id => id !== "Curseurs1")""")
            self.assertEqual(found, [])
        finally:
            page.tab.close()
