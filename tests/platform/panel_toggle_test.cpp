// panel_toggle_test.cpp: a button opens and closes a visual panel with a click.
#include "platform/panel_toggle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/world.h"
#include "support/probe.h"

namespace gs::test {
namespace {

// Loads a scene with a hidden card and an opener whose PanelToggle names that card and a click
// sound, then toggles it three times by direct calls.
TEST(PanelToggle, ShowsAHiddenPanelAndHidesAShownOneWithItsClick) {
  const std::string dir = ::testing::TempDir() + "/panel_toggle";
  // An existing directory is accepted, so the test can be run again; the scene file is then
  // overwritten.
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/Card.json") << R"({ "objects": [
    { "name": "Card", "active": false, "look": { "size": [10, 10] } },
    { "name": "Opener", "button": { "click": "Toggle" },
      "behaviours": [ { "class": "PanelToggle", "fields": { "panel": "Card", "sound": "Click" } } ],
      "children": [ { "name": "Click", "sound": { "clip": "click" } } ] } ] })";
  WorldDesc desc;
  desc.classes = &testClasses();
  desc.scenesDir = dir;
  desc.dataDirectory = dir;
  World world(desc);
  world.loadSceneNow("Card");
  PanelToggle& toggle = *world.findByName("Opener")->behaviour<PanelToggle>();
  const GameObject& card = *world.findByName("Card");
  // The card starts inactive, so the first toggle must show it and each later one reverse the
  // last.
  for (bool shown : {true, false, true}) {
    toggle.Toggle();
    EXPECT_EQ(card.activeSelf(), shown);
  }
  // Hiding clicks as well as showing, hence three plays.
  EXPECT_EQ(world.findByName("Click")->sound->plays, 3);
}

}  // namespace
}  // namespace gs::test
