// web_test_hooks.cpp: the browser test's two hooks into the page's game, as
// strings in and out (tests/frontend/web_driver.cjs): a headless-runner line
// run on the game, and the point where a tap reaches a named button. Built
// only with GS_WEB_TEST_HOOKS (./dev web-test's build): they bring the runner
// and its streams, a sixth of the players' download.
#if defined(__EMSCRIPTEN__) && defined(GS_WEB_TEST_HOOKS)
#include "frontend/web_page.h"

#include <emscripten.h>

#include <exception>
#include <sstream>

#include "frontend/button_input.h"
#include "frontend/game_app.h"
#include "frontend/scene_drawer.h"
#include "runner/runner.h"

namespace {

gs::GameApp* page = nullptr;  // the game the page runs
std::string reply;            // the reply of the last hook call, kept until the next one

// The text the page handed to a hook.
std::string hookText() { return gs::webHandedText().value_or(""); }

}  // namespace

// For the browser test: runs one headless-runner line (set, get, expect, press, object ...) on the
// game in the page and returns what it printed, or "error: WHY".
extern "C" EMSCRIPTEN_KEEPALIVE const char* gs_command() {
  reply.clear();
  if (!page) return "error: the game has not started";
  std::ostringstream out;
  try {
    gs::Runner runner(page->world(), 1.0f / 60.0f, out);
    runner.execute(hookText());
    reply = out.str();
  } catch (const std::exception& e) {
    reply = std::string("error: ") + e.what();
  }
  return reply.c_str();
}

// For the browser test: "X Y", a point in CSS pixels from the canvas's top left where a tap
// reaches the named button as the game lays it out now; empty when no point does.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gs_button_point() {
  reply.clear();
  if (!page) return "";
  gs::World& world = page->world();
  const gs::GameObject* button = world.findByName(hookText());
  const gs::ScreenLayout& layout = page->layout();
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
      reply = xy.str();
      return reply.c_str();
    }
  return "";
}

void gs::webTestHooksStarted(GameApp& app) {
  page = &app;
  EM_ASM({
    var call = function(fn, text) {
      gsStorage.text = text || '';
      return UTF8ToString(fn());
    };
    Module.gsCommand = function(line) { return call(_gs_command, line); };
    Module.gsButtonPoint = function(name) { return call(_gs_button_point, name); };
  });
}
#endif
