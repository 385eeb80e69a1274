// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring cursors over the picture. The module decides where they are, what they read
// and where the readout goes; the page draws the lines on a canvas laid over the picture, never
// into it (the saves and the copy take the picture alone), writes the readout beside them, and
// forwards the pointer and the keys. The picture's context menu (right click, the
// context-menu key or Shift+F10, a long press) turns them on and off.

let picture = null;
const kLongPress = 500; // ms
const kLongPressSlop = 8; // CSS pixels a finger may wander during a long press

// The module's calls for them (cursor_exports.cpp), the same on every page.
let calls = null;
let state = { shown: false };
let grabbing = false;
let longPress = null;

const lines = document.createElement("canvas");
lines.id = "CursorLines";
lines.setAttribute("aria-hidden", "true");
lines.hidden = true;
const readout = document.createElement("div");
readout.id = "CursorReadout";
readout.setAttribute("role", "status");
readout.hidden = true;
const menu = document.createElement("div");
menu.id = "PictureMenu";
menu.setAttribute("role", "menu");
menu.hidden = true;
const item = document.createElement("button");
item.id = "Curseurs1";
item.setAttribute("role", "menuitemcheckbox");
menu.append(item);
// What else the menu holds (the window's page adds its views), told when the menu opens.
const openListeners = [];

// Picture pixels under a pointer, whatever the window's scale.
function pixelAt(event) {
  const r = picture.getBoundingClientRect();
  return [
    Math.floor(((event.clientX - r.left) * picture.width) / r.width),
    Math.floor(((event.clientY - r.top) * picture.height) / r.height),
  ];
}

function drawLines() {
  const context = lines.getContext("2d");
  context.clearRect(0, 0, lines.width, lines.height);
  lines.hidden = !state.shown;
  if (!state.shown) return;
  context.font = getComputedStyle(readout).font;
  context.lineWidth = 1;
  state.cursors.forEach((cursor, index) => {
    const [x1, y1, x2, y2] = cursor.line;
    context.strokeStyle = cursor.colour;
    context.fillStyle = cursor.colour;
    context.setLineDash(index === state.focused ? [] : [4, 3]);
    context.beginPath();
    // Through the pixels' centres, so that a line covers whole pixels.
    context.moveTo(x1 + 0.5, y1 + 0.5);
    context.lineTo(x2 + 0.5, y2 + 0.5);
    context.stroke();
    if (cursor.time) {
      context.textAlign = "left";
      context.fillText(cursor.name, x2 + 2, y2 - 2);
    } else {
      context.textAlign = "right";
      context.fillText(cursor.name, x2 - 1, y2 - 2);
    }
  });
}

// CSS pixels of the picture's box a picture pixel: 1 in the window, which is scaled as a
// whole; the picture's own scale where the page is narrow and on the practice page.
function pictureScale() {
  return picture.offsetWidth / picture.width || 1;
}

// The lines' canvas exactly over the picture, wherever the page's arrangement put it.
function placeOverPicture() {
  lines.style.left = `${picture.offsetLeft}px`;
  lines.style.top = `${picture.offsetTop}px`;
  lines.style.width = `${picture.offsetWidth}px`;
  lines.style.height = `${picture.offsetHeight}px`;
}

// The readout's lines, then its place, which the module picks for the box as it measures.
function writeReadout() {
  readout.hidden = !state.shown;
  if (!state.shown) return;
  readout.replaceChildren(
    ...state.readout.map((line) => {
      const row = document.createElement("div");
      row.textContent = line.text;
      // "1/Δt = 166,7 Hz" reads left to right whatever the page's direction, a channel's name
      // in its own.
      row.dir = "auto";
      row.style.color = line.colour;
      return row;
    }),
  );
  const scale = pictureScale();
  const { x, y } = calls.place(
    Math.ceil(readout.offsetWidth / scale),
    Math.ceil(readout.offsetHeight / scale),
  );
  readout.style.left = `${picture.offsetLeft + x * scale}px`;
  readout.style.top = `${picture.offsetTop + y * scale}px`;
}

// Called inside the page's queue, after anything that may move or rescale the cursors.
export function refreshCursors() {
  if (!calls) return;
  const wasShown = state.shown;
  state = calls.state();
  picture.style.touchAction = state.shown ? "none" : "";
  // Hidden, the lines stay hidden: every redraw would otherwise measure the page's layout.
  if (state.shown || wasShown) {
    placeOverPicture();
    drawLines();
  }
  writeReadout();
}

// The window's page adds its views' items below the cursors' own; `onOpen` runs in the
// queue each time the menu opens, to caption and check them.
export function addPictureMenuItems(items, onOpen) {
  menu.append(...items);
  openListeners.push(onOpen);
}

export function closePictureMenu() {
  closeMenu({ restoreFocus: false });
}

function closeMenu({ restoreFocus }) {
  if (menu.hidden) return;
  menu.hidden = true;
  if (restoreFocus) picture.focus();
}

