// web_page.cpp: the browser page's part of the front end (built by emscripten only).
#ifdef __EMSCRIPTEN__
#include "frontend/web_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include "frontend/atlas.h"
#include "frontend/game_app.h"
#include "frontend/leaving_save.h"
#include "platform/app_paths.h"
#include "platform/asset_paths.h"
#include "platform/compact_scene.h"
#include "platform/file_io.h"
#include "platform/log.h"
#include "platform/save_file_panel.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "ship/star_systems.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "state/logbook_exchange.h"
#include "state/save_exchange.h"

namespace gs {

namespace {

GameApp* page = nullptr;  // the game the page runs
std::string saveFile;     // the save file's path in the mounted directory
float maxRatio = 2.0f;    // drawing-buffer pixels per CSS pixel at most
bool tabHidden = false;
std::string shownLanguage;  // the language the page's own texts are in

// Copies the save file to the browser's storage (web/page_storage.js); with
// `tell`, the game hears how it went and shows a failure to the player.
void storeSaves(bool tell) {
  EM_ASM({ gsStorage.store(UTF8ToString($0), $1 != 0); }, saveFile.c_str(), tell ? 1 : 0);
}

// A written save is safe only once the browser's storage holds it.
class BrowserSaveKeeper : public SaveKeeper {
 public:
  void keep() override { storeSaves(true); }
  void keepRenamed() override { storeSaves(false); }
};

BrowserSaveKeeper keeper;

// A small text in the page's local storage under `key` (web/page_storage.js).
class LocalStorageText : public TextStore {
 public:
  explicit LocalStorageText(const char* key) : key_(key) {}
  std::optional<std::string> read(std::string&) override {
    EM_ASM({ gsStorage.text = gsStorage.readText(UTF8ToString($0)); }, key_);
    return webHandedText();
  }
  bool write(const std::string& text, std::string& reason) override {
    EM_ASM({ gsStorage.text = gsStorage.writeText(UTF8ToString($0), UTF8ToString($1)) || null; }, key_, text.c_str());
    const std::optional<std::string> error = webHandedText();
    if (error) reason = *error;
    return !error;
  }
  std::string where() const override { return "in the browser's local storage"; }
  bool setAside(std::string& where) override {
    EM_ASM({ gsStorage.text = gsStorage.setTextAside(UTF8ToString($0)); }, key_);
    const std::optional<std::string> aside = webHandedText();
    if (aside) where = "'" + *aside + "' in the browser's local storage";
    return aside.has_value();
  }

 private:
  const char* key_;
};

// Where the page puts a file the player picks to import, outside the save directory.
constexpr const char* kPickedFile = "/picked-save";

// The logbook goes as a second download beside the save's; without it the save is still the whole colony.
void downloadLogbookBeside(const std::string& saveName) {
  const std::string out = logbookBeside("/export.dat");  // a file of the page's memory, for the download
  std::string reason;
  if (!exportLogbookBeside(page->world().session(), "/export.dat", reason)) {
    logFault("cannot put the logbook beside the export: " + reason);
    return;
  }
  EM_ASM({ gsStorage.text = gsStorage.download(UTF8ToString($0), UTF8ToString($1)) || null; }, out.c_str(),
         logbookBeside(saveName).c_str());
  if (const std::optional<std::string> error = webHandedText()) logFault("cannot download the logbook: " + *error);
}

// An export is a download of the save file and of the logbook beside it; an import, the files picked with the
// browser's own chooser: a save, and its logbook when picked with it.
class BrowserSaveCarrier : public SaveCarrier {
 public:
  TransferOutcome exportSave() override {
    if (const std::optional<TransferOutcome> refused = saveBeforeExport(page->world())) return *refused;
    if (!fileExists(saveFile)) return {TransferNews::ExportFailed, "there is no save yet"};
    const TransferOutcome outcome = downloaded(saveFile, exportFileName(std::time(nullptr)));
    if (outcome.news == TransferNews::Downloaded) downloadLogbookBeside(outcome.detail);
    return outcome;
  }
  TransferOutcome handOut(const std::string& file) override { return downloaded(file, nameOf(file)); }
  // The chooser opens only inside the tap's own event, which is where buttons are clicked (onTouch).
  std::optional<TransferOutcome> pickImport() override {
    EM_ASM({ gsStorage.pickFile(UTF8ToString($0), $1); }, kPickedFile, static_cast<int>(kMaxSaveFileBytes));
    return std::nullopt;
  }

