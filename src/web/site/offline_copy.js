// SPDX-License-Identifier: GPL-3.0-or-later
// The site kept for use offline by its service worker (sw.js), asked for once the page shows
// what it opened for: the worker's first install downloads the whole site again, which would
// otherwise compete with the module's own download and compile.

export function keepOfflineCopy() {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker
    .register("sw.js")
    .catch((error) => console.warn("No offline copy:", error));
}
