// icon_tips_test.cpp: a finger on an icon names it. On a phone, the ship's
// and the surface's icons are asked by a tap or a held finger, the name stays
// a moment after the finger goes, a tap on a button the icon is no part of
// asks nothing, a panel over an icon hides it from the finger, and every
// tip of every scene fits the phone in both languages.
#include <gtest/gtest.h>

#include <string>

#include "content/shipped_scenes.h"
#include "frontend/icon_tips.h"
#include "platform/message.h"
#include "support/phone_play.h"
#include "support/shipped_atlas.h"

namespace gs::test {
namespace {

class IconTips : public ::testing::Test, public PhonePlay {
 protected:
  // The name in view, or "" when no tip shows.
  std::string shownName() {
    const IconTip& tip = input.tip();
    if (!tipInView(*world, tip)) return "";
    return std::string(tipBubble(*world, layout, shippedFont(), tip.icon).name);
  }
};

TEST_F(IconTips, ATapOnAPriceIconNamesItsStockAndTheNameStaysAMoment) {
  load(std::string(kShipScene));
  tap("UpgradesButton");
  tapAt(middleOf("DecorPriceLine00Icon"));
  EXPECT_EQ(shownName(), "Carbon");
  frames(static_cast<int>(kTipLingers / kDt) - 5);
  EXPECT_EQ(shownName(), "Carbon");
  frames(10);
  EXPECT_EQ(shownName(), "");
}

TEST_F(IconTips, AHeldFingerKeepsTheNameInThePlayersLanguage) {
  colony().ship.language = "Portuguese";
  load(std::string(kShipScene));
  const Vec3 icon = middleOf("DecorEnergiaIcon");
  input.pointerDown(1, icon, layout);
  frames(static_cast<int>(2 * kTipLingers / kDt));
  EXPECT_EQ(shownName(), "Energia");
  input.pointerUp(1, icon, layout);
  frames(static_cast<int>(kTipLingers / kDt) + 5);
  EXPECT_EQ(shownName(), "");
}

TEST_F(IconTips, ANameGoesWithItsIcon) {
  load(std::string(kShipScene));
  tapAt(middleOf("DecorEnergiaIcon"));
  ASSERT_EQ(shownName(), "Energy");
  run("press GalaxyMap");  // a key or the runner: no touch, but the resource bar goes
  frames(1);
  EXPECT_EQ(shownName(), "");
}

TEST_F(IconTips, AButtonTakesTheTouchAndPutsTheNameAway) {
  load(std::string(kShipScene));
  tapAt(middleOf("DecorEnergiaIcon"));
  ASSERT_EQ(shownName(), "Energy");
  tap("InteriorViewButton");
  EXPECT_EQ(shownName(), "");
}

TEST_F(IconTips, AHazardSignOnABodyCardIsNamedAsTheTapChoosesTheBody) {
  load(std::string(kShipScene));
  tap("SystemMapButton");
  const Vec3 sign = middleOf("DecorRigelBody3HazardRadiation");
  ASSERT_EQ(input.hit(sign, layout), object("RigelBody3Button").id());
  tapAt(sign);
  EXPECT_EQ(shownName(), "Radiation");
  EXPECT_EQ(colony().ship.bodySelection, 3);
}

TEST_F(IconTips, AnIconUnderAPanelCannotBeAsked) {
  load(std::string(kShipScene));
  tap("HelpButton");
  const Vec3 icon = middleOf("DecorEnergiaIcon");
  ASSERT_NE(touchTopAt(*world, icon, layout).object, nullptr) << "the how-to-play card should cover the bar";
  EXPECT_FALSE(tipAt(*world, icon, layout).valid());
}

TEST_F(IconTips, TheSurfaceStatusIconsNameWhatTheyCount) {
  run("set SpaceShipManager.bodySelection 1");
  load("Rigel");
  tapAt(middleOf("StatusHealthCaption"));
  EXPECT_EQ(shownName(), "Health");
  tapAt(middleOf("StatusUraniumCaption"));
  EXPECT_EQ(shownName(), "Uranium");
}

// Every tip of every scene, in both languages: a bubble inside the phone's safe area, its
// name within the bubble at no less than 14 CSS pixels.
TEST_F(IconTips, EveryTipFitsThePhoneInBothLanguages) {
  const Font& font = shippedFont();
  int tips = 0;
  for (const std::string& scene : shippedSceneNames()) {
    load(scene);
    for (const std::string& language : shippedLanguages()) {
      world->setCurrentLanguage(language);
      for (ObjectId id : world->objects()) {
        const GameObject* o = world->get(id);
        if (!o || !o->look || o->look->tip.empty()) continue;
        ++tips;
        const TipBubble b = tipBubble(*world, layout, font, id);
        const std::string where = scene + ": " + o->name + " in " + language;
        EXPECT_NE(b.name, o->look->tip) << where << " has no translated name";
        EXPECT_GE(b.label.size / layout.pixelRatio, 14.0f) << where;
        EXPECT_LE(font.measure(b.name) * b.label.size / Font::kBakedSize, b.x1 - b.x0) << where;
        EXPECT_GE(b.x0, layout.safe.left * layout.scale) << where;
        EXPECT_LE(b.x1, layout.pixelWidth - layout.safe.right * layout.scale) << where;
        EXPECT_GE(b.y0, layout.safe.bottom * layout.scale) << where;
        EXPECT_LE(b.y1, layout.pixelHeight - layout.safe.top * layout.scale) << where;
      }
    }
  }
  EXPECT_GT(tips, 100);
}

}  // namespace
}  // namespace gs::test
