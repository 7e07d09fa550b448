// web_page.cpp: the browser page's part of the front end (built by emscripten only).
#ifdef __EMSCRIPTEN__
#include "frontend/web_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <exception>
#include <sstream>

#include "frontend/button_input.h"
#include "frontend/game_app.h"
#include "frontend/scene_drawer.h"
#include "runner/runner.h"
#include "state/colony_state.h"
#include "state/shared_names.h"

namespace gs {

namespace {

std::string saveFile;  // the save file's path, watched for changes
double seenStamp = -1;
GameApp* page = nullptr;  // the game the page runs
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

// The reply of the last hook call, kept until the next one.
std::string reply;

const char* onUnload(int, const void*, void* data) {
  if (static_cast<GameApp*>(data)->saveIfSafe()) storeSaves();
  return nullptr;
}

}  // namespace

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
  page = &app;
  maxRatio = maxPixelRatio;
  seenStamp = saveStamp();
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
  // The browser test's hooks, as strings in and out (gs_command and gs_button_point below).
  EM_ASM({
    var call = function(fn, text) {
      Module.gsText = text;
      return UTF8ToString(fn());
    };
    Module.gsCommand = function(line) { return call(_gs_command, line); };
    Module.gsButtonPoint = function(name) { return call(_gs_button_point, name); };
  });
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
  if (stamp != seenStamp) {
    seenStamp = stamp;
    storeSaves();
  }
}

}  // namespace gs

namespace {

// The text the page handed to a hook.
std::string hookText() {
  const int n = EM_ASM_INT({ return lengthBytesUTF8(Module.gsText || "") + 1; });
  std::string text(static_cast<std::size_t>(n), '\0');
  EM_ASM({ stringToUTF8(Module.gsText || "", $0, $1); }, text.data(), n);
  text.resize(static_cast<std::size_t>(n - 1));
  return text;
}

}  // namespace

// For the browser test: runs one headless-runner line (set, get, expect, press, object ...) on the
// game in the page and returns what it printed, or "error: WHY".
extern "C" EMSCRIPTEN_KEEPALIVE const char* gs_command() {
  gs::reply.clear();
  if (!gs::page) return "error: the game has not started";
  std::ostringstream out;
  try {
    gs::Runner runner(gs::page->world(), 1.0f / 60.0f, out);
    runner.execute(hookText());
    gs::reply = out.str();
  } catch (const std::exception& e) {
    gs::reply = std::string("error: ") + e.what();
  }
  return gs::reply.c_str();
}

// For the browser test: "X Y", a point in CSS pixels from the canvas's top left where a tap
// reaches the named button as the game lays it out now; empty when no point does.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gs_button_point() {
  gs::reply.clear();
  if (!gs::page) return "";
  gs::World& world = gs::page->world();
  const gs::GameObject* button = world.findByName(hookText());
  const gs::ScreenLayout& layout = gs::page->layout();
  if (!button || !button->button || !gs::isShown(*button)) return "";
  const gs::ButtonInput input(world);
  const gs::Xform x = gs::objectXform(*button, layout, gs::WorldView::of(world, layout));
  const gs::Vec3 size = button->look ? button->look->size : button->label ? button->label->box : gs::Vec3{};
  // The centre first, then points further out, in case something lies over the middle.
  for (float f : {0.0f, 0.25f, -0.25f, 0.4f, -0.4f})
    for (float g : {0.0f, 0.25f, -0.25f, 0.4f, -0.4f}) {
      const gs::Vec3 p = x.apply(size.x * f, size.y * g);
      if (input.hit(p, layout) != button->id()) continue;
      std::ostringstream xy;
      xy << p.x / layout.pixelRatio << " " << (layout.pixelHeight - p.y) / layout.pixelRatio;
      gs::reply = xy.str();
      return gs::reply.c_str();
    }
  return "";
}
#endif
