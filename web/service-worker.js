// service-worker.js: the game's files kept for play without a network. Written into the build by
// web/stamp_worker.py, which fills in BUILD (a digest of the files below) and FILES; a new build
// is a new worker with a cache of its own.
//
// One build at a time: every file of a build is fetched into that build's cache, and checked
// against the build's digest, before the worker takes over, and the page is answered from that one cache only, so it never gets half of one
// build and half of another. The page registers the worker only once all its files are in, so a
// worker that takes over while the page runs has nothing left to answer for it; the next start is
// the new build. Only caches of this game are ever deleted: the preferences and the art kept in
// the browser's storage (IndexedDB) are not the worker's.
"use strict";
const BUILD = "@BUILD@";
const FILES = @FILES@;
const PREFIX = "squeaky-game-";
const CACHE = PREFIX + BUILD;

// The build's name is a digest of its files as stamp_worker.py takes it: each file's name, a
// zero byte, then its bytes, in the order of FILES.
async function digestOf(bodies) {
  const parts = [];
  const zero = new Uint8Array([0]);
  FILES.forEach((file, i) => parts.push(new TextEncoder().encode(file), zero, new Uint8Array(bodies[i])));
  const whole = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) {
    whole.set(p, at);
    at += p.length;
  }
  const hash = new Uint8Array(await crypto.subtle.digest("SHA-256", whole));
  return Array.from(hash, (b) => b.toString(16).padStart(2, "0")).join("").slice(0, BUILD.length);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    // Asked of the server (the browser's own copy only when the server says it is current),
    // and kept only if they are this build's files, every one: a server that took a new build
    // while they came would otherwise leave a mix. Then the next visit tries again.
    const responses = await Promise.all(FILES.map((file) => fetch(file, {cache: "no-cache"})));
    const bad = responses.findIndex((r) => !r.ok);
    if (bad >= 0) throw new Error(FILES[bad] + ": " + responses[bad].status);
    const bodies = await Promise.all(responses.map((r) => r.clone().arrayBuffer()));
    if ((await digestOf(bodies)) !== BUILD) throw new Error("the server's files are not this build's");
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map((file, i) => cache.put(file, responses[i])));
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
