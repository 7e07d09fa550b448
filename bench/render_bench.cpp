// render_bench.cpp: drawn frames of the busiest views: the draw list built
// from the scene, then drawn with OpenGL ES 2 and waited for (glFinish), in
// a hidden window. Needs a display; ./dev bench runs the program under Xvfb.
#include <benchmark/benchmark.h>

#include <functional>

#include "alloc_count.h"
#include "bench_world.h"
#include "fight.h"
#include "state/shared_names.h"
#include "frontend/draw_list.h"
#include "frontend/atlas.h"
#include "frontend/gl.h"
#include "frontend/gl_renderer.h"
#include "frontend/scene_drawer.h"
#include "frontend/screen_layout.h"
#include "gl_context.h"
#include "state/colony_state.h"
#include "targets.h"

namespace gs::bench {
namespace {

// Calls an operation of the ship's controller, as its button would.
void callShip(World& world, const char* operation) {
  if (const ClassInfo* cls = world.classes().find("SpaceShipManager"))
    if (Behaviour* b = world.findBehaviour(*cls)) world.call(*b, operation);
}

// Times building and drawing one frame of the view that `prepare` sets up; the
// world does not step, so every frame draws the same picture.
void drawView(benchmark::State& state, const std::string& view, const std::function<const char*(World&)>& prepare,
              bool draw) {
  if (!glContext()) return state.SkipWithError("no display for an OpenGL ES 2 context; run under Xvfb");
  Atlas atlas;
  std::string reason;
  if (!atlas.load(shippedAtlasDirectory(), reason)) return state.SkipWithError(reason.c_str());
  const Font& font = atlas.font();
  GlRenderer renderer(atlas);
  const ScreenLayout layout = ScreenLayout::fit(kWidth, kHeight);
  SceneDrawer drawer;
  DrawList list;
  const std::vector<ObjectId> pressed;
  BenchWorld bench;
  if (const char* why = prepare(bench.world())) return state.SkipWithError(why);
  // The first frame loads the images and lets the driver compile its shaders; the count starts after it.
  drawer.build(bench.world(), layout, font, renderer, pressed, list);
  renderer.draw(list, kWidth, kHeight);
  glFinish();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = allocationCount();
    drawer.build(bench.world(), layout, font, renderer, pressed, list);
    if (draw) {
      renderer.draw(list, kWidth, kHeight);
      glFinish();
    }
    allocations += allocationCount() - before;
  }
  const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = perFrame;
  state.counters["vertices"] = static_cast<double>(list.vertices().size());
  state.counters["calls"] = static_cast<double>(list.calls().size());
  if (draw) {
    recordWorst("Draw calls, busiest view", static_cast<double>(list.calls().size()), "", 8, view);
    recordWorst("Allocations in a steady drawn frame", perFrame, "", 0, view);
  }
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

// The ship exterior with the how-to-play card open over it.
const char* howToPlayView(World& world) {
  if (const char* why = shipView("")(world)) return why;
  const ClassInfo* cls = world.classes().find("PanelToggle");
  Behaviour* toggle = cls ? world.findBehaviour(*cls) : nullptr;
  if (!toggle) return "the ship scene has no how-to-play card";
  world.call(*toggle, "Toggle");
  world.step(kFrame);
  return nullptr;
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
  benchmark::RegisterBenchmark(("DrawListBuild/" + name).c_str(), [name, prepare](benchmark::State& s) {
    drawView(s, name, prepare, false);
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("DrawnFrame/" + name).c_str(), [name, prepare](benchmark::State& s) {
    drawView(s, name, prepare, true);
  })->Unit(benchmark::kMicrosecond);
}

}  // namespace

void registerDrawnFrames() {
  registerView("ShipExterior", shipView(""));
  registerView("ShipInterior", shipView("VisaoInterior"));
  registerView("UpgradePanel", shipView("Upgrades"));
  registerView("GalaxyMap", shipView("GalaxyMap"));
  registerView("SystemMap", shipView("SystemMap"));
  registerView("HowToPlay", howToPlayView);
  registerView("SurfaceFight", fightView);
}

}  // namespace gs::bench
