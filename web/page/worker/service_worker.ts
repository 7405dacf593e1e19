// The page's service worker: it keeps the page's own files (the page, its
// script and styles, the core and its loader) in a cache of this build, so
// that the page opens and works with no network once it has been loaded,
// also across a reload. Every file comes from the cache of the build that
// installed it, so a page never mixes the files of two builds; a new build
// brings a new worker, whose cache takes the old one's place.
/// <reference lib="webworker" />

// Set when the worker is built (build.mjs): the files, and a digest of their bytes.
declare const PAGE_FILES: string[];
declare const PAGE_VERSION: string;

const worker = self as unknown as ServiceWorkerGlobalScope;
const cachePrefix = "rinkedit-page-";
const cacheName = cachePrefix + PAGE_VERSION;

worker.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(PAGE_FILES))
      .then(() => worker.skipWaiting()),
  );
});

worker.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName).map((name) => caches.delete(name))),
      )
      .then(() => worker.clients.claim()),
  );
});

// The page's files from the cache; anything else of this origin from the network.
worker.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(cacheName).then(async (cache) => (await cache.match(event.request, { ignoreSearch: true })) ?? fetch(event.request)),
  );
});
