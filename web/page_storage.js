// page_storage.js: where the browser page keeps the game's files (put before
// the game's own code with --pre-js; web_page.cpp calls it).
//
// The save directory lives in memory and is copied to IndexedDB after every
// save. That copy takes several steps that a page being closed or reloaded may
// never finish, so every save is first put in local storage as well, which
// finishes at once, and taken out of there once IndexedDB holds it. A start
// that finds it there (the last copy did not finish) puts it back first.
// The settings and the logbook live in local storage alone; they are a few bytes.
// After the first save the page asks the browser to keep its storage for good
// (navigator.storage.persist), so that it is not cleared when space runs short;
// `keeping` holds the answer for the game's save file card. The save also
// leaves as a download and comes in through the browser's file chooser.
var gsStorage = {
  journalKey: 'generation-ship/save-journal',
  ready: false,
  storing: false,
  storeAgain: false,
  journalNumber: 0,
  warned: {},
  text: null,  // a text handed between the page and the game (webHandedText in web_page.h)
  keeping: 0,  // 0 not asked yet, 1 kept for good, 2 may be cleared (StorageKeeping in web_page.cpp)
  askedToKeep: false,
  chooser: null,

  // Says a failure once per kind, on the console (the game shows the player its own message).
  warnOnce: function (what, error) {
    if (gsStorage.warned[what]) return;
    gsStorage.warned[what] = true;
    console.warn('generation-ship: ' + what + ': ' + error);
  },

  // The save problem of a failed IndexedDB or local storage call, as web_page.cpp numbers them.
  problemOf: function (error) {
    var name = error && error.name;
    if (name === 'QuotaExceededError') return 1;  // full
    if (name === 'ReadOnlyError' || name === 'InvalidStateError') return 2;  // read-only
    if (name === 'SecurityError' || name === 'NotAllowedError') return 3;  // refused
    return 4;
  },

  // Mounts `dir` on IndexedDB and reads it; `ready` once the save file may be read.
  mount: function (dir, file) {
    // A promise made before (an installed app, an earlier visit) shows at once; asking waits for a save.
    if (navigator.storage && navigator.storage.persisted)
      navigator.storage.persisted().then(function (kept) { if (kept) gsStorage.keeping = 1; }, function () {});
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
    gsStorage.storing = true;
    FS.syncfs(true, function (error) {
      if (error) gsStorage.warnOnce('reading IndexedDB failed', error);
      gsStorage.storing = false;
      var kept = null;
      try { kept = localStorage.getItem(gsStorage.journalKey); } catch (e) { /* no local storage: nothing kept there */ }
      if (kept) {
        var text = atob(kept), bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        FS.writeFile(file, bytes);
        gsStorage.store(file, false);
      }
      gsStorage.ready = true;
    });
  },

  // Keeps the save file: in local storage at once, then in IndexedDB. `tell` reports the outcome to the game.
  store: function (file, tell) {
    if (tell) gsStorage.askToKeep();  // a save of the game's, not the start putting a left copy back
    try {
      // No save file (a refused one was just renamed): the directory alone goes to IndexedDB.
      if (FS.analyzePath(file).exists) {
        var bytes = FS.readFile(file), text = '';
        for (var i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
        localStorage.setItem(gsStorage.journalKey, btoa(text));
        gsStorage.journalNumber++;
      }
    } catch (e) {
      gsStorage.warnOnce('keeping the save in local storage failed', e);
    }
    if (gsStorage.storing) {
      gsStorage.storeAgain = true;
      gsStorage.tellAgain = gsStorage.tellAgain || tell;
      return;
    }
    gsStorage.storing = true;
    var number = gsStorage.journalNumber;
    FS.syncfs(false, function (error) {
      gsStorage.storing = false;
      if (error) gsStorage.warnOnce('saving to IndexedDB failed', error);
      else if (number === gsStorage.journalNumber) {
        try { localStorage.removeItem(gsStorage.journalKey); } catch (e) { /* it stays; the next start reads it again */ }
      }
      if (tell) Module['_gs_save_stored'](error ? gsStorage.problemOf(error) : 0);
      if (gsStorage.storeAgain) {
        var again = gsStorage.tellAgain;
        gsStorage.storeAgain = gsStorage.tellAgain = false;
        gsStorage.store(file, again);
      }
    });
  },

  // Asks the browser once to keep the storage for good: at the first save, when there is a colony to keep.
  askToKeep: function () {
    if (gsStorage.askedToKeep) return;
    gsStorage.askedToKeep = true;
    if (!navigator.storage || !navigator.storage.persist) {
      gsStorage.keeping = 2;  // a browser that cannot promise may clear it
      return;
    }
    navigator.storage.persist().then(function (kept) { gsStorage.keeping = kept ? 1 : 2; },
                                     function (e) { gsStorage.warnOnce('asking to keep the storage failed', e); gsStorage.keeping = 2; });
  },

  // Downloads `file` as `name`; '' or the reason it failed.
  download: function (file, name) {
    try {
      var url = URL.createObjectURL(new Blob([FS.readFile(file)], { type: 'application/octet-stream' }));
      var link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
      return '';
    } catch (e) {
      return String(e);
    }
  },

  // Opens the browser's file chooser; the chosen file's first maxBytes + 1 bytes go to `path`
  // (enough for the game to tell a file too large) and the game imports them. A logbook
  // (a .json file) picked with it goes to `path`.logbook.json, where the import looks for it.
  pickFile: function (path, maxBytes) {
    if (!gsStorage.chooser) {
      var chooser = gsStorage.chooser = document.createElement('input');
      chooser.type = 'file';
      chooser.multiple = true;
      chooser.style.display = 'none';
      chooser.addEventListener('change', function () {
        var files = Array.prototype.slice.call(chooser.files || []);
        chooser.value = '';  // the same file chosen again is a change too
        var isLogbook = function (f) { return /\.json$/i.test(f.name); };
        var picked = files.filter(function (f) { return !isLogbook(f); })[0];
        var logbook = files.filter(isLogbook)[0];
        if (!picked) return;
        var beside = gsStorage.pickPath + '.logbook.json';
        Promise.all([picked.slice(0, gsStorage.pickLimit + 1).arrayBuffer(),
                     logbook ? logbook.slice(0, 65537).arrayBuffer() : null]).then(function (buffers) {
          FS.writeFile(gsStorage.pickPath, new Uint8Array(buffers[0]));
          if (buffers[1]) FS.writeFile(beside, new Uint8Array(buffers[1]));
          Module['_gs_import_picked'](1);
          FS.unlink(gsStorage.pickPath);
          if (buffers[1]) FS.unlink(beside);
        }, function (e) {
          gsStorage.warnOnce('reading the picked file failed', e);
          Module['_gs_import_picked'](0);
        });
      });
      document.body.appendChild(chooser);
    }
    gsStorage.pickPath = path;
    gsStorage.pickLimit = maxBytes;
    gsStorage.chooser.click();
  },

  // The text kept under `key` (the settings, the logbook), or null when none is.
  readText: function (key) {
    try { return localStorage.getItem(key); } catch (e) { return null; }
  },

  // Keeps a text under `key`; '' or the reason it failed.
  writeText: function (key, text) {
    try {
      localStorage.setItem(key, text);
      return '';
    } catch (e) {
      return String(e);
    }
  },

  // Moves the text under `key` to KEY.damaged, which the next write leaves alone; the new key, or null.
  setTextAside: function (key) {
    try {
      localStorage.setItem(key + '.damaged', localStorage.getItem(key));
      localStorage.removeItem(key);
      return key + '.damaged';
    } catch (e) {
      return null;
    }
  },
};
