// SPDX-License-Identifier: GPL-3.0-or-later
// The page's messages from the catalogues (catalogues.js, compiled from po/ by the build): a
// message by its id, its placeholders {0}, {1}... filled, and the plural form a number takes.

import { kCatalogues, kLanguages, kPluralForm } from "./catalogues.js";

export { kLanguages };

function filled(text, args) {
  return text.replace(/\{(\d)\}/g, (_, i) => String(args[Number(i)]));
}

// `id` in `code`'s catalogue, with `args` in its placeholders.
export function say(code, id, ...args) {
  return filled(kCatalogues[code][id], args);
}

// A message with plural forms, in the form `count` takes: {0} is the count, {1}... `args`.
export function sayCount(code, id, count, ...args) {
  const forms = kCatalogues[code][id];
  const form = Math.min(kPluralForm[code](count), forms.length - 1);
  return filled(forms[form], [count, ...args]);
}

export function isLanguage(code) {
  return Object.hasOwn(kCatalogues, code);
}

// The language after `code` in the table, the first after the last.
export function nextLanguage(code) {
  const at = kLanguages.findIndex((row) => row.code === code);
  return kLanguages[(at + 1) % kLanguages.length];
}

export function directionOf(code) {
  return kLanguages.find((row) => row.code === code).direction;
}
