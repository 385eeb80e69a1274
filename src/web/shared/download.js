// SPDX-License-Identifier: GPL-3.0-or-later
// A file the browser saves among its downloads, as a link to it clicked would.

export function downloadBlob(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  // Long after the browser has read it.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}
