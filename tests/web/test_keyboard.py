# SPDX-License-Identifier: GPL-3.0-or-later
"""The page with the keyboard alone: Tab reaches the menu bar and every control, a menu opens,
walks and chooses by its keys, a message box takes the focus and gives it back, and the
picture, reached last, opens its context menu by Shift+F10 and moves the cursors by arrows."""

import unittest

import session

SEED_QUERY = f"seed={session.SEED}"

# Key names to their virtual key codes and the text they type.
KEYS = {
    "Tab": (9, ""), "Enter": (13, "\r"), "Escape": (27, ""), "ArrowDown": (40, ""),
    "ArrowRight": (39, ""), "F10": (121, ""),
}
SHIFT = 8


class KeyboardTest(session.PageTestCase):
    def press(self, key, modifiers=0):
        code, text = KEYS[key]
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": key,
                "windowsVirtualKeyCode": code, "modifiers": modifiers}
        if text:
            down.update(text=text, unmodifiedText=text)
        self.page.tab.call("Input.dispatchKeyEvent", **down)
        self.page.tab.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=key,
                           windowsVirtualKeyCode=code, modifiers=modifiers)

    def focused(self):
        return self.page.tab.evaluate(
            "document.activeElement.id || document.activeElement.name || document.activeElement.tagName"
        )

    def test_menus_fields_message_box_and_picture_by_keys_alone(self):
        page = self.page
        page.open(SEED_QUERY)
        page.click("EditFrequence")

        # Back to the menu bar, to Grille, down to its second item, chosen.
        self.press("Tab", SHIFT)
        self.assertEqual(self.focused(), "Fichier1")
        for _ in range(3):
            self.press("ArrowRight")
        self.assertEqual(self.focused(), "Grille1")
        self.press("Enter")
        self.assertEqual(self.focused(), "On1")
        self.press("ArrowDown")
        self.press("Enter")
        page.idle()
        self.assertTrue(page.checked("Off1"))
        self.assertEqual(self.focused(), "Grille1", "the focus goes back to the title")
        self.assertFalse(page.tab.evaluate('document.querySelector("#MainMenu1 .popup.open") !== null'))

        # On to the first field; a wrong value brings a message box, which takes the focus,
        # and OK by Enter gives it back.
        self.press("Tab")
        self.assertEqual(self.focused(), "EditFrequence")
        page.tab.evaluate('document.getElementById("EditFrequence").select()')
        page.tab.insert_text("abc")
        self.press("Enter")
        self.assertEqual(page.next_message(), ("Erreur 06", "Valeur non valide !"))
        self.assertEqual(self.focused(), "MessageBoxOK")
        self.press("Enter")
        page.idle()
        self.assertFalse(page.message_open())
        self.assertEqual(self.focused(), "EditFrequence")

        # Every control in the window's order, then the picture.
        order = session.tables["tabOrder"]
        for expected in order[1:]:
            self.press("Tab")
            self.assertEqual(self.focused(), expected)
        self.press("Tab")
        self.assertEqual(self.focused(), "Image1")
        self.assertTrue(page.tab.evaluate('document.getElementById("Image1").matches(":focus-visible")'))

        self.press("F10", SHIFT)
        page.idle()
        self.assertEqual(self.focused(), "Curseurs1")
        self.press("Enter")
        page.idle()
        self.assertEqual(self.focused(), "Image1")
        readout = lambda: page.tab.evaluate(
            '[...document.getElementById("CursorReadout").children].map(line => line.textContent)'
        )
        self.assertEqual(readout()[0], "t1 = 2,000 ms")
        self.press("ArrowRight")
        page.idle()
        self.assertEqual(readout()[0], "t1 = 2,020 ms")


if __name__ == "__main__":
    unittest.main()
