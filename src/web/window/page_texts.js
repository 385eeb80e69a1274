// SPDX-License-Identifier: GPL-3.0-or-later
// What the page adds to the window (the link command, its own save dialog, the links to the
// other pages, its messages, the picture's tools), from the catalogues, in the page's language,
// which the module decides (page_language.h): the window's but where the link or the browser
// asks for another. The window itself keeps its own language and direction.

import {
  page_cancel,
  page_copy_link,
  page_file_name,
  page_file_type,
  page_link_too_long,
  page_module_failed,
  page_module_stopped,
  page_no_clipboard,
  page_no_picture,
  page_no_webassembly,
  page_ok,
  page_picture_exercise_link,
  page_practice_link,
  page_save,
  page_save_caption,
  teacher_link,
} from "../shared/catalogues.js";
import { directionOf, kLanguages, say } from "../shared/texts.js";

// Shown before any language is chosen, so in every language, one a line.
function inEvery(message) {
  return kLanguages.map(({ code }) => say(code, message)).join("\n");
}
export const kNoWebAssembly = inEvery(page_no_webassembly);
export const kModuleFailed = `${inEvery(page_module_failed)}\n`;

let language = "fr";

const kPageTexts = {
  noClipboard: () => say(language, page_no_clipboard),
  noPicture: () => say(language, page_no_picture),
  linkTooLong: () => (limit) => say(language, page_link_too_long, limit),
  moduleStopped: () => say(language, page_module_stopped),
  cancel: () => say(language, page_cancel),
  ok: () => say(language, page_ok),
};

export function pageText(key) {
  return kPageTexts[key]();
}

// The elements whose whole text is one message, by their ids.
const kFixedTexts = {
  CopierLien1: page_copy_link,
  PracticeLink: page_practice_link,
  TeacherLink: teacher_link,
  PictureExerciseLink: page_picture_exercise_link,
  SaveDialogCaption: page_save_caption,
  SaveDialogFileNameLabel: page_file_name,
  SaveDialogFilterLabel: page_file_type,
  SaveDialogOK: page_save,
  SaveDialogCancel: page_cancel,
};

// The containers of the additions, whose language and direction are the page's: the page's
// own, and those its scripts add. Found when first needed: the texts load before any page.
const kOwnContainers = ["PageLinks", "CopierLien1", "SaveDialog1"];
const addedContainers = [];
const ownContainers = () => [...kOwnContainers.map((id) => document.getElementById(id)), ...addedContainers];

function speakPageLanguage(element) {
  element.lang = language;
  element.dir = directionOf(language);
}

// `elements` in the page's language, laid out in its direction, now and after every change.
export function speakingPageLanguage(...elements) {
  addedContainers.push(...elements);
  elements.forEach(speakPageLanguage);
}

function withLanguage(href, code) {
  const page = href.split("?")[0];
  return code === "fr" ? page : `${page}?lang=${code}`;
}

// `window`: the window's language, the document's; `page`: the additions'.
export function followLanguage(window, page) {
  language = page;
  document.documentElement.lang = window;
  ownContainers().forEach(speakPageLanguage);
  for (const [id, message] of Object.entries(kFixedTexts))
    document.getElementById(id).textContent = say(language, message);
  for (const id of ["PracticeLink", "TeacherLink"]) {
    const link = document.getElementById(id);
    link.href = withLanguage(link.getAttribute("href"), language);
  }
}
