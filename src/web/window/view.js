// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the module's panel sees it: each named control shows what the panel decides.
// The module calls these as Module.view.<method>.

import { showMessageBox } from "./message_box.js";
import { followLanguage } from "./page_texts.js";
import { showPicture } from "./picture.js";
import { askSaveFileName, savePicture } from "./save_file.js";

function control(name) {
  const element = document.getElementById(name);
  if (!element) throw new Error(`The page has no control named ${name}`);
  return element;
}

function legendOf(box) {
  return box.querySelector(":scope > legend");
}

function radioItems(group) {
  return [...control(group).querySelectorAll("label")];
}

function newRadioItem(group, index, caption) {
  const input = document.createElement("input");
  input.type = "radio";
  input.name = group;
  input.value = String(index);
  const label = document.createElement("label");
  label.append(input, caption);
  return label;
}

// The decimal separator of the browser's language as it writes it; the module decides what
// the fields use.
let separator = null;
addEventListener("languagechange", () => {
  separator = null;
});

function localSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === "decimal")?.value ?? "";
}

export function createView() {
  return {
    text(name) {
      return control(name).value;
    },

    // A field's text, a group box's or radio group's caption, a menu's or an item's caption.
    setText(name, text) {
      const element = control(name);
      if (element instanceof HTMLInputElement) element.value = text;
      else if (element instanceof HTMLFieldSetElement) legendOf(element).textContent = text;
      else element.textContent = text;
    },

    setFontColour(name, colour) {
      control(name).style.color = colour;
    },

    setChecked(name, checked) {
      control(name).setAttribute("aria-checked", String(checked));
    },

    // The window's language and the page's additions', by their codes.
    setLanguages(window, page) {
      followLanguage(window, page);
    },

    browserLanguages() {
      return (navigator.languages ?? [navigator.language]).join(",");
    },

    // New captions, none selected. The items are kept when their number is the same, so a
    // focused item stays focused.
    setItems(name, items) {
      const labels = radioItems(name);
      if (labels.length === items.length) {
        labels.forEach((label, index) => {
          label.firstElementChild.checked = false;
          label.lastChild.textContent = items[index];
        });
        return;
      }
      const group = control(name);
      const fresh = items.map((item, index) => newRadioItem(name, index, item));
      group.replaceChildren(legendOf(group), ...fresh);
    },

    setItemIndex(name, index) {
      radioItems(name).forEach((label, row) => {
        label.firstElementChild.checked = row === index;
      });
    },

    showPicture,

    // The picture in words, the module's, for whoever cannot see it.
    describePicture(text) {
      control("Image1").setAttribute("aria-label", text);
    },

    showMessage(text, caption) {
      return showMessageBox(text, caption);
    },

    // An error that escaped a handler: the application's name as caption, as the window.
    showError(text) {
      return showMessageBox(text, "Morvane", true);
    },

    decimalSeparator() {
      separator ??= localSeparator();
      return separator;
    },

    askSaveFileName,
    savePicture,
  };
}
