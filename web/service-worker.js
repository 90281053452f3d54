// The page's service worker: it keeps the whole site in the browser, so that after one visit
// the page opens without the network. Each build of the site has a cache of its own, named by
// a digest of its files (web/stamp-site.js writes SITE when the site is built). A new build is
// kept beside the one in use and takes over only when the page asks (the page says that a newer
// version is there and reloads when the user wants it), so a page never mixes two builds.
"use strict";
const SITE = { version: "unstamped", files: [] };
const CACHE = "slotsmith-" + SITE.version;
const TAKE_OVER = "take-over";

self.addEventListener("install", event => {
  event.waitUntil(caches.open(CACHE).then(cache =>
    cache.addAll(SITE.files.map(file => new Request(file, { cache: "no-cache" })))));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith("slotsmith-") && name !== CACHE)
                                    .map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("message", event => {
  if (event.data === TAKE_OVER) self.skipWaiting();
});

// The site's own files from the cache (the page under any address of it: a shared term's, or
// one that asks for fewer threads); anything else from the network.
self.addEventListener("fetch", event => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(request.mode === "navigate" ? "./" : request, { ignoreSearch: true }))
    .then(kept => kept || fetch(request)));
});