 private:
  // Downloads `file` as `name`.
  static TransferOutcome downloaded(const std::string& file, const std::string& name) {
    EM_ASM({ gsStorage.text = gsStorage.download(UTF8ToString($0), UTF8ToString($1)) || null; }, file.c_str(),
           name.c_str());
    if (const std::optional<std::string> error = webHandedText()) return {TransferNews::ExportFailed, *error};
    return {TransferNews::Downloaded, name};
  }
};

BrowserSaveCarrier carrier;

// Whether the browser promised to keep the page's storage, as web/page_storage.js last heard.
StorageKeeping storageKeeping() {
  switch (EM_ASM_INT({ return gsStorage.keeping; })) {
    case 1:
      return StorageKeeping::Kept;
    case 2:
      return StorageKeeping::MayBeCleared;
    default:
      return StorageKeeping::NotAskedYet;
  }
}

// Canvas pixels per CSS pixel of the touch coordinates.
double pixelRatio() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  int w = 0, h = 0;
  emscripten_get_canvas_element_size("#canvas", &w, &h);
  return cssW > 0 ? w / cssW : 1.0;
}

// Touches are taken here, not from GLFW, which knows one pointer only and doubles taps.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* data) {
  GameApp& app = *static_cast<GameApp*>(data);
  const double k = pixelRatio();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const auto x = static_cast<float>(t.targetX * k), y = static_cast<float>(t.targetY * k);
    const int pointer = 1 + static_cast<int>(t.identifier % 1000);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) app.pointerDown(pointer, x, y);
    else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) app.pointerMove(pointer, x, y);
    else app.pointerUp(pointer, x, y);
  }
  // Browsers let audio start only inside a user gesture such as this one.
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) app.resumeAudio();
  return EM_TRUE;
}

// The mouse is taken here too: the page's GLFW would also turn every touch into mouse presses.
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* data) {
  GameApp& app = *static_cast<GameApp*>(data);
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  const double k = pixelRatio();
  const auto x = static_cast<float>(e->targetX * k), y = static_cast<float>(e->targetY * k);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) app.pointerDown(0, x, y);
  else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) app.pointerMove(0, x, y);
  // Leaving the canvas lets go of the button like sliding off it.
  else if (type == EMSCRIPTEN_EVENT_MOUSELEAVE) app.pointerMove(0, -1, -1);
  else app.pointerUp(0, x, y);
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) app.resumeAudio();
  return EM_TRUE;
}

// Leaving saves as the exit button would (the keeper then copies the file to the
// browser's storage): the page going to the background, where a phone may kill
// it, being reloaded or closed. A hidden page also pauses (webPageFrame), and
// the player coming back finds the pause card.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
  GameApp& app = *static_cast<GameApp*>(data);
  tabHidden = e->hidden;
  app.setPaused(tabHidden);
  if (e->hidden) {
    app.showPauseCard();
    app.saveIfSafe();
  }
  return EM_FALSE;
}

// The screen as the page sees it: CSS size, the capped pixel ratio and the
// safe-area insets the page reads from env(safe-area-inset-*) (index.html).
ScreenDesc pageScreen() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  const double ratio = std::min(emscripten_get_device_pixel_ratio(), static_cast<double>(maxRatio));
  ScreenDesc s;
  s.pixelWidth = static_cast<float>(std::lround(cssW * ratio));
  s.pixelHeight = static_cast<float>(std::lround(cssH * ratio));
  s.pixelRatio = cssW > 0 ? s.pixelWidth / static_cast<float>(cssW) : 1.0f;
  // index.html's readInsets: left, top, right, bottom.
  const auto inset = [](int i) {
    return static_cast<float>(EM_ASM_DOUBLE({ return Module.gsInsets ? Module.gsInsets[$0] : 0; }, i));
  };
  s.insets = {inset(0), inset(1), inset(2), inset(3)};
  return s;
}

const char* onBeforeUnload(int, const void*, void* data) {
  static_cast<GameApp*>(data)->saveIfSafe();
  return nullptr;
}

// The pictures of the shipped images folder not asked for yet.
void decodeOtherImages();

// True once the star systems' package has put its files in place (all at once, in one task).
bool laterPackageHere() {
  return fileExists(assetsDirectory() + "/scenes/" + std::string(starSystems().front().name) +
                    std::string(kCompactSceneExtension));
}

