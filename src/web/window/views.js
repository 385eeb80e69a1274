// SPDX-License-Identifier: GPL-3.0-or-later
// The oscilloscope's further views, from the picture's context menu below the cursors: the
// trigger, XY mode, the math channel, the spectrum, the coupling and the measurements. The
// module decides every caption, check mark, field and check (the panel's picture_views); the
// page shows the items, a dialog of the fields the module gives, and the measurements panel
// beside the picture, never in it.

import { addPictureMenuItems, closePictureMenu } from "../shared/cursors.js";
import { pageText, speakingPageLanguage } from "./page_texts.js";

// Between the fields' values sent to the module: no field holds it.
const kValueSeparator = "\u001f";

let calls = null;
let queue = null;
let picture = null;
const buttons = new Map();

const dialog = document.createElement("dialog");
dialog.id = "ViewDialog";
dialog.setAttribute("aria-labelledby", "ViewDialogTitle");
const title = document.createElement("h2");
title.id = "ViewDialogTitle";
const fields = document.createElement("div");
fields.id = "ViewDialogFields";
const refusal = document.createElement("p");
refusal.id = "ViewDialogError";
refusal.setAttribute("role", "alert");
const dialogButtons = document.createElement("div");
dialogButtons.className = "buttons";
const ok = document.createElement("button");
ok.id = "ViewDialogOK";
const cancel = document.createElement("button");
cancel.id = "ViewDialogCancel";
dialogButtons.append(ok, cancel);
const form = document.createElement("form");
form.method = "dialog";
form.append(fields, refusal, dialogButtons);
dialog.append(title, form);

const panel = document.createElement("section");
panel.id = "MeasurementsPanel";
panel.setAttribute("aria-labelledby", "MeasurementsTitle");
panel.hidden = true;

// The open dialog's item and its fields' inputs, in the module's order.
let open = null;

function fieldInput(field) {
  let input;
  if (field.kind === "choice") {
    input = document.createElement("select");
    field.choices.forEach((choice, index) => input.add(new Option(choice, String(index))));
    input.value = field.value;
  } else {
    input = document.createElement("input");
    if (field.kind === "check") {
      input.type = "checkbox";
      input.checked = field.value === "1";
    } else {
      input.autocomplete = "off";
      input.spellcheck = false;
      input.value = field.value;
    }
  }
  input.id = field.name;
  return input;
}

function valueOf(input) {
  if (input.type === "checkbox") return input.checked ? "1" : "0";
  return input.value;
}

function showDialog(name) {
  const shown = JSON.parse(calls.dialog(name));
  title.textContent = shown.title;
  ok.textContent = pageText("ok");
  cancel.textContent = pageText("cancel");
  refusal.textContent = "";
  refusal.hidden = true;
  const inputs = shown.fields.map((field) => {
    const row = document.createElement("div");
    row.className = field.kind === "check" ? "view-row view-check" : "view-row";
    const label = document.createElement("label");
    label.htmlFor = field.name;
    label.textContent = field.label;
    const input = fieldInput(field);
    if (field.kind === "check") row.append(input, label);
    else row.append(label, input);
    return input;
  });
  fields.replaceChildren(...inputs.map((input) => input.parentElement));
  open = { name, inputs };
  dialog.showModal();
  inputs[0]?.focus();
}

function closeDialog() {
  open = null;
  dialog.close();
  picture.focus();
}

function checkItems() {
  for (const item of JSON.parse(calls.items())) {
    const button = buttons.get(item.name);
    button.textContent = item.caption;
    button.setAttribute("aria-checked", String(item.checked));
  }
}

function cellElement(tag, cell) {
  const element = document.createElement(tag);
  element.textContent = cell.clipped ? `${cell.text} *` : cell.text;
  // A value reads left to right, its sign and unit in place, in a right-to-left panel too.
  element.dir = "auto";
  if (cell.clipped) element.classList.add("clipped");
  if (cell.reason) {
    // On hover, and to keyboards and screen readers as the cell's description.
    element.title = cell.reason;
    element.tabIndex = 0;
    const reason = document.createElement("span");
    reason.className = "reason";
    // In its own language's direction, and left out of the value's.
    reason.dir = "auto";
    reason.textContent = cell.reason;
    element.append(reason);
  }
  return element;
}

function rowElement(row) {
  const tr = document.createElement("tr");
  const th = document.createElement("th");
  th.scope = "row";
  th.textContent = row.label;
  tr.append(th, ...row.cells.map((cell) => cellElement("td", cell)));
  return tr;
}

function pairChooser(id, label, channel, onChange) {
  const wrap = document.createElement("label");
  wrap.htmlFor = id;
  wrap.textContent = label;
  const select = document.createElement("select");
  select.id = id;
  for (let ch = 1; ch <= 4; ch += 1) select.add(new Option(String(ch), String(ch)));
  select.value = String(channel);
  select.addEventListener("change", onChange);
  return [wrap, select];
}

