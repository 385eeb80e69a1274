// SPDX-License-Identifier: GPL-3.0-or-later
// What the page adds to the window (the link command, its own save dialog, the link to the
// practice page, a few messages), from the catalogues. The panel decides the language; the page
// follows the check mark of Franais1.

import { directionOf, kLanguages, say } from "./texts.js";

// Shown before any language is chosen, so in every language, one a line.
function inEvery(id) {
  return kLanguages.map(({ code }) => say(code, id)).join("\n");
}
export const kNoWebAssembly = inEvery("page_no_webassembly");
export const kModuleFailed = `${inEvery("page_module_failed")}\n`;

let language = "fr";

const kPageTexts = {
  noClipboard: () => say(language, "page_no_clipboard"),
  noPicture: () => say(language, "page_no_picture"),
  linkTooLong: () => (limit) => say(language, "page_link_too_long", limit),
  moduleStopped: () => say(language, "page_module_stopped"),
  cancel: () => say(language, "page_cancel"),
};

export function pageText(key) {
  return kPageTexts[key]();
}

// The elements whose whole text is one message, by their ids.
const kFixedTexts = {
  CopierLien1: "page_copy_link",
  PracticeLink: "page_practice_link",
  TeacherLink: "teacher_link",
  PictureExerciseLink: "page_picture_exercise_link",
  SaveDialogCaption: "page_save_caption",
  SaveDialogFileNameLabel: "page_file_name",
  SaveDialogFilterLabel: "page_file_type",
  SaveDialogOK: "page_save",
  SaveDialogCancel: "page_cancel",
};

export function followLanguage(french) {
  language = french ? "fr" : "en";
  document.documentElement.lang = language;
  document.documentElement.dir = directionOf(language);
  for (const [id, message] of Object.entries(kFixedTexts))
    document.getElementById(id).textContent = say(language, message);
  const practice = document.getElementById("PracticeLink");
  const practicePage = practice.getAttribute("href").split("?")[0];
  practice.href = french ? practicePage : `${practicePage}?lang=en`;
  document.getElementById("TeacherLink").href = french ? "teacher.html" : "teacher.html?lang=en";
}