// Fetches the star systems' package (generation-ship-systems.data, which the build writes
// with its loader, generation-ship-systems.js), then hands it to the loader, which puts its
// files in place. Fetched once; again, 5 s after a failed try, while a landing waits for it.
void fetchLaterPackage() {
  EM_ASM({
    if (Module.gsLaterFetching || performance.now() - (Module.gsLaterFailedAt || -1e9) < 5000) return;
    Module.gsLaterFetching = true;
    // Its progress is not the start card's words.
    Module.setStatus = function() {};
    var failed = function(e) {
      console.warn('generation-ship: the star systems could not be fetched (' + e + '); trying again later');
      Module.gsLaterFetching = false;
      Module.gsLaterFailedAt = performance.now();
    };
    fetch('generation-ship-systems.data')
        .then(function(r) {
          if (!r.ok) throw new Error('status ' + r.status);
          return r.arrayBuffer();
        })
        .then(function(data) {
          Module.getPreloadedPackage = function(name) { return name == 'generation-ship-systems.data' ? data : null; };
          var loader = document.createElement('script');
          loader.src = 'generation-ship-systems.js';
          loader.onerror = failed;
          document.body.appendChild(loader);
        })
        .catch(failed);
  });
}

}  // namespace

// Decodes the picture files named (a path a line, each with its ring: an image) and the
// glyphs' (without), or with no names every picture of `directory`, each file once;
// `first`: the first view's, whose end Module.gsPicturesReady tells.
EM_JS(void, decodeImages, (const char* files, const char* directory, const char* glyphFile, int first), {
  var pictures = Module.gsPictures = Module.gsPictures || {};
  var asked = Module.gsPicturesAsked = Module.gsPicturesAsked || {};  // file: 1 while decoding, 2 once settled
  var pending = 1;
  var finished = function() {
    if (--pending == 0 && first) Module.gsPicturesReady = true;
  };
  var exact = {premultiplyAlpha : 'none', colorSpaceConversion : 'none'};
  // A browser that refuses the options decodes as it likes, and one without
  // createImageBitmap through an image element, whose picture has no ring.
  var picture = function(blob) {
    if (typeof createImageBitmap == 'undefined')
      return new Promise(function(done, failed) {
        var img = new Image();
        img.onload = function() { done(img); };
        img.onerror = failed;
        img.src = URL.createObjectURL(blob);
      });
    return createImageBitmap(blob, exact).catch(function() { return createImageBitmap(blob); });
  };
  var decode = function(file, withRing) {
    if (asked[file]) return;
    var bytes;
    try {
      bytes = FS.readFile(file);
    } catch (e) {
      return;
    }
    asked[file] = 1;
    ++pending;
    picture(new Blob([bytes], {type : 'image/png'}))
        .then(function(p) {
          var w = p.width, h = p.height;
          // The ring: the rows above and below, the columns beside, the four corners.
          var strips = withRing && typeof createImageBitmap != 'undefined'
                           ? [ [ 0, 0, w, 1 ], [ 0, h - 1, w, 1 ], [ 0, 0, 1, h ], [ w - 1, 0, 1, h ], [ 0, 0, 1, 1 ],
                               [ w - 1, 0, 1, 1 ], [ 0, h - 1, 1, 1 ], [ w - 1, h - 1, 1, 1 ] ]
                           : [];
          return Promise.all(strips.map(function(s) { return createImageBitmap(p, s[0], s[1], s[2], s[3], exact); }))
              .then(function(ring) { pictures[file] = {picture : p, ring : ring}; });
        })
        .catch(function(e) { console.warn('generation-ship: the browser cannot decode ' + file + ': ' + e); })
        .then(function() {
          asked[file] = 2;
          finished();
        });
  };
  var list = UTF8ToString(files), dir = UTF8ToString(directory), glyphs = UTF8ToString(glyphFile);
  list.split('\n').forEach(function(file) {
    if (file) decode(file, true);
  });
  if (glyphs) decode(glyphs, false);
  if (dir)
    FS.readdir(dir).forEach(function(name) {
      if (name.slice(-4) == '.png') decode(dir + '/' + name, true);
    });
  finished();
});

