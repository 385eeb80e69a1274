// SPDX-License-Identifier: GPL-3.0-or-later
// The site kept for use offline by its service worker (sw.js), asked for once the page shows
// what it opened for: the worker's install takes this page's files from the browser's cache,
// but downloads the other page's, which would otherwise compete with the module's own download
// and compile.

// The one-file edition (window.morvaneOneFile) holds everything itself and has no worker.
export function keepOfflineCopy() {
  if (window.morvaneOneFile || !("serviceWorker" in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker
    .register("sw.js")
    .catch((error) => console.warn("No offline copy:", error));
}
