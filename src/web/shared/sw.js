// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the site for use offline: the site's own files come from the cache first. The build
// writes the list and a cache name that changes with any file, so that a new build replaces
// the old cache instead of mixing with it.

const kCache = "@MORVANE_CACHE_NAME@";
// The pages and the manifest keep their names from one build to the next; every other file's
// name carries a hash of its content.
const kPages = [@MORVANE_SITE_PAGES@];
const kContentNamed = [@MORVANE_SITE_ASSETS@];

// The addresses the site's pages are open at, by the page's own address: a link's query makes
// another entry in the browser's HTTP cache.
async function openAddresses() {
  const windows = await self.clients.matchAll({ includeUncontrolled: true, type: "window" });
  const open = new Map();
  for (const { url } of windows) {
    const page = new URL(url);
    page.search = "";
    page.hash = "";
    open.set(page.href.replace(/\/index\.html$/, "/"), url);
  }
  return open;
}

// What the page has just loaded comes from the browser's HTTP cache, so that a first visit
// downloads each file once: a content-named file there can never be stale, and a page is
// asked for again, at the address it is open at, only if the server's copy changed (a 304
// otherwise).
self.addEventListener("install", (event) => {
  const keep = async () => {
    const open = await openAddresses();
    const cache = await caches.open(kCache);
    const pages = kPages.map(async (file) => {
      const address = new URL(file, self.location).href;
      const response = await fetch(open.get(address) ?? address, { cache: "no-cache" });
      if (!response.ok) throw new Error(`${address}: ${response.status}`);
      await cache.put(file, response);
    });
    await Promise.all([...pages, cache.addAll(kContentNamed)]);
    await self.skipWaiting();
  };
  event.waitUntil(keep());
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

// The teacher's module and the one-file practice page that its SCORM packages hold are megabytes
// that the window's page never loads: they are kept once the teacher's page has fetched them,
// not with the site's first install.
const kKeptOnUse = /\/(teacher\/morvane-teacher\.(js|wasm)|morvane-practice\.html)$/;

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
// start back by a few tens of milliseconds. The folder's address stands for its index.html;
// the cache holds one copy of each file, whatever encoding it came in.
self.addEventListener("fetch", (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  const kept = url.pathname.endsWith("/index.html") ? new URL("./", url).href : request;
  event.respondWith(
    caches
      .match(kept, { cacheName: kCache, ignoreSearch: url.search !== "", ignoreVary: true })
      .then((hit) => hit ?? fetchKeeping(request, url)),
  );
});
