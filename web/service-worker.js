// service-worker.js: keeps this version of the game, so that it starts at once
// without a network or with a slow one. The build writes VERSION from the
// contents of every file below (web/service_worker.cmake), so a new build is a
// new worker: the browser installs it in the background while the game plays
// on, it takes over when it has every file, and the next start runs it.
const VERSION = '@GS_WEB_VERSION@';
const CACHE = 'generation-ship-' + VERSION;
const FILES = [@GS_WEB_FILES@];

self.addEventListener('install', (e) => {
  // The whole new set or nothing: a version with a file missing never starts.
  // 'no-cache' asks the server whether each file changed instead of trusting an old copy.
  e.waitUntil(caches.open(CACHE)
    .then((c) => c.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('generation-ship-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The kept game first, never waiting for the network; what it does not hold
// (another site's files, a file of a later version) goes to the network.
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET' || new URL(e.request.url).origin !== location.origin) return;
  // Every page of this folder is the game's page, whatever its query (?seed=5).
  const key = e.request.mode === 'navigate' ? 'index.html' : e.request;
  e.respondWith(caches.open(CACHE)
    .then((c) => c.match(key, { ignoreSearch: true }))
    .then((kept) => kept || fetch(e.request)));
});
