# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a person uses it: real clicks on its controls, typing and Enter in its fields,
OK in its message boxes; and what the tests read back: the canvas's pixels, field texts,
captions, check marks. Elements are found by the window's control names, their ids."""

import base64
import json

from devtools import JavaScriptError, ProtocolError

# Replaces the browser's save picker with one that records what the page asked for and the
# bytes it wrote; `window.savePickerCancels = true` makes it behave as a cancelled picker,
# `window.saveWriteRefusal = "why"` as a file that cannot be written.
FAKE_SAVE_PICKER = r"""
window.savedFiles = [];
window.savePickerCancels = false;
window.saveWriteRefusal = "";
window.showSaveFilePicker = async (options) => {
  if (window.savePickerCancels) throw new DOMException("The user aborted a request.", "AbortError");
  const record = { options: JSON.parse(JSON.stringify(options || {})), bytes: null };
  window.savedFiles.push(record);
  const parts = [];
  return {
    kind: "file",
    name: (options && options.suggestedName) || "picked",
    async createWritable() {
      if (window.saveWriteRefusal) throw new DOMException(window.saveWriteRefusal, "NotAllowedError");
      return {
        async write(data) {
          if (data && data.type === "write") data = data.data;
          parts.push(data instanceof Blob ? data : new Blob([data]));
        },
        async close() {
          const bytes = new Uint8Array(await new Blob(parts).arrayBuffer());
          let text = "";
          for (let i = 0; i < bytes.length; i += 0x8000)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
          record.bytes = btoa(text);
        },
      };
    },
  };
};
"""

# Where the browser has no save picker the page shows its own dialog and downloads the file.
NO_SAVE_PICKER = "delete window.showSaveFilePicker;"

# A named control's own caption: a group box's legend, a menu's or an item's own text.
CAPTION = r"""
(id => {
  const element = document.getElementById(id);
  if (!element) throw new Error("no element with id " + id);
  const legend = element.querySelector(":scope > legend");
  if (legend) return legend.textContent.trim();
  return [...element.childNodes].filter(n => n.nodeType === Node.TEXT_NODE).map(n => n.textContent).join("").trim();
})
"""


def js(value):
    return json.dumps(value)


