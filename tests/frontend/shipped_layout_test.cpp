// shipped_layout_test.cpp: every button of every shipped scene lies wholly on
// the screen of a 16:9 phone, a 19.5:9 phone and a 4:3 desktop window.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/scene_drawer.h"
#include "frontend/screen_layout.h"
#include "game_classes.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "support/fresh_dir.h"

namespace gs::test {
namespace {

// Loads each shipped scene in a fresh world, lays it out for three screen sizes and checks that
// the corners of its screen-space buttons fall inside the screen, with half a pixel of tolerance.
// The colony state lives outside the world, so it is reset before each load and once more at the
// end.
TEST(ShippedLayout, EveryScreenButtonIsOnEveryScreen) {
  const std::pair<float, float> screens[] = {{1920, 1080}, {2532, 1170}, {1024, 768}};
  WorldDesc desc;
  desc.classes = &gameClasses();
  desc.dataDirectory = freshTestDirectory();
  resetColonyToNewGame();
  World names(desc);
  int checked = 0;
  for (const std::string& scene : names.scenes().names()) {
    resetColonyToNewGame();
    World world(desc);
    world.loadSceneNow(scene);
    for (const auto& [w, h] : screens) {
      const ScreenLayout layout = ScreenLayout::fit(w, h);
      const WorldView view = WorldView::of(world, layout);
      for (ObjectId id : world.objects()) {
        const GameObject* o = world.get(id);
        // Whether a button is active is not asked, so those hidden when the scene loads are
        // checked too.
        if (!o || !o->button || !o->look || o->isTemplate() || objectSpace(*o) != Space::Screen) continue;
        ++checked;
        const Xform x = objectXform(*o, layout, view);
        const float hw = o->look->size.x * 0.5f, hh = o->look->size.y * 0.5f;
        // Two opposite corners bound an unrotated box, and testing both against all four edges
        // also covers a mirrored one.
        for (const Vec3 corner : {x.apply(-hw, -hh), x.apply(hw, hh)}) {
          EXPECT_GE(corner.x, -0.5f) << scene << " " << o->name << " on " << w << "x" << h;
          EXPECT_LE(corner.x, w + 0.5f) << scene << " " << o->name << " on " << w << "x" << h;
          EXPECT_GE(corner.y, -0.5f) << scene << " " << o->name << " on " << w << "x" << h;
          EXPECT_LE(corner.y, h + 0.5f) << scene << " " << o->name << " on " << w << "x" << h;
        }
      }
    }
  }
  // Keeps the test from passing because the filter above let nothing through.
  EXPECT_GT(checked, 3 * 50);  // the ship's and the systems' buttons, on each screen
  resetColonyToNewGame();
}

}  // namespace
}  // namespace gs::test
