// screen_placement_test.cpp: a phone gets the scene's compact placements and a
// tablet the objects' own; paged panels show one page of rows at a time.
#include "frontend/screen_placement.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frontend/scene_drawer.h"
#include "game_classes.h"
#include "platform/pager.h"
#include "platform/world.h"
#include "support/fresh_dir.h"

namespace gs::test {
namespace {

ScreenLayout kPhone = ScreenLayout::fit(640, 360);
ScreenLayout kTablet = ScreenLayout::fit(1024, 768);

class ScreenPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = freshTestDirectory();
    // A button that moves and shrinks on a phone, a caption that goes, a template, and a
    // panel of five rows of two parts: all five on a tablet, two a page on a phone.
    std::ofstream(dir + "/Placed.json") << R"({ "objects": [
      { "name": "Go", "position": [100, 50],
        "look": { "shape": "roundRect", "size": [200, 60], "space": "screen", "anchor": "bottom", "radius": 10 },
        "label": { "text": "Go", "size": 20, "box": [180, 50] },
        "layout": { "compact": { "position": [60, 30], "size": [120, 44], "anchor": "bottomLeft", "radius": 6,
                                 "textSize": 15, "textBox": [110, 40] } },
        "children": [ { "name": "GoCaption", "position": [0, 40], "look": { "size": [80, 20] },
                        "layout": { "compact": { "hidden": true } },
                        "children": [ { "name": "GoCaptionText", "label": { "text": "to go" } } ] } ] },
      { "name": "Spark", "template": true, "look": { "size": [56, 56], "space": "screen" },
        "layout": { "compact": { "size": [36, 36] } } },
      { "name": "Panel", "look": { "size": [1, 1], "space": "screen", "anchor": "top" },
        "layout": { "pageRows": 5, "rowPitch": 50, "compact": { "pageRows": 2, "rowPitch": 60 } },
        "behaviours": [ { "class": "Pager" } ],
        "children": [
          { "name": "Row0", "position": [0, -100], "layout": { "row": 0, "compact": { "position": [0, -80] } } },
          { "name": "Row0Buy", "position": [200, -100], "layout": { "row": 0, "compact": { "position": [120, -80] } } },
          { "name": "Row1", "position": [0, -150], "layout": { "row": 1, "compact": { "position": [0, -140] } } },
          { "name": "Row2", "position": [0, -200], "layout": { "row": 2, "compact": { "position": [0, -200] } } },
          { "name": "Row3", "position": [0, -250], "layout": { "row": 3, "compact": { "position": [0, -260] } } },
          { "name": "Row4", "position": [0, -300], "layout": { "row": 4, "compact": { "position": [0, -320] } } },
          { "name": "Title", "position": [0, -40] } ] } ] })";
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.scenesDir = dir;
    desc.dataDirectory = dir;
    world = std::make_unique<World>(desc);
    world->loadSceneNow("Placed");
  }
  GameObject& get(const char* name) { return *world->findByName(name); }
  bool shown(const char* name) { return isShown(get(name)); }

  std::unique_ptr<World> world;
  ScreenPlacer placer;
};

TEST_F(ScreenPlacementTest, APhoneGetsTheCompactPlacementAndATabletTheOwn) {
  GameObject& go = get("Go");
  placer.apply(*world, kPhone);
  EXPECT_EQ(go.localPosition, (Vec3{60, 30, 0}));
  EXPECT_EQ(go.look->size, (Vec3{120, 44, 0}));
  EXPECT_EQ(go.look->anchor, Anchor::BottomLeft);
  EXPECT_FLOAT_EQ(go.look->radius, 6);
  EXPECT_FLOAT_EQ(go.label->size, 15);
  EXPECT_EQ(go.label->box, (Vec3{110, 40, 0}));
  EXPECT_FALSE(shown("GoCaption"));
  EXPECT_FALSE(shown("GoCaptionText"));  // hidden with its parent
  EXPECT_TRUE(get("GoCaption").activeSelf());  // the game's own flag is untouched
  placer.apply(*world, kTablet);  // the phone turned into a tablet: back to the object's own
  EXPECT_EQ(go.localPosition, (Vec3{100, 50, 0}));
  EXPECT_EQ(go.look->size, (Vec3{200, 60, 0}));
  EXPECT_EQ(go.look->anchor, Anchor::Bottom);
  EXPECT_FLOAT_EQ(go.label->size, 20);
  EXPECT_TRUE(shown("GoCaption"));
}

TEST_F(ScreenPlacementTest, ACopyOfATemplateIsPlacedForTheScreen) {
  placer.apply(*world, kPhone);
  GameObject* copy = world->instantiate(get("Spark").id(), {0, 0, 0}, 0);
  placer.apply(*world, kPhone);
  EXPECT_EQ(copy->look->size, (Vec3{36, 36, 0}));
}

TEST_F(ScreenPlacementTest, APagedPanelShowsOnePageOfRowsInThePlaceOfTheFirst) {
  Pager& pager = *get("Panel").behaviour<Pager>();
  placer.apply(*world, kTablet);
  EXPECT_EQ(pager.pageCount, 1);
  for (const char* row : {"Row0", "Row0Buy", "Row1", "Row2", "Row3", "Row4", "Title"}) EXPECT_TRUE(shown(row)) << row;

  placer.apply(*world, kPhone);
  EXPECT_EQ(pager.pageCount, 3);
  EXPECT_TRUE(shown("Row0") && shown("Row0Buy") && shown("Row1") && shown("Title"));
  EXPECT_FALSE(shown("Row2") || shown("Row3") || shown("Row4"));
  pager.page = 1;
  placer.apply(*world, kPhone);
  EXPECT_FALSE(shown("Row0") || shown("Row1") || shown("Row4"));
  EXPECT_EQ(get("Row2").localPosition, (Vec3{0, -80, 0}));  // where row 0 stands
  EXPECT_EQ(get("Row3").localPosition, (Vec3{0, -140, 0}));
  pager.page = 2;
  placer.apply(*world, kPhone);
  EXPECT_TRUE(shown("Row4"));
  EXPECT_EQ(get("Row4").localPosition, (Vec3{0, -80, 0}));
  EXPECT_EQ(get("Title").localPosition, (Vec3{0, -40, 0}));  // not a row: it stays

  placer.apply(*world, kTablet);  // all rows again, each in its own place
  EXPECT_EQ(pager.pageCount, 1);
  EXPECT_TRUE(shown("Row0") && shown("Row4"));
  EXPECT_EQ(get("Row4").localPosition, (Vec3{0, -300, 0}));
}

}  // namespace
}  // namespace gs::test
