// collect_resources_test.cpp: deposits, the shared hide timer, gains and the science-data handshake.
#include <gtest/gtest.h>

#include <set>

#include "surface/collect_resources.h"
#include "surface/distance.h"
#include "surface_fixture.h"

namespace gs {
namespace {

// Checks how deposits, the player's collect operations and proximity switches work together
// through the state in colony(). A deposit near the astronaut shows its buttons and publishes its
// bounds there, and a collect press draws its gain from those bounds. Hiding runs on one timer
// that all of them count down, so the number of objects in the scene changes how long it takes.
// Deposits act only when a frame is played, so tests step a frame between placing or moving
// something and looking at the result.
class Deposits : public SurfaceTest {
 protected:
  CollectResources& deposit(const std::string& name, Vec3 at, int bound = 5, int science = 5, bool offer = true) {
    const ObjectRef button = plain(name + "Button", false);
    const ObjectRef scienceButton = plain(name + "Science", false);
    return add<CollectResources>("CollectResources", name, at, [&](CollectResources& d) {
      d.player = {astronaut().id()};
      d.botao = button;
      d.botaoDadoC = scienceButton;
      d.valorEstatico = bound;
      d.dadoCValorEstatico = science;
      // Whether the deposit's science offer still stands; with false the science button stays
      // hidden even when the astronaut is near.
      d.clicked = offer;
    });
  }
  // Frames until `name` is hidden, at most `limit`.
  int framesUntilHidden(const std::string& name, int limit) {
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (!obj(name).activeSelf()) return n;
    }
    // One more than the limit means it never hid, which also fails the caller's upper bound.
    return limit + 1;
  }
};

TEST_F(Deposits, ReachIsAtMostDist) {
  // Seen from the origin, Exact is 3 away in x and 5 in depth, about 5.8 in all, yet it must be in
  // reach: depth does not count, and a distance of exactly 3 does. Beyond, at 3.01, is out.
  deposit("Exact", {3.0f, 0, 5.0f});
  deposit("Beyond", {0, -3.01f, 0});
  frames(1);
  EXPECT_TRUE(obj("ExactButton").activeSelf());
  EXPECT_TRUE(obj("ExactScience").activeSelf());
  EXPECT_FALSE(obj("BeyondButton").activeSelf());
  EXPECT_FALSE(obj("BeyondScience").activeSelf());
}

TEST_F(Deposits, TheSharedTimerHidesAfterOneSecondDividedByTheSubtractions) {
  struct Case {
    int deposits;
    // Each deposit subtracts the frame time from the same timer, so at 60 frames a second one
    // deposit needs about 60 frames and four need 60 / 4 = 15. One frame either way allows for
    // rounding.
    int minFrames, maxFrames;
  } cases[] = {{1, 59, 61}, {4, 14, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deposits);
    // Loading the scene anew drops the deposits of the case before, which would otherwise speed up
    // the timer.
    world().loadSceneNow("SurfaceBase");
    colony().player.health = 10.0f;
    // With 10 units between them only D0 starts in reach; the others are there just to subtract.
    for (int i = 0; i < c.deposits; ++i) deposit(numbered("D", i), {2.0f + 10.0f * i, 0, 0});
    frames(1);
    ASSERT_TRUE(obj("D0Button").activeSelf());
    astronaut().localPosition = {-50, 0, 0};
    const int n = framesUntilHidden("D0Button", 100);
    EXPECT_GE(n, c.minFrames);
    EXPECT_LE(n, c.maxFrames);
    EXPECT_EQ(colony().collect.timer, -1.0f);
    EXPECT_TRUE(obj("D0Science").activeSelf());  // only the handshake hides it
  }
}

TEST_F(Deposits, NearDepositPublishesItsBounds) {
  deposit("Rich", {1, 0, 0}, 9, 4);
  frames(1);
  EXPECT_EQ(colony().collect.valorColetavel, 9);
  EXPECT_EQ(colony().collect.dadoCValorColetavel, 4);
}

struct Collect {
  const char* op;
  int slot;
  const char* sound;
  const char* effect;
};

TEST_F(Deposits, EachCollectAddsAGainBelowTheBoundPlaysItsSoundAndShowsItsEffect) {
  // Science comes last because its press leaves buttonClicked set, while the rows before it expect
  // the flag to be false.
  const Collect table[] = {{"ColetarCarbono", Carbono, "S4", "Effect0"},     {"ColetarAgua", Agua, "S3", "Effect1"},
                           {"ColetarHidrogenio", Hidrogenio, "S3", "Effect2"}, {"ColetarMetal", Metal, "S5", "Effect3"},
                           {"ColetarHelio3", Helio3, "S5", "Effect4"},       {"ColetarUranio", Uranio, "S5", "Effect5"},
                           {"ColetarDadosCientificos", DadosCientificos, "S2", "Effect6"}};
  // No deposit is placed here, so the bounds one would publish are set by hand.
  colony().collect.valorColetavel = 5;
  colony().collect.dadoCValorColetavel = 3;
  for (const Collect& c : table) {
    SCOPED_TRACE(c.op);
    ShipState& s = colony().ship;
    const int bound = c.slot == DadosCientificos ? 3 : 5;
    std::set<float> gains;
    const int plays = obj(c.sound).sound->plays;
    const float cargoBefore = s.resourcesQuant[Carga];
    for (int i = 0; i < 100; ++i) {
      const float before = s.rawResources[c.slot];
      world().call(player(), c.op);
      gains.insert(s.rawResources[c.slot] - before);
    }
    // The set is sorted, so its ends are the smallest and largest gain. With bound 5 the gains
    // must be exactly 1, 2, 3 and 4, with bound 3 just 1 and 2; the size check shows that no whole
    // number between is missing and no fraction appears.
    EXPECT_EQ(*gains.begin(), 1.0f);
    EXPECT_EQ(*gains.rbegin(), static_cast<float>(bound - 1));
    EXPECT_EQ(gains.size(), static_cast<std::size_t>(bound - 1));
    EXPECT_EQ(obj(c.sound).sound->plays - plays, 100);
    if (c.slot == DadosCientificos) {
      // Science data takes up no cargo; for the other resources the cargo must equal the sum of
      // the first six slots.
      EXPECT_EQ(s.resourcesQuant[Carga], cargoBefore);
      EXPECT_TRUE(colony().player.buttonClicked);
    } else {
      float sum = 0;
      for (int k = 0; k < 6; ++k) sum += s.rawResources[k];
      EXPECT_EQ(s.resourcesQuant[Carga], sum);
      EXPECT_FALSE(colony().player.buttonClicked);
    }
    frames(1);
    EXPECT_EQ(copies(c.effect), 100);
    for (ObjectId id : world().objects()) {
      const GameObject* o = world().get(id);
      // The template shares the name of its copies and is not placed around the astronaut, so it
      // is skipped.
      if (o && o->name == c.effect && !o->isTemplate()) {
        EXPECT_NEAR(length(o->position() - astronaut().position()), 2.0f, 1e-4f);
        EXPECT_EQ(o->rotation(), 0.0f);
      }
    }
  }
}

TEST_F(Deposits, TwoMetalPressesWithBoundTwoGiveExactlyTwo) {
  deposit("Ore", {1, 1, 0}, 2, 2);
  frames(1);
  // With bound 2 the only possible gain is 1, which makes the total exact despite the random draw.
  player().ColetarMetal();
  player().ColetarMetal();
  EXPECT_EQ(colony().ship.rawResources[Metal], 2.0f);
  EXPECT_EQ(colony().ship.resourcesQuant[Carga], 2.0f);
}

TEST_F(Deposits, ASciencePressHidesTheNearDepositsOfferForGoodOthersKeepTheirs) {
  CollectResources& near = deposit("Near", {1, 0, 0});
  CollectResources& far = deposit("Far", {40, 0, 0});
  frames(1);
  player().ColetarDadosCientificos();
  // The press only raises buttonClicked; the deposit reacts to it in the next frame.
  EXPECT_TRUE(obj("NearScience").activeSelf());
  frames(1);
  EXPECT_FALSE(obj("NearScience").activeSelf());
  EXPECT_FALSE(near.clicked);
  EXPECT_FALSE(colony().player.buttonClicked);
  // The astronaut is still near, so these frames would bring the button back if the offer had not
  // been withdrawn.
  frames(5);
  EXPECT_FALSE(obj("NearScience").activeSelf());
  astronaut().localPosition = {40, 1, 0};
  frames(1);
  EXPECT_TRUE(far.clicked);
  EXPECT_TRUE(obj("FarScience").activeSelf());
}

TEST_F(Deposits, APendingPressIsConsumedByTheNextDepositWithAStandingOffer) {
  CollectResources& taken = deposit("Taken", {1, 0, 0}, 5, 5, false);
  CollectResources& offer = deposit("Offer", {40, 0, 0});
  // No frame has run yet, so no deposit has published a bound for the press to use.
  colony().collect.dadoCValorColetavel = 5;
  player().ColetarDadosCientificos();
  const float science = colony().ship.rawResources[DadosCientificos];
  frames(3);
  EXPECT_TRUE(colony().player.buttonClicked);  // the deposit without an offer leaves it
  EXPECT_FALSE(obj("TakenScience").activeSelf());
  EXPECT_FALSE(taken.clicked);
  astronaut().localPosition = {40, 0, 0};
  frames(1);
  EXPECT_FALSE(colony().player.buttonClicked);
  EXPECT_FALSE(offer.clicked);
  EXPECT_FALSE(obj("OfferScience").activeSelf());
  // The gain was paid at the press; consuming it later withdraws the offer and adds nothing.
  EXPECT_EQ(colony().ship.rawResources[DadosCientificos], science);
}

TEST_F(Deposits, AProximitySwitchShowsItsItemsAndKeepsTheCollectButtonsUp) {
  deposit("Ore", {1, 0, 0});
  const ObjectRef a = plain("InfoA", false), b = plain("InfoB", false);
  add<Distance>("Distance", "Switch", {30, 0, 0}, [&](Distance& d) {
    d.ativarIsso = {a, b};
    d.player = {astronaut().id()};
  });
  frames(1);
  EXPECT_TRUE(obj("OreButton").activeSelf());
  EXPECT_FALSE(obj("InfoA").activeSelf());
  astronaut().localPosition = {30, 3, 0};
  // Three subtractions per frame now (deposit and two items), and the switch keeps resetting.
  frames(120);
  EXPECT_TRUE(obj("InfoA").activeSelf());
  EXPECT_TRUE(obj("InfoB").activeSelf());
  EXPECT_TRUE(obj("OreButton").activeSelf());
  astronaut().localPosition = {-30, 0, 0};
  // Out of everyone's reach nothing resets the timer, and three subtractions a frame end it in
  // about 20 frames; 25 leaves a margin.
  frames(25);
  EXPECT_FALSE(obj("InfoA").activeSelf());
  EXPECT_FALSE(obj("OreButton").activeSelf());
}

}  // namespace
}  // namespace gs