EM_JS(int, uploadPicture, (const char* file, int x, int y, int withRing), {
  var entry = Module.gsPictures && Module.gsPictures[UTF8ToString(file)];
  if (!entry) return 0;
  var gl = GLctx, p = entry.picture, r = entry.ring, w = p.width, h = p.height;
  gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
  gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
  var put = function(b, px, py) { gl.texSubImage2D(gl.TEXTURE_2D, 0, px, py, gl.RGBA, gl.UNSIGNED_BYTE, b); };
  if (withRing && r.length) {
    put(r[0], x, y - 1);
    put(r[1], x, y + h);
    put(r[2], x - 1, y);
    put(r[3], x + w, y);
    put(r[4], x - 1, y - 1);
    put(r[5], x + w, y - 1);
    put(r[6], x - 1, y + h);
    put(r[7], x + w, y + h);
  }
  put(p, x, y);
  return 1;
});

namespace {
void decodeOtherImages() { decodeImages("", shippedImageDirectory().c_str(), "", 0); }
bool asked(const std::string& file) {
  return EM_ASM_INT({ return Module.gsPicturesAsked && Module.gsPicturesAsked[UTF8ToString($0)] ? 1 : 0; },
                    file.c_str()) != 0;
}
}  // namespace

std::optional<std::string> webHandedText() {
  const int size = EM_ASM_INT({ return gsStorage.text === null ? -1 : lengthBytesUTF8(gsStorage.text); });
  if (size < 0) return std::nullopt;
  std::string out(static_cast<std::size_t>(size) + 1, '\0');
  EM_ASM({ stringToUTF8(gsStorage.text, $0, $1); }, out.data(), size + 1);
  out.resize(static_cast<std::size_t>(size));
  return out;
}

void webDecodeImages(const std::vector<std::string>& names) {
  std::string files;
  for (const std::string& name : names) files += shippedImageDirectory() + "/" + name + "\n";
  decodeImages(files.c_str(), "", (shippedAtlasDirectory() + "/" + kAtlasGlyphsFile).c_str(), 1);
}

bool webImagesReady() { return EM_ASM_INT({ return Module.gsPicturesReady ? 1 : 0; }) != 0; }

bool webImagePending(const std::string& file) {
  // One the first view did not show, wanted before the others are asked for, is asked for now.
  if (!asked(file)) decodeImages((file + "\n").c_str(), "", "", 0);
  return EM_ASM_INT({ return Module.gsPicturesAsked && Module.gsPicturesAsked[UTF8ToString($0)] == 1 ? 1 : 0; },
                    file.c_str()) != 0;
}

std::vector<std::string> webScenesToCome() {
  std::vector<std::string> names;
  for (const StarSystem& star : starSystems()) names.emplace_back(star.name);
  return names;
}

bool webStartSceneHere(const std::string& scene) {
  const std::vector<std::string> toCome = webScenesToCome();
  if (std::find(toCome.begin(), toCome.end(), scene) == toCome.end() || laterPackageHere()) return true;
  fetchLaterPackage();
  return false;
}

bool webUploadImage(const std::string& file, int x, int y, bool ring) {
  return uploadPicture(file.c_str(), x, y, ring ? 1 : 0) != 0;
}

std::string webMountSaves(const std::string& requested) {
  const std::string dir = requested.empty() ? "/save" : requested;
  saveFile = saveFileIn(dir);
  EM_ASM({ gsStorage.mount(UTF8ToString($0), UTF8ToString($1)); }, dir.c_str(), saveFile.c_str());
  return dir;
}

TextStore* webSettingsStore() {
  static LocalStorageText store("generation-ship/settings");
  return &store;
}

TextStore* webLogbookStore() {
  static LocalStorageText store("generation-ship/logbook");
  return &store;
}

bool webSavesReady() { return EM_ASM_INT({ return gsStorage.ready ? 1 : 0; }) != 0; }

