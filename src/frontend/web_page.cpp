// web_page.cpp: the browser page's part of the front end (built by emscripten only).
#ifdef __EMSCRIPTEN__
#include "frontend/web_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "frontend/button_input.h"
#include "frontend/game_app.h"
#include "frontend/scene_drawer.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "runner/runner.h"
#include "state/colony_state.h"
#include "state/shared_names.h"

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
};

BrowserSaveKeeper keeper;

// The text the page left in Module.gsText (a hook's argument, a stored text), or nullopt for null.
std::optional<std::string> pageText() {
  const int size = EM_ASM_INT({ return Module.gsText == null ? -1 : lengthBytesUTF8(Module.gsText); });
  if (size < 0) return std::nullopt;
  std::string out(static_cast<std::size_t>(size) + 1, '\0');
  EM_ASM({ stringToUTF8(Module.gsText, $0, $1); }, out.data(), size + 1);
  out.resize(static_cast<std::size_t>(size));
  return out;
}

// The settings in the page's local storage.
class LocalStorageSettings : public SettingsStore {
 public:
  std::optional<std::string> read(std::string&) override {
    EM_ASM({ Module.gsText = gsStorage.readSettings(); });
    return pageText();
  }
  bool write(const std::string& text, std::string& reason) override {
    EM_ASM({ Module.gsText = gsStorage.writeSettings(UTF8ToString($0)) || null; }, text.c_str());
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

const char* onBeforeUnload(int, const void*, void* data) {
  static_cast<GameApp*>(data)->saveIfSafe();
  return nullptr;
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

}  // namespace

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

void webPageStarted(GameApp& app, float maxPixelRatio) {
  page = &app;
  maxRatio = maxPixelRatio;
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
  EM_ASM({
    // Not every browser sends beforeunload when a page goes, a phone's never on a swipe away.
    window.addEventListener('pagehide', function() { _gs_page_hidden(); });
    // The browser test's hooks, as strings in and out (gs_command and gs_button_point below).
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

bool webPageRestarts(GameApp& app) {
  app.restart();
  EM_ASM({ Module.gsShowStart(); });
  return true;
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

// The browser's storage finished keeping a save: 0, or the problem as SaveProblem numbers it.
extern "C" EMSCRIPTEN_KEEPALIVE void gs_save_stored(int problem) {
  if (!gs::page) return;
  const auto p = static_cast<gs::SaveProblem>(std::clamp(problem, 0, static_cast<int>(gs::SaveProblem::Other)));
  gs::page->world().session().saveSettled({p, p == gs::SaveProblem::None ? "" : "the browser's storage refused it"});
}

// For the browser test: runs one headless-runner line (set, get, expect, press, object ...) on the
// game in the page and returns what it printed, or "error: WHY".
extern "C" EMSCRIPTEN_KEEPALIVE const char* gs_command() {
  gs::reply.clear();
  if (!gs::page) return "error: the game has not started";
  std::ostringstream out;
  try {
    gs::Runner runner(gs::page->world(), 1.0f / 60.0f, out);
    runner.execute(gs::pageText().value_or(""));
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
  const gs::GameObject* button = world.findByName(gs::pageText().value_or(""));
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