// At the window's scale, as its own menus are.
function openMenu(clientX, clientY) {
  const stage = document.getElementById("Stage");
  const scale = stage && getComputedStyle(stage).getPropertyValue("--scale");
  menu.style.transform = `scale(${Number(scale) || 1})`;
  item.textContent = state.caption ?? "";
  item.setAttribute("aria-checked", String(Boolean(state.shown)));
  for (const listener of openListeners) listener();
  menu.style.left = `${clientX}px`;
  menu.style.top = `${clientY}px`;
  menu.hidden = false;
  item.focus();
}

// The module's calls, through the page's `call(name, returns, args)`.
function cursorCalls(call) {
  return {
    state: () => JSON.parse(call("morvane_cursors", "string", [])),
    click: () => call("morvane_cursors_click", null, []),
    press: (x, y, touch) => call("morvane_cursor_press", "number", [x, y, touch ? 1 : 0]),
    drag: (x, y) => call("morvane_cursor_drag", null, [x, y]),
    release: () => call("morvane_cursor_release", null, []),
    key: (key, shift) => call("morvane_cursor_key", "number", [key, shift ? 1 : 0]),
    place: (width, height) =>
      JSON.parse(call("morvane_readout_place", "string", [width, height])),
  };
}

// `call(name, returns, args)`: the page's way into the module, each argument's type its
// JavaScript type. `canvas`: the picture they measure, the window's Image1 or the practice
// page's.
export function setUpCursors(enqueue, call, canvas = document.getElementById("Image1")) {
  calls = cursorCalls(call);
  picture = canvas;
  lines.width = picture.width;
  lines.height = picture.height;
  picture.after(lines, readout);
  placeOverPicture();
  document.body.append(menu);
  // The Tab walk reaches the picture after the window's own controls (it comes last in the
  // page), for the arrows and the context-menu key.
  picture.tabIndex = 0;
  window.addEventListener("resize", () => enqueue(refreshCursors));

  const queued = (task) =>
    enqueue(() => {
      task();
      refreshCursors();
    });

  // The caption is the module's, in the language in force; the state is read in the queue.
  const showMenu = (clientX, clientY) =>
    enqueue(() => {
      refreshCursors();
      openMenu(clientX, clientY);
    });

  picture.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    cancelLongPress();
    const r = picture.getBoundingClientRect();
    // The context-menu key gives no place of its own: the menu opens on the picture's centre.
    const byKey = event.clientX === 0 && event.clientY === 0;
    if (byKey) showMenu(r.left + r.width / 2, r.top + r.height / 2);
    else showMenu(event.clientX, event.clientY);
  });

  function cancelLongPress() {
    if (longPress) clearTimeout(longPress.timer);
    longPress = null;
  }

  picture.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    closeMenu({ restoreFocus: false });
    if (event.pointerType === "touch") {
      const { clientX, clientY } = event;
      cancelLongPress();
      longPress = {
        x: clientX,
        y: clientY,
        timer: setTimeout(() => {
          longPress = null;
          grabbing = false;
          queued(() => calls.release());
          showMenu(clientX, clientY);
        }, kLongPress),
      };
    }
    if (!state.shown) return;
    picture.setPointerCapture(event.pointerId);
    const [x, y] = pixelAt(event);
    grabbing = true;
    queued(() => calls.press(x, y, event.pointerType === "touch"));
  });

  picture.addEventListener("pointermove", (event) => {
    const wandered = longPress && Math.hypot(event.clientX - longPress.x, event.clientY - longPress.y);
    if (wandered > kLongPressSlop) cancelLongPress();
    if (!grabbing) return;
    const [x, y] = pixelAt(event);
    queued(() => calls.drag(x, y));
  });

  const release = () => {
    cancelLongPress();
    if (!grabbing) return;
    grabbing = false;
    queued(() => calls.release());
  };
  picture.addEventListener("pointerup", release);
  picture.addEventListener("pointercancel", release);

  picture.addEventListener("keydown", (event) => {
    if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey)) {
      event.preventDefault();
      event.stopPropagation();
      const r = picture.getBoundingClientRect();
      showMenu(r.left + r.width / 2, r.top + r.height / 2);
      return;
    }
    if (!state.shown || !event.key.startsWith("Arrow")) return;
    event.preventDefault();
    const { key, shiftKey } = event;
    queued(() => calls.key(key, shiftKey));
  });

  item.addEventListener("click", () => {
    closeMenu({ restoreFocus: true });
    queued(() => calls.click());
  });
  menu.addEventListener("keydown", (event) => {
    if (event.key === "Escape" || event.key === "Tab") {
      event.preventDefault();
      closeMenu({ restoreFocus: true });
      return;
    }
    // The arrows go from item to item, round at either end, as in the window's menus.
    const items = [...menu.querySelectorAll("button")];
    const at = items.indexOf(document.activeElement);
    const steps = { ArrowDown: 1, ArrowUp: -1 };
    if (event.key in steps) {
      event.preventDefault();
      items[(at + steps[event.key] + items.length) % items.length].focus();
    } else if (event.key === "Home" || event.key === "End") {
      event.preventDefault();
      items[event.key === "Home" ? 0 : items.length - 1].focus();
    }
  });
  document.addEventListener("pointerdown", (event) => {
    if (!menu.contains(event.target)) closeMenu({ restoreFocus: false });
  });
}