// Called inside the page's queue after anything that may redraw.
export function refreshMeasurements() {
  if (!calls) return;
  const shown = JSON.parse(calls.measurements());
  panel.hidden = !shown.shown;
  // The window fits the room the panel leaves (fit.js).
  const refit = () => window.dispatchEvent(new Event("morvane-side"));
  if (!shown.shown) {
    panel.replaceChildren();
    refit();
    return;
  }
  const focused = document.activeElement?.id;
  const heading = document.createElement("h2");
  heading.id = "MeasurementsTitle";
  heading.textContent = shown.title;
  const table = document.createElement("table");
  table.id = "MeasurementsTable";
  const head = document.createElement("tr");
  head.append(document.createElement("td"));
  for (const header of shown.headers) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = header;
    head.append(th);
  }
  table.createTHead().append(head);
  const body = table.createTBody();
  for (const row of shown.rows) body.append(rowElement(row));
  const children = [heading];
  if (shown.empty) {
    const empty = document.createElement("p");
    empty.id = "MeasurementsEmpty";
    empty.textContent = shown.empty;
    children.push(empty);
  } else children.push(table);
  const pair = document.createElement("div");
  pair.id = "MeasuredPair";
  const legend = document.createElement("p");
  legend.textContent = shown.pair.label;
  const change = () => {
    const a = Number(document.getElementById("MeasurePairA").value);
    const b = Number(document.getElementById("MeasurePairB").value);
    queue(async () => {
      await calls.pair(a, b);
      refreshMeasurements();
    });
  };
  const choosers = document.createElement("div");
  choosers.className = "pair-choosers";
  choosers.append(
    ...pairChooser("MeasurePairA", "A", shown.pair.a, change),
    ...pairChooser("MeasurePairB", "B", shown.pair.b, change),
  );
  const pairTable = document.createElement("table");
  pairTable.id = "MeasuredPairTable";
  const pairBody = pairTable.createTBody();
  shown.pair.rows.forEach((row, index) => {
    const tr = rowElement(row);
    tr.lastElementChild.id = index === 0 ? "MeasuredShift" : "MeasuredPhase";
    pairBody.append(tr);
  });
  pair.append(legend, choosers, pairTable);
  children.push(pair);
  panel.replaceChildren(...children);
  refit();
  // A redraw rebuilds the panel: the pair's choosers keep the focus they had.
  if (focused === "MeasurePairA" || focused === "MeasurePairB")
    document.getElementById(focused).focus();
}

// `moduleCalls`: items(), click(name) (a promise of 1 when the item has a dialog),
// dialog(name), apply(name, values) (a promise of "" or a refusal), measurements(), pair(a, b).
export function setUpViews(enqueue, moduleCalls, canvas = document.getElementById("Image1")) {
  calls = moduleCalls;
  queue = enqueue;
  picture = canvas;
  document.body.append(dialog, panel);
  // The cursors' menu and readout too, which the window's page shares with the practice page.
  speakingPageLanguage(
    dialog,
    panel,
    document.getElementById("PictureMenu"),
    document.getElementById("CursorReadout"),
  );
  const items = JSON.parse(calls.items()).map((item) => {
    const button = document.createElement("button");
    button.id = item.name;
    button.setAttribute("role", "menuitemcheckbox");
    buttons.set(item.name, button);
    button.addEventListener("click", () => {
      closePictureMenu();
      picture.focus();
      enqueue(async () => {
        const hasDialog = await calls.click(item.name);
        if (hasDialog) showDialog(item.name);
        refreshMeasurements();
      });
    });
    return button;
  });
  const separator = document.createElement("div");
  separator.className = "menu-separator";
  separator.setAttribute("role", "separator");
  addPictureMenuItems([separator, ...items], checkItems);

  form.addEventListener("submit", (event) => {
    event.preventDefault();
    if (!open) return;
    const { name, inputs } = open;
    const values = inputs.map(valueOf).join(kValueSeparator);
    enqueue(async () => {
      const answer = await calls.apply(name, values);
      if (!answer) {
        closeDialog();
        refreshMeasurements();
        return;
      }
      const refused = JSON.parse(answer);
      refusal.textContent = refused.text;
      refusal.hidden = false;
      const input = document.getElementById(refused.field);
      input?.setAttribute("aria-invalid", "true");
      input?.setAttribute("aria-describedby", refusal.id);
      input?.focus();
    });
  });
  cancel.addEventListener("click", (event) => {
    event.preventDefault();
    closeDialog();
  });
  dialog.addEventListener("cancel", (event) => {
    event.preventDefault();
    closeDialog();
  });
  refreshMeasurements();
}