class Page:
    def __init__(self, tab, site):
        self.tab = tab
        self.site = site

    # -- loading ----------------------------------------------------------------------------

    def load(self, address):
        """Navigates to `address` and waits for its load event, by which the page's scripts
        have run."""
        connection = self.tab.browser.connection
        connection.drop_events(self.tab.session)
        self.tab.navigate(address)
        connection.take_event("Page.loadEventFired", session=self.tab.session)

    def open(self, query="", wait_idle=True):
        """Loads the page with `query` and waits for its first picture (and, unless told
        otherwise, for the end of everything the start-up does)."""
        self.load(self.site.url(query))
        self.wait_ready(wait_idle)

    def reload(self, wait_idle=True):
        connection = self.tab.browser.connection
        connection.drop_events(self.tab.session)
        self.tab.reload()
        connection.take_event("Page.loadEventFired", session=self.tab.session)
        self.wait_ready(wait_idle)

    def wait_ready(self, wait_idle=True):
        """Waits for the first picture, or for a message box the start-up shows before it.
        The page's scripts have run by its load event."""
        self._await(
            """(async () => {
              if (!window.morvane)
                throw new Error(`no window.morvane in ${location.href} ("${document.title}"): the page did not load`);
              const box = document.getElementById("MessageBox");
              let ready = false;
              window.morvane.ready.then(() => { ready = true; });
              while (!ready && !box.open) await new Promise(r => setTimeout(r, 10));
            })()""",
            "the first picture",
        )
        if wait_idle:
            self.idle()

    def idle(self):
        self._await("window.morvane.idle()", "the page to become idle")

    def _await(self, expression, what, timeout=30):
        try:
            return self.tab.evaluate(expression, timeout=timeout)
        except (JavaScriptError, ProtocolError) as error:
            raise AssertionError(f"waiting for {what}: {error}; page console: {self.tab.console()}") from None

    # -- input ------------------------------------------------------------------------------

    def centre(self, selector):
        found = self.tab.evaluate(
            f"""(() => {{
              const element = document.querySelector({js(selector)});
              if (!element) return "missing";
              element.scrollIntoView({{ block: "center", inline: "center" }});
              const r = element.getBoundingClientRect();
              if (r.width === 0 || r.height === 0) return "invisible";
              return [r.x + r.width / 2, r.y + r.height / 2];
            }})()"""
        )
        if isinstance(found, str):
            raise AssertionError(f"{selector}: {found} on the page")
        return found

    def click(self, element_id):
        """A real mouse click on a visible control: a button, a field, a dialog's button."""
        self.tab.click_at(*self.centre(f"#{element_id}"))

    def clicks(self, element_id, times):
        """Clicks in a burst, each before the page has finished with the one before."""
        place = self.centre(f"#{element_id}")
        for _ in range(times):
            self.tab.click_at(*place)

    def choose(self, group, index):
        """A real click on item `index` of a radio group."""
        self.tab.click_at(*self.centre(f'input[type="radio"][name="{group}"][value="{index}"]'))

    def menu(self, item_id):
        """Chooses a menu item with the mouse: its menu's title, any submenu, then the item.
        The menus are found through their ARIA roles: a menu labelled by its opener."""
        chain = self.tab.evaluate(
            f"""(() => {{
              const chain = [{js(item_id)}];
              let element = document.getElementById({js(item_id)});
              for (let menu; element && (menu = element.parentElement.closest('[role="menu"]')); ) {{
                element = document.getElementById(menu.getAttribute("aria-labelledby"));
                if (element) chain.unshift(element.id);
              }}
              return chain;
            }})()"""
        )
        for element_id in chain:
            self.click(element_id)

    def type(self, field, text):
        """Clicks into the field, selects its text and types `text` over it, without Enter."""
        self.click(field)
        self.tab.evaluate(f"document.getElementById({js(field)}).select()")
        self.tab.insert_text(text)

    def enter(self, field, text):
        """Types `text` into the field and presses Enter there."""
        self.type(field, text)
        self.tab.key("Enter")

    def do(self, steps):
        """Runs steps such as ("click", "ButtonGainPlus"), ("clicks", "ButtonGainPlus", 5),
        ("choose", "RadioGroupForme", 3), ("menu", "Off1"), ("type", "EditVpp", "6") or
        ("enter", "EditVpp", "6"), each once the page is idle again, as a person waits for the
        picture; returns the message boxes they brought, each closed with OK."""
        seen = []
        for kind, *arguments in steps:
            getattr(self, kind)(*arguments)
            seen += self.messages()
        return seen

    # -- message boxes ----------------------------------------------------------------------

    def next_message(self):
        """(caption, text) of the message box once one is open, or None once the page is idle
        without one."""
        found = self._await(
            """(async () => {
              const box = document.getElementById("MessageBox");
              const shown = () => box.open
                ? [document.getElementById("MessageBoxCaption").textContent,
                   document.getElementById("MessageBoxText").textContent]
                : null;
              let idle = false;
              window.morvane.idle().then(() => { idle = true; });
              for (;;) {
                if (shown()) return shown();
                if (idle) return null;
                await new Promise(r => setTimeout(r, 10));
              }
            })()""",
            "a message box or the page idle",
        )
        return tuple(found) if found else None

    def messages(self):
        """Every message box shown from now until the page is idle, each closed with OK."""
        seen = []
        while (message := self.next_message()) is not None:
            seen.append(message)
            self.click("MessageBoxOK")
            if len(seen) > 10:
                raise AssertionError(f"message boxes without end: {seen}")
        return seen

    def message_open(self):
        return self.tab.evaluate('document.getElementById("MessageBox").open')

    # -- reading ----------------------------------------------------------------------------

    def service_worker_state(self):
        """"controlled" once the site's service worker has taken the page, waiting up to five
        seconds; "not controlled" when it has not, or why there is none."""
        return self.tab.evaluate(
            """(async () => {
              if (!navigator.serviceWorker) return "no service worker in this browser";
              await navigator.serviceWorker.ready;
              for (let i = 0; i < 500 && !navigator.serviceWorker.controller; ++i)
                await new Promise(r => setTimeout(r, 10));
              return navigator.serviceWorker.controller ? "controlled" : "not controlled";
            })()""",
            timeout=30,
        )

    def rgba(self, canvas_id="Image1"):
        """The picture's RGBA bytes, as the canvas `canvas_id` holds them."""
        width, height, data = self.tab.evaluate(
            f"""(() => {{
              const canvas = document.getElementById({js(canvas_id)});
              const d = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
              let text = "";
              for (let i = 0; i < d.length; i += 0x8000)
                text += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
              return [canvas.width, canvas.height, btoa(text)];
            }})()"""
        )
        if (width, height) != (541, 285):
            raise AssertionError(f"the canvas is {width} x {height}")
        return base64.b64decode(data)

    def value(self, field):
        return self.tab.evaluate(f"document.getElementById({js(field)}).value")

    def values(self, fields):
        return {field: self.value(field) for field in fields}

    def caption(self, element_id):
        return self.tab.evaluate(f"{CAPTION}({js(element_id)})")

    def items(self, group):
        """A radio group's item texts in order, and the index of the selected one (-1: none)."""
        return self.tab.evaluate(
            f"""(() => {{
              const inputs = [...document.querySelectorAll('input[type="radio"][name={js(group)}]')];
              return [inputs.map(i => i.closest("label").textContent.trim()),
                      inputs.findIndex(i => i.checked)];
            }})()"""
        )

    def checked(self, item_id):
        return self.tab.evaluate(
            f'document.getElementById({js(item_id)}).getAttribute("aria-checked") === "true"'
        )

    def colour(self, field):
        return self.tab.evaluate(
            f"""(() => {{
              const [r, g, b] = getComputedStyle(document.getElementById({js(field)})).color
                .match(/\\d+/g).map(Number);
              return "#" + [r, g, b].map(v => v.toString(16).padStart(2, "0")).join("");
            }})()"""
        )

    def link(self):
        return self.tab.evaluate("window.morvane.link()")
