// SPDX-License-Identifier: GPL-3.0-or-later
// The page's messages from the catalogues (catalogues.js, compiled from po/ by the build): a
// message in a language, its placeholders {0}, {1}... filled, and the plural form a number
// takes. Each message is an export of catalogues.js, its texts by language code, which a
// page's script imports by its id: the bundler keeps the messages a page imports and no
// others, and refuses an id that is no message.

import { kLanguages, kPluralForm } from "./catalogues.js";

export { kLanguages };

function filled(text, args) {
  return text.replace(/\{(\d)\}/g, (_, i) => String(args[Number(i)]));
}

// `message` in `code`'s catalogue, with `args` in its placeholders.
export function say(code, message, ...args) {
  return filled(message[code], args);
}

// A message with plural forms, in the form `count` takes: {0} is the count, {1}... `args`.
export function sayCount(code, message, count, ...args) {
  const forms = message[code];
  const form = Math.min(kPluralForm[code](count), forms.length - 1);
  return filled(forms[form], [count, ...args]);
}

export function isLanguage(code) {
  return kLanguages.some((row) => row.code === code);
}

// The row a switch from `code` goes to: French, or from French `other`, the language the page
// was opened in besides French (English unless a link asked for another), so that a newly
// arrived pupil goes between theirs and the class's.
export function switchedLanguage(code, other) {
  return kLanguages.find((row) => row.code === (code === "fr" ? other : "fr"));
}

export function directionOf(code) {
  return kLanguages.find((row) => row.code === code).direction;
}
