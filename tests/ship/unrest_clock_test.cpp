// unrest_clock_test.cpp: the unrest clock on the ship shows the unrest
// seconds exactly as the frame step counts them, whenever they are above
// zero outside a riot, and marks the points behind them on the bar.
#include "ship_test_support.h"

namespace gs::test {
namespace {

using UnrestClockTest = ShipSceneTest;

// The marks shown, as a string of the five points: the stores' by their statuses, the sickness's on the condition.
std::string marks(const ShipSceneTest& t) {
  const char* owners[] = {"CargaStatus", "EnergiaStatus", "ConsumivelStatus", "PopulacaoStatus"};
  std::string out;
  for (const char* owner : owners) {
    bool any = false;
    for (const char* state : {"Normal", "Low", "Over"})
      if (t.world_->findByName(std::string("DecorUnrestPoint") + owner + state))
        any = any || t.object(std::string("DecorUnrestPoint") + owner + state).activeInHierarchy();
    out += any ? '1' : '0';
  }
  bool sick = false;
  for (const char* state : {"Well", "Sick", "Conflict"})
    sick = sick || t.object(std::string("DecorUnrestPointPopulationCondition") + state).activeInHierarchy();
  return out + (sick ? '1' : '0');
}

TEST_F(UnrestClockTest, TheClockIsTheCounterAndItsMarksThePoints) {
  loadShip();
  world_->call(*world_->findBehaviour(*world_->classes().find("FirstMinuteGuide")), "Skip");
  step();
  // A new colony: cargo low, a point, but no unrest seconds yet.
  EXPECT_FALSE(shownByName("UnrestClock"));
  EXPECT_EQ(marks(*this), "00000");
  // Cargo and energy low and a past sickness: three points count the seconds up, frame by frame.
  s().resourcesQuant = {0, 10, 60, 75};
  s().pontosDeInsatifacao[4] = 1;
  for (int frame = 0; frame < 300; ++frame) {
    step();
    const int seconds = static_cast<int>(s().counter);
    ASSERT_TRUE(shownByName("UnrestClock"));
    ASSERT_EQ(textOf("UnrestClockText"), "Unrest " + std::to_string(seconds) + " / 15 s") << frame;
  }
  EXPECT_EQ(marks(*this), "11001");
  // Energy back: two points, the seconds stay where they were, and so does the clock.
  const float kept = s().counter;
  s().resourcesQuant[Energia] = 80;
  step(60);
  EXPECT_EQ(s().counter, kept);
  EXPECT_EQ(textOf("UnrestClockText"), "Unrest " + std::to_string(static_cast<int>(kept)) + " / 15 s");
  EXPECT_EQ(marks(*this), "10001");
  // A riot has its own banner: no clock, no marks.
  s().populationIsInConflict = true;
  step();
  EXPECT_FALSE(shownByName("UnrestClock"));
  EXPECT_EQ(marks(*this), "00000");
  // The sickness's point lasts: marked even with no seconds to show.
  s().populationIsInConflict = false;
  s().counter = 0;
  step();
  EXPECT_FALSE(shownByName("UnrestClock"));
  EXPECT_EQ(marks(*this), "00001");
}

}  // namespace
}  // namespace gs::test
