// service-worker.js: the game's files kept for play without a network. Written into the build by
// web/stamp_worker.py, which fills in BUILD (a digest of the files below) and FILES; a new build
// is a new worker with a cache of its own.
//
// One build at a time: every file of a build is fetched into that build's cache before the worker
// takes over, and the page is answered from that one cache only, so it never gets half of one
// build and half of another. The page registers the worker only once all its files are in, so a
// worker that takes over while the page runs has nothing left to answer for it; the next start is
// the new build. Only caches of this game are ever deleted: the preferences and the art kept in
// the browser's storage (IndexedDB) are not the worker's.
"use strict";
const BUILD = "@BUILD@";
const FILES = @FILES@;
const PREFIX = "squeaky-game-";
const CACHE = PREFIX + BUILD;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Straight from the server, not from the browser's own cache of an older build.
    await cache.addAll(FILES.map((file) => new Request(file, {cache: "reload"})));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page's own address, with or without its options, is index.html.
function keptName(request) {
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return null;
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return null;
  const file = url.pathname.slice(scope.pathname.length) || "index.html";
  return FILES.includes(file) ? file : null;
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const file = keptName(event.request);
  if (!file) return; // not the game's: the network as usual
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(file);
    return kept || fetch(event.request);
  })());
});
