// web_page.cpp: the browser page's part of the front end (built by emscripten only).
#ifdef __EMSCRIPTEN__
#include "frontend/web_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "frontend/atlas.h"
#include "frontend/game_app.h"
#include "state/colony_state.h"
#include "state/shared_names.h"

namespace gs {

namespace {

std::string saveFile;  // the save file's path, watched for changes
constexpr double kNotRead = -2;  // before the first frame, whose save directory has just been read
double seenStamp = kNotRead;
float maxRatio = 2.0f;    // drawing-buffer pixels per CSS pixel at most
bool tabHidden = false;
std::string shownLanguage;  // the language the page's own texts are in

// Stores the save directory to IndexedDB; a store asked for while one runs follows it.
void storeSaves() {
  EM_ASM({
    if (Module.gsSyncing) {
      Module.gsSyncAgain = true;
      return;
    }
    Module.gsSyncing = true;
    var run = function() {
      FS.syncfs(false, function(err) {
        if (err) console.warn('generation-ship: saving to IndexedDB failed: ' + err);
        if (Module.gsSyncAgain) {
          Module.gsSyncAgain = false;
          run();
        } else {
          Module.gsSyncing = false;
        }
      });
    };
    run();
  });
}

// The save file's change stamp (modification time in ms and node), or -1 without
// a file. Read in the page: its stat keeps milliseconds, the C one only seconds.
double saveStamp() {
  return EM_ASM_DOUBLE(
      {
        try {
          var s = FS.stat(UTF8ToString($0));
          return s.mtime.getTime() * 1000 + (s.ino % 1000);
        } catch (e) {
          return -1;
        }
      },
      saveFile.c_str());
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

// A hidden tab pauses the game (webPageFrame) and saves as the exit button would, in case the phone kills the page.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
  GameApp& app = *static_cast<GameApp*>(data);
  tabHidden = e->hidden;
  app.setPaused(tabHidden);
  if (e->hidden && app.saveIfSafe()) storeSaves();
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
  s.insets.left = static_cast<float>(EM_ASM_DOUBLE({ return Module.gsInsets ? Module.gsInsets[0] : 0; }));
  s.insets.top = static_cast<float>(EM_ASM_DOUBLE({ return Module.gsInsets ? Module.gsInsets[1] : 0; }));
  s.insets.right = static_cast<float>(EM_ASM_DOUBLE({ return Module.gsInsets ? Module.gsInsets[2] : 0; }));
  s.insets.bottom = static_cast<float>(EM_ASM_DOUBLE({ return Module.gsInsets ? Module.gsInsets[3] : 0; }));
  return s;
}

bool sameScreen(const ScreenDesc& a, const ScreenDesc& b) {
  return a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight && a.pixelRatio == b.pixelRatio &&
         a.insets.left == b.insets.left && a.insets.top == b.insets.top && a.insets.right == b.insets.right &&
         a.insets.bottom == b.insets.bottom;
}

const char* onUnload(int, const void*, void* data) {
  if (static_cast<GameApp*>(data)->saveIfSafe()) storeSaves();
  return nullptr;
}

}  // namespace

EM_JS(void, decodeImages, (const char* directory, const char* glyphFile), {
  var pictures = Module.gsPictures = {};
  var pending = 1;
  var finished = function() {
    if (--pending == 0) Module.gsPicturesReady = true;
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
    var bytes;
    try {
      bytes = FS.readFile(file);
    } catch (e) {
      return;
    }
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
        .then(finished);
  };
  var dir = UTF8ToString(directory);
  FS.readdir(dir).forEach(function(name) {
    if (name.slice(-4) == '.png') decode(dir + '/' + name, true);
  });
  decode(UTF8ToString(glyphFile), false);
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

void webDecodeImages() { decodeImages(shippedImageDirectory().c_str(), (shippedAtlasDirectory() + "/" + kAtlasGlyphsFile).c_str()); }

bool webImagesReady() { return EM_ASM_INT({ return Module.gsPicturesReady ? 1 : 0; }) != 0; }

bool webUploadImage(const std::string& file, int x, int y, bool ring) {
  return uploadPicture(file.c_str(), x, y, ring ? 1 : 0) != 0;
}

std::string webMountSaves(const std::string& requested) {
  const std::string dir = requested.empty() ? "/save" : requested;
  saveFile = dir + "/" + std::string(kSaveFileName);
  EM_ASM(
      {
        var dir = UTF8ToString($0);
        FS.mkdirTree(dir);
        FS.mount(IDBFS, {}, dir);
        Module.gsSyncing = true;
        FS.syncfs(true, function(err) {
          if (err) console.warn('generation-ship: reading IndexedDB failed: ' + err);
          Module.gsSyncing = false;
          Module.gsSavesReady = true;
        });
      },
      dir.c_str());
  return dir;
}

bool webSavesReady() { return EM_ASM_INT({ return Module.gsSavesReady ? 1 : 0; }) != 0; }

void webPageStarted(GameApp& app, float maxPixelRatio) {
  maxRatio = maxPixelRatio;
  emscripten_set_touchstart_callback("#canvas", &app, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback("#canvas", &app, EM_TRUE, onTouch);
  emscripten_set_touchend_callback("#canvas", &app, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback("#canvas", &app, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback("#canvas", &app, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback("#canvas", &app, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback("#canvas", &app, EM_TRUE, onMouse);
  emscripten_set_mouseleave_callback("#canvas", &app, EM_TRUE, onMouse);
  emscripten_set_visibilitychange_callback(&app, EM_TRUE, onVisibility);
  emscripten_set_beforeunload_callback(&app, onUnload);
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
}

void webPageEnded() {
  storeSaves();
  EM_ASM({
    document.getElementById('status').textContent = 'saved; reload the page to play again';
    document.getElementById('start').style.display = 'flex';
  });
}

void webPageFrame(GameApp& app) {
  const ScreenDesc screen = pageScreen();
  int cw = 0, ch = 0;
  emscripten_get_canvas_element_size("#canvas", &cw, &ch);
  const int w = static_cast<int>(screen.pixelWidth), h = static_cast<int>(screen.pixelHeight);
  if (w > 0 && h > 0 && (w != cw || h != ch)) emscripten_set_canvas_element_size("#canvas", w, h);
  if (w > 0 && h > 0 && !sameScreen(screen, app.screen())) app.resize(screen);
  // Held upright, a phone or tablet shows the page's rotate card; the game waits behind it.
  const bool upright = EM_ASM_INT({ return Module.gsUpright ? 1 : 0; }) != 0;
  app.setPaused(tabHidden || upright);
  const std::string& language = colony().ship.language;
  if (language != shownLanguage) {
    shownLanguage = language;
    EM_ASM({ if (Module.gsSetLanguage) Module.gsSetLanguage(UTF8ToString($0)); }, language.c_str());
  }
  const double stamp = saveStamp();
  if (seenStamp == kNotRead) seenStamp = stamp;
  if (stamp != seenStamp) {
    seenStamp = stamp;
    storeSaves();
  }
}

}  // namespace gs
#endif
