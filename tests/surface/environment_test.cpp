// environment_test.cpp: landing costs, the sickness roll, exposure, volcanoes and asteroids.
#include <gtest/gtest.h>

#include "surface/asteroid.h"
#include "surface/body_need_resource.h"
#include "surface/vulcao.h"
#include "surface_fixture.h"

namespace gs {
namespace {

// Checks what a landing costs the colony and what the surface then does to the astronaut. Adding a
// body runs its landing at once, so costs, symbols, the open-space flag and the sickness roll can
// be read before any frame, whereas exposure, timers and explosions need frames to pass. Results
// mostly land in the shared colony state, so loops set the values they depend on again for each
// case.
class Environment : public SurfaceTest {
 protected:
  // The setup callback runs before the landing does, so the values given here are the ones it
  // uses. The default of 200 for necessario lies above the highest roll, 100, which keeps tests
  // that are not about sickness from making the colony sick.
  BodyNeedResource& land(std::vector<int> costs, int necessario = 200, bool outer = false,
                         std::vector<ObjectRef> symbols = {}) {
    return add<BodyNeedResource>("BodyNeedResource", numbered("Body", bodies_++), {}, [&](BodyNeedResource& b) {
      b.valoresGastos = costs;
      b.temperature = {0, 0};
      b.necessario = necessario;
      b.isOuterSpace = outer;
      b.simbolos = symbols;
    });
  }
  int bodies_ = 0;
};

// The five costs go in order to energy, consumables and the first three raw materials: 70 - 1, 60
// - 2, then 10 - 3, 10 - 4 and 10 - 5. Cargo becomes 7 + 6 + 5 + 4 = 22; the 3 in the last slot,
// science data, is not part of it.
TEST_F(Environment, LandingChargesEachCostToItsSlotAndRecomputesTheCargo) {
  ShipState& s = colony().ship;
  s.rawResources = {10, 10, 10, 4, 0, 0, 3};
  land({1, 2, 3, 4, 5});
  EXPECT_EQ(s.resourcesQuant[Energia], 69.0f);
  EXPECT_EQ(s.resourcesQuant[Consumivel], 58.0f);
  EXPECT_EQ(s.rawResources, (std::vector<float>{7, 6, 5, 4, 0, 0, 3}));
  EXPECT_EQ(s.resourcesQuant[Carga], 22.0f);
}

// The landing subtracts without a floor, 10 - 15 = -5, and the next frame raises the stock to
// zero. Code that runs between the two sees the negative value.
TEST_F(Environment, ACostAboveTheStockGoesNegativeUntilTheAstronautsNextFrame) {
  colony().ship.resourcesQuant[Energia] = 10.0f;
  land({15, 0, 0, 0, 0});
  EXPECT_EQ(colony().ship.resourcesQuant[Energia], -5.0f);
  frames(1);
  EXPECT_EQ(colony().ship.resourcesQuant[Energia], 0.0f);
}

TEST_F(Environment, SymbolsShowAtLandingAndGoAfterTheTimer) {
  const ObjectRef symbol = plain("Symbol", false);
  land({0, 0, 0, 0, 0}, 200, false, {symbol});
  EXPECT_TRUE(obj("Symbol").activeSelf());
  frames(449);  // 7.48 s
  EXPECT_NE(world().get(symbol), nullptr);
  // 451 frames are 7.52 s, which puts the timer's end at about 7.5 s. The symbol is then
  // destroyed, not just hidden.
  frames(2);
  EXPECT_EQ(world().get(symbol), nullptr);
}

TEST_F(Environment, OpenSpaceSetsEva) {
  land({0, 0, 0, 0, 0}, 200, true);
  EXPECT_TRUE(colony().player.eVA);
  // The second landing shows that the flag is also cleared, not only set.
  land({0, 0, 0, 0, 0}, 200, false);
  EXPECT_FALSE(colony().player.eVA);
}

// A roll equal to the threshold is already sick. With protection 0.5 a roll of 70 falls short of
// 70 and 71 is the first sick one; a threshold of 101 is out of reach, and 0 makes any roll sick.
TEST_F(Environment, SicknessRollAgainstThresholdAndProtection) {
  struct Case {
    int necessario;
    float protection;
    int sickFrom;  // lowest sick roll; 101 means never
  } cases[] = {{70, 0.0f, 70}, {70, 0.5f, 71}, {101, 0.0f, 101}, {0, 0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.necessario);
    colony().body.doencaMenosMenos = c.protection;
    bool seen70 = false;
    for (int i = 0; i < 600; ++i) {
      // Reset before the landing so that an earlier sick roll cannot decide this result.
      colony().ship.populationIsHealthy = true;
      const BodyNeedResource& b = land({0, 0, 0, 0, 0}, c.necessario);
      ASSERT_GE(b.doencaValor, 0.0f);
      ASSERT_LE(b.doencaValor, 100.0f);
      // The round trip through int shows that the roll is a whole number.
      ASSERT_EQ(b.doencaValor, static_cast<float>(static_cast<int>(b.doencaValor)));
      EXPECT_EQ(colony().ship.populationIsHealthy, b.doencaValor < static_cast<float>(c.sickFrom)) << b.doencaValor;
      seen70 = seen70 || b.doencaValor == 70.0f;
    }
    // Only a roll of exactly 70 tells the cases with and without protection apart, so the run must
    // have produced one.
    EXPECT_TRUE(seen70);
  }
}

// The rate is suit minus body, summed over radiation and both temperatures, and may be a gain. The
// third case gives (0.05 - 0.2) + (0 - 0.1) = -0.25 per second.
TEST_F(Environment, ExposureIsSignedAgainstTheSuit) {
  struct Case {
    float radiation, suitRad;
    std::vector<float> temperature, suit;
    float perSecond;
  } cases[] = {{0.05f, 0.015f, {0, 0}, {0, 0}, -0.035f},
               {0.0f, 0.0f, {0, 0}, {0.01f, 0.01f}, 0.02f},
               {0.0f, 0.0f, {0.2f, 0.1f}, {0.05f, 0.0f}, -0.25f}};
  for (const Case& c : cases) {
    BodyNeedResource& b = land({0, 0, 0, 0, 0});
    b.radiation = c.radiation;
    b.temperature = c.temperature;
    colony().player.suitRad = c.suitRad;
    colony().player.suitTemperature = c.suit;
    colony().player.health = 5.0f;
    frames(60);
    EXPECT_NEAR(colony().player.health, 5.0f + c.perSecond, 1e-4f);
    // A body left in place would add its exposure to the next case.
    world().destroy(b.self().id());
    frames(1);
  }
}

TEST_F(Environment, VolcanoAlternatesQuietAndEruptionOnRandomTimers) {
  const ObjectRef lava = plain("Lava", false);
  Vulcao& v = add<Vulcao>("Vulcao", "Volcano", {}, [&](Vulcao& x) {
    x.vulcao = lava;
    x.timer = {0, 0};
  });
  // The zeros given at setup have been replaced by a random quiet time when the volcano started.
  const float quiet = v.timer[0];
  EXPECT_GE(quiet, 20.0f);
  EXPECT_LE(quiet, 35.0f);
  const int quietFrames = static_cast<int>(quiet * 60.0f);
  // Stopping two frames early and then running four straddles the change, which absorbs the
  // truncation to whole frames and float rounding.
  frames(quietFrames - 2);
  EXPECT_FALSE(obj("Lava").activeSelf());
  frames(4);
  EXPECT_TRUE(obj("Lava").activeSelf());
  const float eruption = v.timer[1];
  // Slightly below 15 because a few frames may already have run off the eruption timer when it is
  // read.
  EXPECT_GE(eruption, 14.9f);
  EXPECT_LE(eruption, 30.0f);
  frames(static_cast<int>(eruption * 60.0f) - 2);
  EXPECT_TRUE(obj("Lava").activeSelf());
  frames(4);
  EXPECT_FALSE(obj("Lava").activeSelf());
  EXPECT_GE(v.timer[0], 20.0f);
  EXPECT_LE(v.timer[0], 35.0f);
}

// The phase is a private field, but the runner can set it; an unknown phase must not index past the timers.
TEST_F(Environment, VolcanoWithAnUnknownPhaseCountsAsQuiet) {
  const ObjectRef lava = plain("Lava", false);
  Vulcao& v = add<Vulcao>("Vulcao", "Volcano", {}, [&](Vulcao& x) {
    x.vulcao = lava;
    x.timer = {0, 0};
  });
  const FieldInfo* phase = world().classes().find("Vulcao")->field("value");
  ASSERT_NE(phase, nullptr);
  // With two timers, 2 is the first index past the end and -1 the first before the start.
  for (const int outside : {7, -1, 2}) {
    *static_cast<int*>(phase->address(v)) = outside;
    frames(1);
    EXPECT_EQ(*static_cast<int*>(phase->address(v)), 0) << outside;
  }
  // Shorter than one frame, so the quiet phase ends at once and shows that the normal cycle
  // continues after the reset.
  v.timer[0] = 0.01f;
  frames(2);
  EXPECT_TRUE(obj("Lava").activeSelf());
}

TEST_F(Environment, AsteroidExplodesAtExactlyItsDistance) {
  struct Case {
    float x;
    bool explodes;
  } cases[] = {{3.0f, true}, {3.01f, false}};
  for (const Case& c : cases) {
    // Starts from a fresh scene, so a rock or explosion from the previous case cannot be found by
    // name.
    world().loadSceneNow("SurfaceBase");
    colony().player.health = 10.0f;
    Asteroid& a = add<Asteroid>("Asteroid", "Rock", {c.x, 0, 0}, [&](Asteroid& r) {
      r.explosion = templ("Shot");
      r.explosionOffset = {0, 1, 0};
    });
    a.self().localRotation = 90.0f;
    frames(1);
    EXPECT_EQ(world().findByName("Rock") == nullptr, c.explodes) << c.x;
    EXPECT_EQ(copies("Shot"), c.explodes ? 1 : 0);
  }
  for (ObjectId id : world().objects())
    if (GameObject* o = world().get(id); o && o->name == "Shot" && !o->isTemplate()) {
      EXPECT_NEAR(o->position().x, 2.0f, 1e-5f);
      EXPECT_NEAR(o->position().y, 0.0f, 1e-5f);
      EXPECT_EQ(o->rotation(), 90.0f);
    }
}

// The asteroid looks for its target when it is created. Restoring the tag later does not help,
// even with the rock at distance zero.
TEST_F(Environment, AnAsteroidCreatedWithoutAnAstronautNeverExplodes) {
  astronaut().tag = "Untagged";
  add<Asteroid>("Asteroid", "Rock", {0, 0, 0}, [&](Asteroid& r) { r.explosion = templ("Shot"); });
  astronaut().tag = "Player";
  frames(3);
  EXPECT_NE(world().findByName("Rock"), nullptr);
}

}  // namespace
}  // namespace gs
