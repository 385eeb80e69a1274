// SPDX-License-Identifier: GPL-3.0-or-later
// The Edition menu's two copies: the picture as last drawn (PNG) and the page's link.

import { pageText } from "./page_texts.js";
import { pictureBlob } from "./picture.js";

export function copyPicture() {
  if (!navigator.clipboard?.write || typeof ClipboardItem !== "function")
    throw new Error(pageText("noClipboard"));
  // The item takes the encoding's promise, so the write starts while the click still counts.
  return navigator.clipboard.write([new ClipboardItem({ "image/png": pictureBlob("image/png") })]);
}

export function copyText(text) {
  if (!navigator.clipboard?.writeText) throw new Error(pageText("noClipboard"));
  return navigator.clipboard.writeText(text);
}
