// The page's service worker: it keeps every file of one build of the page in
// a cache of that build's own, so that the page opens and works with no
// network. scripts/web.sh writes the build and its files in below.
//  - The page itself (a navigation) comes from the network when it answers,
//    so a new build is the one shown at the next visit; with no network, the
//    kept page of this worker's build.
//  - The page asks for its other files with its build (NAME?v=BUILD): this
//    worker's build from its cache, another build's from the network, so a
//    page never runs beside files of another build.
//  - A new worker keeps the new build whole before it takes over, then
//    removes the older builds' caches.
'use strict';

const kBuild = '@BUILD@';
const kFiles = [@FILES@];
const kCache = 'zorbel-' + kBuild;
const kNavigationWaitMs = 4000;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return cache.addAll(kFiles.map(function (file) {
      return new Request(file, { cache: 'reload' });
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith('zorbel-') && name !== kCache;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// This build's file, or undefined (also once a newer build has removed this
// build's cache: the cache is never made again here).
function fromCache(request) {
  return caches.match(request, { cacheName: kCache, ignoreSearch: true });
}

// The network's answer, or null when it gives none within the wait.
function fromNetwork(request, waitMs) {
  return new Promise(function (resolve) {
    const timer = waitMs ? setTimeout(function () { resolve(null); }, waitMs) : null;
    fetch(request).then(function (response) {
      if (timer) {
        clearTimeout(timer);
      }
      resolve(response);
    }, function () {
      if (timer) {
        clearTimeout(timer);
      }
      resolve(null);
    });
  });
}

self.addEventListener('fetch', function (event) {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) {
    return;
  }
  if (request.mode === 'navigate') {
    event.respondWith(fromNetwork(request, kNavigationWaitMs).then(function (response) {
      return response && response.ok ? response : fromCache('index.html').then(function (kept) {
        return kept || response || Response.error();
      });
    }));
    return;
  }
  const build = url.searchParams.get('v');
  if (build !== null && build !== kBuild) {
    return;  // another build's file: the network's
  }
  event.respondWith(fromCache(request).then(function (kept) {
    return kept || fetch(request);
  }));
});