void webPageStarted(GameApp& app, float maxPixelRatio) {
  page = &app;
  maxRatio = maxPixelRatio;
  app.world().session().setSaveKeeper(&keeper);
  app.world().session().setSaveCarrier(&carrier);
  app.world().session().setStorageKeeping(storageKeeping());
  emscripten_set_touchstart_callback("#canvas", &app, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback("#canvas", &app, EM_TRUE, onTouch);
  emscripten_set_touchend_callback("#canvas", &app, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback("#canvas", &app, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback("#canvas", &app, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback("#canvas", &app, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback("#canvas", &app, EM_TRUE, onMouse);
  emscripten_set_mouseleave_callback("#canvas", &app, EM_TRUE, onMouse);
  emscripten_set_visibilitychange_callback(&app, EM_TRUE, onVisibility);
  emscripten_set_beforeunload_callback(&app, onBeforeUnload);
  // Not every browser sends beforeunload when a page goes, a phone's never on a swipe away.
  EM_ASM({ window.addEventListener('pagehide', function() { _gs_page_hidden(); }); });
#ifdef GS_WEB_TEST_HOOKS
  webTestHooksStarted(app);
#endif
}

void webPageDrawn() {
  static bool told = false;
  if (told) return;
  told = true;
  EM_ASM({
    if (Module.gsFirstFrame) Module.gsFirstFrame();
  });
  // What the first view did not need comes now: the ship's other pictures, then the star systems.
  decodeOtherImages();
  fetchLaterPackage();
}

bool webPageRestarts(GameApp& app) {
  app.restart();
  EM_ASM({ Module.gsShowStart(); });
  return true;
}

void webPageFrame(GameApp& app) {
  // The star systems' package came: its pictures are decoded before a landing draws them.
  // A landing that waits for it (the network was down) asks for it again now and then.
  static bool laterHere = false;
  if (!laterHere && laterPackageHere()) {
    laterHere = true;
    decodeOtherImages();
  } else if (!laterHere && app.world().sceneLoadPending()) {
    fetchLaterPackage();
  }
  const ScreenDesc screen = pageScreen();
  int cw = 0, ch = 0;
  emscripten_get_canvas_element_size("#canvas", &cw, &ch);
  const int w = static_cast<int>(screen.pixelWidth), h = static_cast<int>(screen.pixelHeight);
  if (w > 0 && h > 0 && (w != cw || h != ch)) emscripten_set_canvas_element_size("#canvas", w, h);
  if (w > 0 && h > 0 && screen != app.screen()) app.resize(screen);
  // Held upright, a phone or tablet shows the page's rotate card; the game waits behind it.
  const bool upright = EM_ASM_INT({ return Module.gsUpright ? 1 : 0; }) != 0;
  app.setPaused(tabHidden || upright);
  const std::string& language = colony().ship.language;
  if (language != shownLanguage) {
    shownLanguage = language;
    EM_ASM({ if (Module.gsSetLanguage) Module.gsSetLanguage(UTF8ToString($0)); }, language.c_str());
  }
  // The browser answered the page's request to keep its storage (asked after the first save).
  if (const StorageKeeping keeping = storageKeeping(); keeping != app.world().session().storageKeeping()) {
    app.world().session().setStorageKeeping(keeping);
    if (SaveFilePanel* panel = app.world().findBehaviour<SaveFilePanel>()) panel->showKeeping();
  }
  // The page's offline copy was updated (index.html): the new version runs at the next start.
  if (EM_ASM_INT({
        var news = Module.gsUpdateReady ? 1 : 0;
        Module.gsUpdateReady = false;
        return news;
      }))
    app.world().session().announceUpdate();
}

}  // namespace gs

// The page left (pagehide).
extern "C" EMSCRIPTEN_KEEPALIVE void gs_page_hidden() {
  if (gs::page) gs::page->saveIfSafe();
}

// The player picked a file to import; the page put it at kPickedFile, or could not read it (0).
extern "C" EMSCRIPTEN_KEEPALIVE void gs_import_picked(int readable) {
  if (!gs::page) return;
  if (readable) {
    gs::page->importSave(gs::kPickedFile);
    return;
  }
  const gs::TransferOutcome unreadable{gs::TransferNews::ImportUnreadable, "the browser could not read the file"};
  if (gs::SaveFilePanel* panel = gs::page->world().findBehaviour<gs::SaveFilePanel>()) panel->tell(unreadable);
}

// The browser's storage finished keeping a save: 0, or the problem as SaveProblem numbers it.
extern "C" EMSCRIPTEN_KEEPALIVE void gs_save_stored(int problem) {
  if (!gs::page) return;
  const auto p = static_cast<gs::SaveProblem>(std::clamp(problem, 0, static_cast<int>(gs::SaveProblem::Other)));
  gs::page->world().session().saveSettled({p, p == gs::SaveProblem::None ? "" : "the browser's storage refused it"});
}
#endif
