// SPDX-License-Identifier: GPL-3.0-or-later
// The only texts the page owns: what it adds to the window (the link command, its own save
// dialog, the link to the practice page, a few messages), in both languages. The panel
// decides the language; the page follows the check mark of Franais1.

const kTexts = {
  fr: {
    CopierLien1: "Copier le lien",
    PracticeLink: "S'entraîner à lire des oscillogrammes",
    TeacherLink: "Préparer des exercices",
    saveCaption: "Enregistrer sous",
    fileName: "Nom du fichier :",
    fileType: "Type :",
    save: "Enregistrer",
    cancel: "Annuler",
    noClipboard: "Cette page n'a pas accès au presse-papiers.",
    noPicture: "L'oscillogramme n'a pas pu être converti.",
    linkTooLong: (limit) =>
      `Ce lien a plus de ${limit} caractères, bien plus qu'un lien de Morvane : il n'est pas lu. ` +
      "La page s'ouvre avec les réglages de départ.",
    moduleStopped:
      "Morvane s'est arrêté sur une erreur interne et ne peut pas continuer : " +
      "la page va se recharger.",
  },
  en: {
    CopierLien1: "Copy link",
    PracticeLink: "Practise reading oscillograms",
    TeacherLink: "Prepare exercises",
    saveCaption: "Save As",
    fileName: "File name:",
    fileType: "Save as type:",
    save: "Save",
    cancel: "Cancel",
    noClipboard: "This page has no access to the clipboard.",
    noPicture: "The oscillogram could not be converted.",
    linkTooLong: (limit) =>
      `This link has more than ${limit} characters, far more than a Morvane link: ` +
      "it is not read. The page opens with the start-up settings.",
    moduleStopped: "Morvane stopped on an internal error and cannot go on: the page will reload.",
  },
};

// Shown before any language is chosen, so in both.
export const kNoWebAssembly =
  "Morvane a besoin de WebAssembly, que ce navigateur n'offre pas ou a désactivé.\n" +
  "Morvane needs WebAssembly, which this browser lacks or has turned off.";
export const kModuleFailed =
  "Morvane n'a pas pu se charger / Morvane could not load:\n";

let language = "fr";

export function pageText(key) {
  return kTexts[language][key];
}

export function followLanguage(french) {
  language = french ? "fr" : "en";
  document.documentElement.lang = language;
  const texts = kTexts[language];
  document.getElementById("CopierLien1").textContent = texts.CopierLien1;
  const practice = document.getElementById("PracticeLink");
  practice.textContent = texts.PracticeLink;
  practice.href = french ? "practice.html" : "practice.html?lang=en";
  const teacher = document.getElementById("TeacherLink");
  teacher.textContent = texts.TeacherLink;
  teacher.href = french ? "teacher.html" : "teacher.html?lang=en";
  document.getElementById("SaveDialogCaption").textContent = texts.saveCaption;
  document.getElementById("SaveDialogFileNameLabel").textContent = texts.fileName;
  document.getElementById("SaveDialogFilterLabel").textContent = texts.fileType;
  document.getElementById("SaveDialogOK").textContent = texts.save;
  document.getElementById("SaveDialogCancel").textContent = texts.cancel;
}
