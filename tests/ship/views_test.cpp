// views_test.cpp: the view switches, their shared toggle, the galaxy map,
// which switches save, the language toggle and the exit.
#include "platform/localization_service.h"
#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipViews = ShipSceneTest;

// Active flags of objects 0 to 25 as a string of 0 and 1.
std::string flags(const ShipSceneTest& t) {
  std::string out;
  for (int i = 0; i < 26; ++i) out += t.shown(t.ship().objects[i]) ? '1' : '0';
  return out;
}

// Sets every entry of objects to `on`.
void setAll(ShipSceneTest& t, bool on) {
  for (ObjectRef r : t.ship().objects) t.world_->setActive(r.id, on);
}

TEST_F(ShipViews, InteriorAndExteriorSwitchTheirEntriesAndSave) {
  struct Case {
    const char* operation;
    bool startOn;
    const char* after;  // entries 0..25
    int sound;
  };
  const Case cases[] = {
      {"VisaoInterior", true, "01010011111001111111110110", 0},
      {"VisaoInterior", false, "01010000000000000000000000", 0},
      {"VisaoExterior", true, "10101100000111011011111111", 1},
      {"VisaoExterior", false, "10101100000110000000001001", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.operation << " from all " << c.startOn);
    resetColonyToNewGame();
    loadShip();
    setAll(*this, c.startOn);
    const int plays = soundPlays(c.sound);
    press(c.operation);
    EXPECT_EQ(flags(*this), c.after);
    EXPECT_EQ(soundPlays(c.sound), plays + 1);
    EXPECT_TRUE(savedFile());
  }
}

TEST_F(ShipViews, UpgradesAndSystemMapShareOneToggle) {
  loadShip();
  const ObjectRef hidden = ship().upgradeSetActiveOnOff[0], panel = ship().upgradeSetActiveOnOff[1];
  press("Upgrades");  // value 1: open the panel, no save
  EXPECT_FALSE(shown(hidden));
  EXPECT_TRUE(shown(panel));
  EXPECT_EQ(ship().value, 0);
  EXPECT_FALSE(savedFile());
  press("SystemMap");  // value 0 branch: shows objects 0 and the hidden entry, hides the map
  EXPECT_TRUE(shown(ship().objects[0]));
  EXPECT_TRUE(shown(hidden));
  EXPECT_FALSE(shown(ship().objects[13]));
  EXPECT_TRUE(shown(panel));  // left as it was
  EXPECT_EQ(ship().value, 1);
  EXPECT_FALSE(savedFile());
  press("SystemMap");  // value 1: open the map
  EXPECT_FALSE(shown(ship().objects[0]));
  EXPECT_FALSE(shown(hidden));
  EXPECT_TRUE(shown(ship().objects[13]));
  EXPECT_EQ(ship().value, 0);
  press("Upgrades");  // value 0: close the panel and save
  EXPECT_TRUE(shown(hidden));
  EXPECT_FALSE(shown(panel));
  EXPECT_EQ(ship().value, 1);
  EXPECT_TRUE(savedFile());
  EXPECT_EQ(soundPlays(0), 2);
  EXPECT_EQ(soundPlays(1), 2);
}

TEST_F(ShipViews, TogglesHoldingOtherValuesDoNothing) {
  loadShip();
  ship().value = 2;
  ship().anotherValue = 7;
  const std::string before = flags(*this);
  for (const char* op : {"Upgrades", "SystemMap", "GalaxyMap"}) press(op);
  EXPECT_EQ(flags(*this), before);
  EXPECT_EQ(allSoundPlays(), std::vector<int>(8, 0));
  s().localInt = 3;
  ship().timerBotao = 4.0f;
  press("Locale");
  EXPECT_EQ(s().language, "English");
  EXPECT_EQ(ship().timerBotao, 4.0f);
}

TEST_F(ShipViews, GalaxyMapHidesEveryEntryThenShowsItsOwn) {
  loadShip();
  setAll(*this, true);
  world_->setActive(ship().upgradeSetActiveOnOff[0].id, false);
  ship().value = 0;
  press("GalaxyMap");
  EXPECT_EQ(flags(*this), "00000000000000000010000000");
  EXPECT_TRUE(shown(ship().upgradeSetActiveOnOff[0]));
  EXPECT_EQ(ship().anotherValue, 0);
  EXPECT_EQ(ship().value, 0);  // not touched on the way in
  press("GalaxyMap");
  EXPECT_EQ(flags(*this), "10101100000110000001001011");
  EXPECT_EQ(ship().anotherValue, 1);
  EXPECT_EQ(ship().value, 1);  // leaving sets it, so the next panel press opens
  EXPECT_FALSE(savedFile());
  EXPECT_EQ(soundPlays(0), 1);
  EXPECT_EQ(soundPlays(1), 1);
}

TEST_F(ShipViews, LanguageToggleSwitchesEveryServiceAndRestartsTheTimer) {
  loadShip();
  ship().timerBotao = 3.0f;
  press("Locale");
  EXPECT_EQ(s().localInt, 0);
  EXPECT_EQ(s().language, "Portuguese");
  EXPECT_EQ(world_->currentLanguage(), "Portuguese");
  EXPECT_EQ(ship().timerBotao, 10.0f);
  press("Locale");
  EXPECT_EQ(s().localInt, 1);
  EXPECT_EQ(s().language, "English");
  EXPECT_EQ(world_->currentLanguage(), "English");
  EXPECT_EQ(soundPlays(0), 2);
  EXPECT_FALSE(savedFile());
}

TEST_F(ShipViews, ExitSavesThenQuits) {
  loadShip();
  press("ExitButton");
  EXPECT_EQ(soundPlays(1), 1);
  EXPECT_TRUE(savedFile());
  EXPECT_TRUE(world_->quitRequested());
}

}  // namespace
}  // namespace gs::test
