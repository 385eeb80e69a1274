# SPDX-License-Identifier: GPL-3.0-or-later
"""The measuring cursors on the page: the picture's context menu by right click, by the
context-menu key and by a long press, dragging with the mouse and with a finger, the arrow
keys, the readout in the browser's decimal separator, and the picture, which never holds them."""

import base64

import session

SEED_QUERY = f"seed={session.SEED}"
START_READOUT = [
    "t1 = 2,000 ms", "t2 = 8,000 ms", "\u0394t = 6,000 ms", "1/\u0394t = 166,7 Hz", "Voie 1",
    "V1 = 2,000 V", "V2 = -2,000 V", "\u0394V = -4,000 V",
]


class CursorsTest(session.PageTestCase):
    def point(self, x, y):
        """Where picture pixel (x, y) lies on the screen, whatever the window's scale."""
        return self.page.tab.evaluate(
            f"""(() => {{
              const r = document.getElementById("Image1").getBoundingClientRect();
              return [r.left + ({x} + 0.5) * r.width / 541, r.top + ({y} + 0.5) * r.height / 285];
            }})()"""
        )

    def mouse(self, kind, x, y, button="left", buttons=0):
        px, py = self.point(x, y)
        self.page.tab.call(
            "Input.dispatchMouseEvent", type=kind, x=px, y=py, button=button, buttons=buttons, clickCount=1
        )

    def touch(self, kind, x=None, y=None):
        points = [] if x is None else [dict(zip(("x", "y"), self.point(x, y)))]
        self.page.tab.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def drag(self, path):
        self.mouse("mouseMoved", *path[0])
        self.mouse("mousePressed", *path[0], buttons=1)
        for x, y in path[1:]:
            self.mouse("mouseMoved", x, y, buttons=1)
        self.mouse("mouseReleased", *path[-1])
        self.page.idle()

    def finger(self, path):
        self.touch("touchStart", *path[0])
        for x, y in path[1:]:
            self.touch("touchMove", x, y)
        self.touch("touchEnd")
        self.page.idle()

    def key(self, key, code, shift=False):
        modifiers = 8 if shift else 0
        for kind in ("rawKeyDown", "keyUp"):
            self.page.tab.call(
                "Input.dispatchKeyEvent", type=kind, key=key, code=key, windowsVirtualKeyCode=code,
                modifiers=modifiers,
            )
        self.page.idle()

    def readout(self):
        return self.page.tab.evaluate(
            """(() => {
              const box = document.getElementById("CursorReadout");
              return box.hidden ? null : [...box.children].map(line => line.textContent);
            })()"""
        )

    def menu(self):
        """The context menu as shown: its item's name, caption and check mark; None if closed."""
        return self.page.tab.evaluate(
            """(() => {
              const menu = document.getElementById("PictureMenu");
              if (menu.hidden) return null;
              const item = menu.querySelector("[role=menuitemcheckbox]");
              return [item.id, item.textContent, item.getAttribute("aria-checked")];
            })()"""
        )

    def line_pixel(self, x, y):
        """The alpha of the cursors' overlay at picture pixel (x, y)."""
        return self.page.tab.evaluate(
            f'document.getElementById("CursorLines").getContext("2d").getImageData({x}, {y}, 1, 1).data[3]'
        )

    def turn_on_by_right_click(self):
        self.mouse("mouseMoved", 250, 150)
        self.mouse("mousePressed", 250, 150, button="right", buttons=2)
        self.mouse("mouseReleased", 250, 150, button="right")
        self.page.idle()
        self.assertEqual(self.menu()[0], "Curseurs1")
        self.page.click("Curseurs1")
        self.page.idle()

    def test_hidden_at_start_then_the_context_menu_turns_them_on_and_off(self):
        page = self.page
        page.open(SEED_QUERY)
        picture = page.rgba()
        self.assertIsNone(self.readout())
        self.assertIsNone(self.menu())
        # The Tab walk reaches the picture, after the window's own controls.
        self.assertEqual(page.tab.evaluate('document.getElementById("Image1").tabIndex'), 0)
        self.mouse("mouseMoved", 250, 150)
        self.mouse("mousePressed", 250, 150, button="right", buttons=2)
        self.mouse("mouseReleased", 250, 150, button="right")
        page.idle()
        self.assertEqual(self.menu(), ["Curseurs1", "Curseurs", "false"])
        page.click("Curseurs1")
        page.idle()
        self.assertIsNone(self.menu())
        self.assertEqual(self.readout(), START_READOUT)
        self.assertGreater(self.line_pixel(100, 150), 0)
        self.assertEqual(self.line_pixel(101, 150), 0)
        self.assertEqual(page.rgba(), picture)
        # In English, by the context-menu key on the focused picture.
        page.menu("English1")
        page.idle()
        self.assertEqual(self.readout()[4], "Channel 1")
        page.tab.evaluate('document.getElementById("Image1").focus()')
        self.key("ContextMenu", 93)
        self.assertEqual(self.menu(), ["Curseurs1", "Cursors", "true"])
        page.tab.key("Enter")
        page.idle()
        self.assertIsNone(self.readout())
        self.assertEqual(self.line_pixel(100, 150), 0)

    def test_drag_keys_and_the_controls_move_the_readout(self):
        page = self.page
        page.open(SEED_QUERY)
        self.turn_on_by_right_click()
        self.drag([(402, 150), (350, 160), (300, 170)])
        self.assertEqual(self.readout()[:4], ["t1 = 2,000 ms", "t2 = 6,000 ms", "\u0394t = 4,000 ms", "1/\u0394t = 250,0 Hz"])
        self.assertGreater(self.line_pixel(300, 100), 0)
        self.key("ArrowRight", 39)
        self.key("ArrowRight", 39, shift=True)
        self.key("ArrowUp", 38)
        self.assertEqual(self.readout(), [
            "t1 = 2,000 ms", "t2 = 6,100 ms", "\u0394t = 4,100 ms", "1/\u0394t = 243,9 Hz", "Voie 1",
            "V1 = 2,031 V", "V2 = -2,000 V", "\u0394V = -4,031 V",
        ])
        # A finger a little off V2 takes it; the mouse would be out of reach.
        self.finger([(250, 222), (250, 240)])
        self.assertEqual(self.readout()[6], "V2 = -2,906 V")
        page.do([
            ("choose", "RadioGroupNumeroVoie", 1), ("click", "ButtonGainPlus"), ("click", "ButtonPositionPlus"),
            ("click", "ButtonPositionPlus"), ("click", "ButtonBasedetempsMoins"),
        ])
        self.assertEqual(self.readout(), [
            "t1 = 1,000 ms", "t2 = 3,050 ms", "\u0394t = 2,050 ms", "1/\u0394t = 487,8 Hz", "Voie 2",
            "V1 = 2,062 V", "V2 = -7,812 V", "\u0394V = -9,875 V",
        ])

    def test_a_long_press_opens_the_menu(self):
        page = self.page
        page.open(SEED_QUERY)
        self.touch("touchStart", 250, 150)
        page.tab.evaluate("new Promise(r => setTimeout(r, 800))")
        page.idle()
        self.assertEqual(self.menu(), ["Curseurs1", "Curseurs", "false"])
        self.touch("touchEnd")
        page.click("Curseurs1")
        page.idle()
        self.assertEqual(self.readout(), START_READOUT)

    def test_saves_and_redraws_are_the_same_with_the_cursors_on(self):
        page = self.page
        page.open(SEED_QUERY)
        page.do([("menu", "Enregistrersous1")])
        picture = page.rgba()
        self.turn_on_by_right_click()
        self.drag([(250, 147)])
        page.do([("menu", "Enregistrersous1"), ("enter", "EditFrequence", "200")])
        self.assertEqual(page.rgba(), picture)
        saved = [base64.b64decode(record["bytes"] or "") for record in page.tab.evaluate("window.savedFiles")]
        self.assertEqual(len(saved), 2)
        self.assertTrue(saved[0])
        self.assertEqual(saved[1], saved[0])
