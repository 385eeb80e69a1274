// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the picture: the browser's save picker where it has one, otherwise the page's own
// save dialog and a download. The panel chooses the name, filters and format; the page asks
// the user and writes the bytes.

import { downloadBlob } from "../shared/download.js";
import { pictureBlob } from "./picture.js";

const dialog = document.getElementById("SaveDialog1");
const nameField = document.getElementById("SaveDialogFileName");
const filterList = document.getElementById("SaveDialogFilter");
const okButton = document.getElementById("SaveDialogOK");
const cancelButton = document.getElementById("SaveDialogCancel");

const kMimeTypes = { bmp: "image/bmp", jpg: "image/jpeg", jpeg: "image/jpeg" };

// The file the picker opened, written by the save that follows the question.
let pickedFile = null;

// The last part of a path: a download or a picker takes a bare name.
function baseName(path) {
  return path.slice(Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\")) + 1);
}

function extensions(pattern) {
  return pattern
    .split(";")
    .map((one) => one.trim())
    .filter((one) => /^\*\.[0-9A-Za-z]+$/.test(one))
    .map((one) => one.slice(1));
}

// The picker offers "all files" itself; the other filters become its types.
function pickerTypes(filters) {
  const types = [];
  for (const { description, pattern } of filters) {
    const endings = extensions(pattern);
    if (endings.length === 0) continue;
    const mime = kMimeTypes[endings[0].slice(1).toLowerCase()] ?? "application/octet-stream";
    types.push({ description, accept: { [mime]: endings } });
  }
  return types;
}

// The picker does not say which type was chosen: the first filter the name matches stands in.
function filterMatching(name, filters, fallback) {
  const lower = name.toLowerCase();
  const index = filters.findIndex(({ pattern }) =>
    pattern.split(";").some((one) => {
      const wanted = one.trim().toLowerCase();
      if (wanted === "*") return true;
      if (wanted === "*.*") return baseName(lower).includes(".");
      return wanted.startsWith("*.") && lower.endsWith(wanted.slice(1));
    }),
  );
  return index < 0 ? fallback : index;
}

function askWithDialog(fileName, filters, filterIndex) {
  nameField.value = fileName;
  filterList.replaceChildren(
    ...filters.map(({ caption }, index) => new Option(caption, String(index))),
  );
  filterList.selectedIndex = Math.min(Math.max(filterIndex, 0), filters.length - 1);
  return new Promise((resolve) => {
    dialog.returnValue = "";
    dialog.addEventListener(
      "close",
      () => {
        if (dialog.returnValue !== "ok") return resolve(null);
        resolve({ fileName: nameField.value.trim(), filterIndex: filterList.selectedIndex });
      },
      { once: true },
    );
    dialog.showModal();
    nameField.focus();
    nameField.select();
  });
}

function confirmDialog() {
  if (nameField.value.trim() === "") {
    nameField.focus();
    return;
  }
  dialog.close("ok");
}

okButton.addEventListener("click", confirmDialog);
cancelButton.addEventListener("click", () => dialog.close(""));
nameField.addEventListener("keydown", (event) => {
  if (event.key !== "Enter" || event.isComposing) return;
  event.preventDefault();
  confirmDialog();
});

// filters: { description, pattern, caption }, the caption as the dialog lists it.
// { fileName, filterIndex } or null when the user cancels; filterIndex counts from 0.
export async function askSaveFileName(fileName, filters, filterIndex) {
  pickedFile = null;
  if (typeof window.showSaveFilePicker === "function") {
    try {
      const handle = await window.showSaveFilePicker({
        suggestedName: baseName(fileName),
        types: pickerTypes(filters),
        excludeAcceptAllOption: false,
      });
      pickedFile = handle;
      const chosen = filterMatching(handle.name, filters, filterIndex);
      return { fileName: handle.name, filterIndex: chosen };
    } catch (error) {
      if (error.name === "AbortError") return null;
      // Refused (no user gesture, a policy): the page's own dialog asks instead.
      console.warn("Save picker refused:", error);
    }
  }
  return askWithDialog(fileName, filters, filterIndex);
}

// Writes the picture: "bmp" with the module's bytes, "jpeg" encoded from the canvas at
// `quality` (0 to 1). Returns "" or why the file could not be written.
export async function savePicture(format, fileName, bytes, quality) {
  const file = pickedFile;
  pickedFile = null;
  try {
    const blob =
      format === "bmp"
        ? new Blob([bytes], { type: "image/bmp" })
        : await pictureBlob("image/jpeg", quality);
    if (file) {
      const writable = await file.createWritable();
      await writable.write(blob);
      await writable.close();
    } else {
      downloadBlob(blob, baseName(fileName));
    }
    return "";
  } catch (error) {
    return error?.message || String(error);
  }
}
