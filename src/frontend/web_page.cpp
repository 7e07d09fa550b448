// web_page.cpp: the browser page's part of the front end (built by emscripten only).
#ifdef __EMSCRIPTEN__
#include "frontend/web_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "frontend/game_app.h"
#include "frontend/scene_drawer.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "runner/runner.h"
#include "state/shared_names.h"

namespace gs {

namespace {

GameApp* theApp = nullptr;  // for the calls that come from the page's own code
std::string saveFile;       // the save file's path in the mounted directory

// Copies the save file to the browser's storage (web/page_storage.js); with
// `tell`, the game hears how it went and shows a failure to the player.
void storeSaves(bool tell) {
  EM_ASM({ gsStorage.store(UTF8ToString($0), $1 != 0); }, saveFile.c_str(), tell ? 1 : 0);
}

// A written save is safe only once the browser's storage holds it.
class BrowserSaveKeeper : public SaveKeeper {
 public:
  void keep() override { storeSaves(true); }
};

BrowserSaveKeeper keeper;

// The text a call into the page left in gsStorage.text, or nullopt when it left null.
std::optional<std::string> pageText() {
  const int size = EM_ASM_INT({ return gsStorage.text === null ? -1 : lengthBytesUTF8(gsStorage.text); });
  if (size < 0) return std::nullopt;
  std::string out(static_cast<std::size_t>(size) + 1, '\0');
  EM_ASM({ stringToUTF8(gsStorage.text, $0, $1); }, out.data(), size + 1);
  out.resize(static_cast<std::size_t>(size));
  return out;
}

// The settings in the page's local storage.
class LocalStorageSettings : public SettingsStore {
 public:
  std::optional<std::string> read(std::string&) override {
    EM_ASM({ gsStorage.text = gsStorage.readSettings(); });
    return pageText();
  }
  bool write(const std::string& text, std::string& reason) override {
    EM_ASM({ gsStorage.text = gsStorage.writeSettings(UTF8ToString($0)) || null; }, text.c_str());
    const std::optional<std::string> error = pageText();
    if (error) reason = *error;
    return !error;
  }
  std::string where() const override { return "in the browser's local storage"; }
};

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
// it, being reloaded or closed. A hidden page also pauses.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
  GameApp& app = *static_cast<GameApp*>(data);
  app.setHidden(e->hidden);
  if (e->hidden) app.saveIfSafe();
  return EM_FALSE;
}

const char* onBeforeUnload(int, const void*, void* data) {
  static_cast<GameApp*>(data)->saveIfSafe();
  return nullptr;
}

}  // namespace

extern "C" {

// The page left (pagehide; not every browser sends beforeunload, a phone's never on a swipe away).
EMSCRIPTEN_KEEPALIVE void gs_page_hidden() {
  if (theApp) theApp->saveIfSafe();
}

// The browser's storage finished keeping a save: 0, or the problem as SaveProblem numbers it.
EMSCRIPTEN_KEEPALIVE void gs_save_stored(int problem) {
  if (!theApp) return;
  const auto p = static_cast<SaveProblem>(std::clamp(problem, 0, static_cast<int>(SaveProblem::Other)));
  theApp->world().session().saveSettled({p, p == SaveProblem::None ? "" : "the browser's storage refused it"});
}

// Answers one of the runner's reading commands about the running game ("get
// SpaceShipManager.resourcesQuant[1]", "object SavedMark", "scene?") with its
// output line, for tests and bug reports from the page's console; it changes nothing.
EMSCRIPTEN_KEEPALIVE const char* gs_inspect(const char* line) {
  static std::string out;
  if (!theApp) return "";
  std::istringstream words(line);
  std::string command;
  words >> command;
  if (command != "get" && command != "object" && command != "scene?") return "error: only get, object and scene?";
  std::ostringstream answer;
  try {
    Runner(theApp->world(), 1.0f / 60.0f, answer).execute(line);
    out = answer.str();
  } catch (const std::exception& e) {
    out = std::string("error: ") + e.what();
  }
  return out.c_str();
}

// Where a shown object's centre is on the page, as {"x": .., "y": ..} in CSS pixels from the
// top left, or null: tests tap buttons where the game's own layout put them.
EMSCRIPTEN_KEEPALIVE const char* gs_screen_point(const char* name) {
  static std::string out;
  const GameObject* o = theApp ? theApp->world().findByName(name) : nullptr;
  if (!o || !isShown(*o)) return "null";
  const ScreenLayout& layout = theApp->layout();
  const Vec3 p = objectXform(*o, layout, WorldView::of(theApp->world(), layout)).apply(0, 0);
  const double k = pixelRatio();
  out = nlohmann::json{{"x", p.x / k}, {"y", (layout.pixelHeight - p.y) / k}}.dump();
  return out.c_str();
}

}  // extern "C"

std::string webMountSaves(const std::string& requested) {
  const std::string dir = requested.empty() ? "/save" : requested;
  saveFile = dir + "/" + std::string(kSaveFileName);
  EM_ASM({ gsStorage.mount(UTF8ToString($0), UTF8ToString($1)); }, dir.c_str(), saveFile.c_str());
  return dir;
}

bool webSavesReady() { return EM_ASM_INT({ return gsStorage.ready ? 1 : 0; }) != 0; }

SettingsStore* webSettingsStore() {
  static LocalStorageSettings store;
  return &store;
}

void webPageStarted(GameApp& app) {
  theApp = &app;
  app.world().session().setSaveKeeper(&keeper);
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
  EM_ASM({ window.addEventListener('pagehide', function() { Module['_gs_page_hidden'](); }); });
}

void webPageDrawn() {
  static bool told = false;
  if (told) return;
  told = true;
  EM_ASM({
    if (Module.gsFirstFrame) Module.gsFirstFrame();
  });
}

bool webPageRestarts(GameApp& app) {
  app.restart();
  EM_ASM({
    document.getElementById('status').textContent = 'Saved. Tap to play again';
    document.getElementById('start').style.display = 'flex';
  });
  return true;
}

void webPageFrame(GameApp& app) {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  const double dpr = emscripten_get_device_pixel_ratio();
  const int w = static_cast<int>(std::lround(cssW * dpr)), h = static_cast<int>(std::lround(cssH * dpr));
  int cw = 0, ch = 0;
  emscripten_get_canvas_element_size("#canvas", &cw, &ch);
  if (w > 0 && h > 0 && (w != cw || h != ch)) emscripten_set_canvas_element_size("#canvas", w, h);
  if (w > 0 && h > 0 && (w != static_cast<int>(app.layout().pixelWidth) || h != static_cast<int>(app.layout().pixelHeight)))
    app.resize(w, h);
  // The page's offline copy was updated (index.html): the new version runs at the next start.
  if (EM_ASM_INT({
        var news = window.gsUpdateReady ? 1 : 0;
        window.gsUpdateReady = false;
        return news;
      }))
    app.world().session().announceUpdate();
}

}  // namespace gs
#endif
