// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the site for use offline: the site's own files come from the cache first. The build
// writes the list and a cache name that changes with any file, so that a new build replaces
// the old cache instead of mixing with it.

const kCache = "@MORVANE_CACHE_NAME@";
const kFiles = [@MORVANE_SITE_FILES@];

// Past the browser's HTTP cache, which could still hold the previous build's files.
self.addEventListener("install", (event) => {
  const fresh = kFiles.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(fresh))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith("morvane-") && name !== kCache)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The teacher's module is a few megabytes that the window's page never loads: it is kept once
// the teacher's page has fetched it, not with the site's first install.
const kKeptOnUse = /\/teacher\/morvane-teacher\.(js|wasm)$/;

function fetchKeeping(request, url) {
  return fetch(request).then((response) => {
    if (response.ok && kKeptOnUse.test(url.pathname)) {
      const copy = response.clone();
      caches.open(kCache).then((cache) => cache.put(request, copy));
    }
    return response;
  });
}

// A link's settings are in its query: the page is the same file whatever the query says. Only
// such a request is matched without its query, which has the cache compare every entry it holds
// instead of looking one up: with every file of a reload through here, that held the page's
// start back by a few tens of milliseconds.
self.addEventListener("fetch", (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(
    caches
      .match(request, { cacheName: kCache, ignoreSearch: url.search !== "" })
      .then((hit) => hit ?? fetchKeeping(request, url)),
  );
});
