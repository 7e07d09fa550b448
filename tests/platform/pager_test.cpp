// pager_test.cpp: a paged panel's buttons turn its pages within their count,
// show only the buttons that lead somewhere and say which page is in view.
#include "platform/pager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/world.h"
#include "support/fresh_dir.h"
#include "support/probe.h"

namespace gs::test {
namespace {

// Writes a small paged panel to a fresh directory, loads it and drives its Pager by direct calls
// and frames. The Pager's fields name its two buttons, page label and click sound. A new pageCount
// shows after the next step, while NextPage and PreviousPage update the view at once. The page
// index counts from 0 and the text from 1.
class PagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = freshTestDirectory();
    std::ofstream(dir + "/Paged.json") << R"({ "objects": [
      { "name": "Panel", "behaviours": [ { "class": "Pager", "fields": {
          "previous": "Back", "next": "On", "pageText": "Page", "sound": "Click" } } ],
        "children": [ { "name": "Back", "button": { "target": "Panel", "click": "PreviousPage" } },
                      { "name": "On", "button": { "target": "Panel", "click": "NextPage" } },
                      { "name": "Page", "label": { "text": "" } },
                      { "name": "Click", "sound": { "clip": "click" } } ] } ] })";
    WorldDesc desc;
    desc.classes = &testClasses();
    desc.scenesDir = dir;
    desc.dataDirectory = dir;
    world = std::make_unique<World>(desc);
    world->loadSceneNow("Paged");
    pager = world->findByName("Panel")->behaviour<Pager>();
  }
  bool shown(const char* name) const { return world->findByName(name)->activeInHierarchy(); }
  std::string page() const { return std::string(world->labelText(*world->findByName("Page"))); }
  int clicks() const { return world->findByName("Click")->sound->plays; }

  std::unique_ptr<World> world;
  // Not owned: it points at a behaviour inside world and must not be used after the panel is gone.
  Pager* pager = nullptr;
};

TEST_F(PagerTest, OnePageShowsNoControls) {
  // The scene gives no page count, so this tests the default.
  world->step(1 / 60.f);
  EXPECT_FALSE(shown("Back"));
  EXPECT_FALSE(shown("On"));
  EXPECT_FALSE(shown("Page"));
}

TEST_F(PagerTest, TurnsWithinThePagesAndShowsWhereItIs) {
  pager->pageCount = 3;
  world->step(1 / 60.f);
  EXPECT_EQ(page(), "1 / 3");
  EXPECT_FALSE(shown("Back"));
  EXPECT_TRUE(shown("On"));
  pager->NextPage();
  pager->NextPage();
  EXPECT_EQ(pager->page, 2);
  EXPECT_EQ(page(), "3 / 3");
  EXPECT_TRUE(shown("Back"));
  EXPECT_FALSE(shown("On"));
  pager->NextPage();  // past the last page: nothing, no click
  EXPECT_EQ(pager->page, 2);
  // Two turns succeeded and clicked; the refused third adds nothing.
  EXPECT_EQ(clicks(), 2);
  pager->PreviousPage();
  EXPECT_EQ(page(), "2 / 3");
}

TEST_F(PagerTest, FewerPagesBringTheViewBackInRange) {
  pager->pageCount = 3;
  // Page 2 is the last of three. With two pages the highest index is 1, so the next step must pull
  // it back and write "2 / 2".
  pager->page = 2;
  world->step(1 / 60.f);
  pager->pageCount = 2;  // the screen grew: the layout fits more rows a page
  world->step(1 / 60.f);
  EXPECT_EQ(pager->page, 1);
  EXPECT_EQ(page(), "2 / 2");
}

}  // namespace
}  // namespace gs::test
