// button_points.h: where the shipped scenes' buttons are on a 1280 x 720
// window, for tests that tap them as a player would (the runner's `tap`, a
// click on the real window).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frontend/screen_layout.h"
#include "game_classes.h"
#include "platform/world.h"
#include "state/colony_state.h"

namespace gs::test {

struct ButtonPoint {
  float x, y;  // from the top left, y down
};

// The centre of every named button of `scenes`, as the front end's own layout places it.
inline std::map<std::string, ButtonPoint> buttonPoints(const std::string& dataDir,
                                                       const std::vector<std::string>& scenes) {
  std::map<std::string, ButtonPoint> points;
  const ScreenLayout layout = ScreenLayout::fit(kLayoutWidth, kLayoutHeight);
  for (const std::string& scene : scenes) {
    resetColonyToNewGame();
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.dataDirectory = dataDir;
    World world(desc);
    world.loadSceneNow(scene);
    const WorldView view = WorldView::of(world, layout);
    for (ObjectId id : world.objects()) {
      const GameObject* o = world.get(id);
      if (!o || !o->button) continue;
      const Vec3 p = objectXform(*o, layout, view).apply(0, 0);
      points[o->name] = {p.x, layout.pixelHeight - p.y};
    }
  }
  resetColonyToNewGame();
  return points;
}

}  // namespace gs::test
