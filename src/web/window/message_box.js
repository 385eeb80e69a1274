// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message box: a caption, a text and one OK button. While it is open the rest of
// the page takes no input. Escape acknowledges it as OK does, as the window's box does.

const dialog = document.getElementById("MessageBox");
const caption = document.getElementById("MessageBoxCaption");
const text = document.getElementById("MessageBoxText");
const ok = document.getElementById("MessageBoxOK");

ok.addEventListener("click", () => dialog.close());

// Resolves when the box has been acknowledged.
export function showMessageBox(message, title, isError = false) {
  caption.textContent = title;
  text.textContent = message;
  dialog.classList.toggle("error", isError);
  return new Promise((resolve) => {
    dialog.addEventListener("close", () => resolve(), { once: true });
    dialog.showModal();
    ok.focus();
  });
}
