// render_bench.cpp: drawn frames of the busiest views: the draw list built
// from the scene, then drawn with OpenGL ES 2 and waited for (glFinish), in
// a hidden window. Needs a display; ./dev bench runs the program under Xvfb.
#include <benchmark/benchmark.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <functional>

#include "alloc_count.h"
#include "bench_world.h"
#include "fight.h"
#include "state/shared_names.h"
#include "frontend/draw_list.h"
#include "frontend/font.h"
#include "frontend/gl.h"
#include "frontend/gl_renderer.h"
#include "frontend/scene_drawer.h"
#include "frontend/screen_layout.h"
#include "platform/asset_paths.h"
#include "state/colony_state.h"

namespace gs::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// A hidden 1280 x 720 window with a current OpenGL ES 2 context, made once; null without a display.
GLFWwindow* glContext() {
  static GLFWwindow* window = [] {
    if (!glfwInit()) return static_cast<GLFWwindow*>(nullptr);
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* w = glfwCreateWindow(kWidth, kHeight, "bench", nullptr, nullptr);
    if (w) glfwMakeContextCurrent(w);
    return w;
  }();
  return window;
}

// Calls an operation of the ship's controller, as its button would.
void callShip(World& world, const char* operation) {
  if (const ClassInfo* cls = world.classes().find("SpaceShipManager"))
    if (Behaviour* b = world.findBehaviour(*cls)) world.call(*b, operation);
}

// Times building and drawing one frame of the view that `prepare` sets up; the
// world does not step, so every frame draws the same picture.
void drawView(benchmark::State& state, const std::function<const char*(World&)>& prepare, bool draw) {
  if (!glContext()) return state.SkipWithError("no display for an OpenGL ES 2 context; run under Xvfb");
  Font font;
  std::string reason;
  if (!font.load(shippedFontFile(), reason)) return state.SkipWithError(reason.c_str());
  GlRenderer renderer(font, {assetsDirectory() + "/images"});
  const ScreenLayout layout = ScreenLayout::fit(kWidth, kHeight);
  SceneDrawer drawer;
  DrawList list;
  const std::vector<ObjectId> pressed;
  BenchWorld bench;
  if (const char* why = prepare(bench.world())) return state.SkipWithError(why);
  drawer.build(bench.world(), layout, font, renderer, pressed, list);  // loads the images once
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = allocationCount();
    drawer.build(bench.world(), layout, font, renderer, pressed, list);
    allocations += allocationCount() - before;
    if (draw) {
      renderer.draw(list, kWidth, kHeight);
      glFinish();
    }
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["vertices"] = static_cast<double>(list.vertices().size());
  state.counters["calls"] = static_cast<double>(list.calls().size());
  state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

// The ship scene in one of its views.
std::function<const char*(World&)> shipView(const char* operation) {
  return [operation](World& world) -> const char* {
    if (!sceneShipped(kShipScene)) return "the ship scene is not shipped";
    resetColonyToNewGame();
    world.loadSceneNow(kShipScene);
    world.step(kFrame);
    if (*operation) callShip(world, operation);
    world.step(kFrame);
    return nullptr;
  };
}

// The surface fight.
const char* fightView(World& world) {
  const char* scene = fightScene();
  if (!scene) return "no star-system scene is shipped";
  prepareLanding();
  world.loadSceneNow(scene);
  if (const char* why = fightUnavailable(world)) return why;
  keepTheFight(world, scene);
  world.step(kFrame);
  keepTheFight(world, scene);
  return nullptr;
}

// Registers the build-only and the drawn benchmark of one view.
void registerView(const std::string& name, const std::function<const char*(World&)>& prepare) {
  benchmark::RegisterBenchmark(("DrawListBuild/" + name).c_str(), [prepare](benchmark::State& s) {
    drawView(s, prepare, false);
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("DrawnFrame/" + name).c_str(), [prepare](benchmark::State& s) {
    drawView(s, prepare, true);
  })->Unit(benchmark::kMicrosecond);
}

}  // namespace

void registerDrawnFrames() {
  registerView("ShipExterior", shipView(""));
  registerView("ShipInterior", shipView("VisaoInterior"));
  registerView("UpgradePanel", shipView("Upgrades"));
  registerView("GalaxyMap", shipView("GalaxyMap"));
  registerView("SurfaceFight", fightView);
}

}  // namespace gs::bench
