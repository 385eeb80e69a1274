// SPDX-License-Identifier: GPL-3.0-or-later
// The oscillogram as the module last drew it, on the canvas Image1 (541 x 285).

import { pageText } from "./page_texts.js";

const canvas = document.getElementById("Image1");
const context = canvas.getContext("2d");

// rgba: 541 * 285 * 4 bytes, a copy the page may keep.
export function showPicture(rgba) {
  context.putImageData(new ImageData(rgba, canvas.width, canvas.height), 0, 0);
}

export function pictureBlob(type, quality) {
  return new Promise((resolve, reject) =>
    canvas.toBlob(
      (blob) => (blob ? resolve(blob) : reject(new Error(pageText("noPicture")))),
      type,
      quality,
    ),
  );
}
