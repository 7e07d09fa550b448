// actions_test.cpp: the ship's resource buttons: conditions, sounds, changes
// in order, the feedback effects and the automation switch.
#include <functional>

#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipActions = ShipSceneTest;

// Live copies of effect template `k` of essesObjetos.
int effectCopies(const ShipSceneTest& t, int k) {
  // Copies are recognised by the name they share with their template. The template is itself among
  // the world's objects, so it has to be left out of the count, and an id that no longer leads to
  // an object is skipped.
  const GameObject* tmpl = t.world_->get(t.ship().essesObjetos[k]);
  int count = 0;
  for (ObjectId id : t.world_->objects()) {
    const GameObject* o = t.world_->get(id);
    if (o && !o->isTemplate() && o->name == tmpl->name) ++count;
  }
  return count;
}

// One press of a button from a prepared state. A refused press still plays a sound, while its
// effect names the template that must have no copy.
struct ActionCase {
  const char* operation;
  std::function<void(ShipState&)> setup;
  bool acts;
  int sound;   // buttomSounds item played
  int effect;  // essesObjetos template copied when it acts
  std::function<void(const ShipState&)> check;
};

// Most buttons come as a pair on either side of their price, such as 5 and 4.99, to show that the
// exact amount is enough. The checks count from a new game's 75 Populacao and 60 Consumivel, so
// using 5 Consumivel gives 10 Populacao.
const ActionCase kCases[] = {
    {"UsarConsumivel", [](ShipState& s) { s.resourcesQuant[Consumivel] = 5.0f; }, true, 4, 6,
     [](const ShipState& s) {
       EXPECT_EQ(s.resourcesQuant[Consumivel], 0.0f);
       EXPECT_EQ(s.resourcesQuant[Populacao], 85.0f);
     }},
    {"UsarConsumivel", [](ShipState& s) { s.resourcesQuant[Consumivel] = 4.99f; }, false, 5, 6,
     [](const ShipState& s) { EXPECT_EQ(s.resourcesQuant[Populacao], 75.0f); }},
    {"ObterConsumivel", [](ShipState& s) { s.resourcesQuant[Energia] = 10.0f; }, true, 6, 4,
     [](const ShipState& s) {
       EXPECT_EQ(s.resourcesQuant[Consumivel], 64.0f);  // [4, 5) always gives 4
       EXPECT_EQ(s.resourcesQuant[Energia], 0.0f);
     }},
    {"ObterConsumivel", [](ShipState& s) { s.resourcesQuant[Energia] = 9.99f; }, false, 5, 4,
     [](const ShipState& s) { EXPECT_EQ(s.resourcesQuant[Consumivel], 60.0f); }},
    {"ObterEnergia", [](ShipState& s) { s.resourcesQuant[Energia] = -3.0f; }, true, 6, 3,
     [](const ShipState& s) {
       // This button acts even with negative energy, so it has no price to meet. A gain of 1 to 4
       // on top of -3 gives the range from -2 to 1, and the cargo does not change.
       EXPECT_GE(s.resourcesQuant[Energia], -2.0f);
       EXPECT_LE(s.resourcesQuant[Energia], 1.0f);
       EXPECT_EQ(s.resourcesQuant[Carga], 0.0f);
     }},
    {"ObterCarbono", [](ShipState& s) { s.resourcesQuant[Energia] = 5.0f; }, true, 6, 0,
     [](const ShipState& s) {
       EXPECT_GE(s.rawResources[Carbono], 1.0f);
       EXPECT_LE(s.rawResources[Carbono], 4.0f);
       EXPECT_EQ(s.resourcesQuant[Carga], s.rawResources[Carbono]);
       EXPECT_EQ(s.resourcesQuant[Energia], 0.0f);
     }},
    {"ObterCarbono", [](ShipState& s) { s.resourcesQuant[Energia] = 4.99f; }, false, 5, 0,
     [](const ShipState& s) { EXPECT_EQ(s.rawResources[Carbono], 0.0f); }},
    {"ObterAgua", [](ShipState& s) { s.resourcesQuant[Energia] = 5.0f; }, true, 7, 1,
     [](const ShipState& s) {
       EXPECT_GE(s.rawResources[Agua], 1.0f);
       EXPECT_EQ(s.resourcesQuant[Carga], s.rawResources[Agua]);
     }},
    {"ObterAgua", [](ShipState& s) { s.resourcesQuant[Energia] = 4.99f; }, false, 5, 1,
     [](const ShipState& s) { EXPECT_EQ(s.rawResources[Agua], 0.0f); }},
    {"ObterHidrogenio", [](ShipState& s) { s.resourcesQuant[Energia] = 5.0f; }, true, 7, 2,
     [](const ShipState& s) {
       EXPECT_GE(s.rawResources[Hidrogenio], 1.0f);
       EXPECT_EQ(s.resourcesQuant[Carga], s.rawResources[Hidrogenio]);
     }},
    {"ObterHidrogenio", [](ShipState& s) { s.resourcesQuant[Energia] = 4.99f; }, false, 5, 2,
     [](const ShipState& s) { EXPECT_EQ(s.rawResources[Hidrogenio], 0.0f); }},
    {"DescartarRecursos",
     [](ShipState& s) {
       s.rawResources = {0.5f, 2, 3, 4, 5, 6, 40};
       s.resourcesQuant[Energia] = 0.0f;
     },
     true, 5, 5,
     [](const ShipState& s) {
       // Each of the first six materials loses a whole unit even when less is held, so 0.5 becomes
       // -0.5, and the seventh is left alone. The cargo is the sum of those six, -0.5 + 1 + 2 + 3
       // + 4 + 5 = 14.5, without the 40. The energy goes below zero in the same way, since the
       // price is taken without a check.
       EXPECT_EQ(s.rawResources, (std::vector<float>{-0.5f, 1, 2, 3, 4, 5, 40}));
       EXPECT_EQ(s.resourcesQuant[Carga], 14.5f);
       EXPECT_EQ(s.resourcesQuant[Energia], -0.15f);
       EXPECT_EQ(s.resourcesQuant[Consumivel], 59.0f);
     }},
};

TEST_F(ShipActions, EachButtonByTable) {
  for (const ActionCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.operation << (c.acts ? " acts" : " refused"));
    // Each case needs a new colony and a new scene, so that amounts start from known values and no
    // effect copies remain. The setup comes after the load, and no frame runs between it and the
    // check, because a frame would repair negative amounts.
    resetColonyToNewGame();
    loadShip();
    c.setup(s());
    const std::vector<int> before = allSoundPlays();
    press(c.operation);
    std::vector<int> expected = before;
    // Comparing the whole list shows that the expected sound played once and that no other sound
    // played with it.
    ++expected[c.sound];
    EXPECT_EQ(allSoundPlays(), expected);
    EXPECT_EQ(effectCopies(*this, c.effect), c.acts ? 1 : 0);
    c.check(s());
  }
}

TEST_F(ShipActions, GainsStayBelowTheirRaisedBounds) {
  loadShip();
  // The bounds are exclusive: the first, 7, lets carbon gain 1 to 6, and the third, 6, lets
  // consumables gain from 4 to just under 6.
  s().cargaRandom = {7, 9, 6};
  // Covers all the presses below: 200 at 5 energy and 100 at 10 come to 2000.
  s().resourcesQuant[Energia] = 10000.0f;
  std::vector<int> seen(10, 0);
  for (int i = 0; i < 200; ++i) {
    const float before = s().rawResources[Carbono];
    press("ObterCarbono");
    const int gained = static_cast<int>(s().rawResources[Carbono] - before);
    ASSERT_GE(gained, 1);
    ASSERT_LT(gained, 7);
    ++seen[gained];
  }
  // Two hundred draws over six values make it very unlikely that one is missed by chance, so a gap
  // here points to a wrong range.
  for (int g = 1; g < 7; ++g) EXPECT_GT(seen[g], 0) << g;
  for (int i = 0; i < 100; ++i) {
    const float before = s().resourcesQuant[Consumivel];
    press("ObterConsumivel");
    const float gained = s().resourcesQuant[Consumivel] - before;
    ASSERT_GE(gained, 4.0f);
    ASSERT_LT(gained, 6.0f);
  }
}

TEST_F(ShipActions, EffectsAppearAtSpawnDistanceFromTheirAnchor) {
  loadShip();
  press("ObterEnergia");
  press("UsarConsumivel");
  // The two buttons place their effects around different objects: ObterEnergia around entry 9 of
  // essesObjetos, UsarConsumivel around the first of objects.
  const Vec3 anchor = world_->get(ship().essesObjetos[9])->position();
  const Vec3 feedAnchor = world_->get(ship().objects[0])->position();
  int checked = 0;
  for (ObjectId id : world_->objects()) {
    const GameObject* o = world_->get(id);
    if (!o || o->isTemplate()) continue;
    if (o->name == "EffectEnergia" || o->name == "EffectAlimento") {
      const Vec3 from = o->name == "EffectEnergia" ? anchor : feedAnchor;
      EXPECT_NEAR(length(o->position() - from), 2.0f, 1e-4f) << o->name;
      EXPECT_EQ(o->rotation(), 0.0f);
      ++checked;
    }
  }
  // Without this count the loop would pass even if no effect had been created.
  EXPECT_EQ(checked, 2);
}

TEST_F(ShipActions, EffectCopiesGoAfterTheirLifeAndTheTemplatesStay) {
  loadShip();
  press("ObterEnergia");
  // The single frame between the presses gives the copies different ages. After 1.5 s the first
  // has reached its end while the second still has a frame to go, and the further 0.1 s removes
  // that one too.
  step();
  press("ObterEnergia");
  EXPECT_EQ(effectCopies(*this, 3), 2);
  run(1.5f);
  EXPECT_EQ(effectCopies(*this, 3), 1);  // the first copy has lived its 1.5 s
  run(0.1f);
  EXPECT_EQ(effectCopies(*this, 3), 0);
  ASSERT_TRUE(world_->get(ship().essesObjetos[3]));
  EXPECT_TRUE(world_->get(ship().essesObjetos[3])->isTemplate());
}

// The switch says what it is at: Off while nothing is automated or it is switched off, On while it runs.
TEST_F(ShipActions, AutomationSwitchSaysOnOrOff) {
  loadShip();
  press("VisaoInterior");
  auto says = [&] {
    // The words follow the state only when a frame runs, so each reading steps first. The two
    // visibilities must differ, which means that exactly one word is shown.
    step();
    EXPECT_NE(shownByName("DecorAutomationOn"), shownByName("DecorAutomationOff")) << "one word at a time";
    return shownByName("DecorAutomationOn") ? textOf("DecorAutomationOn") : textOf("DecorAutomationOff");
  };
  EXPECT_EQ(says(), "Automation: Off") << "nothing to run yet";
  s().increasedPerSecondEnergia = 0.1f;
  EXPECT_EQ(says(), "Automation: On");
  press("PararAutomatizacao");
  EXPECT_EQ(says(), "Automation: Off");
  press("PararAutomatizacao");
  EXPECT_EQ(says(), "Automation: On");
}

// Dump cargo says what it took: up to one of each material the hold held, and the energy and consumables.
TEST_F(ShipActions, DumpCargoSaysWhatItDumped) {
  loadShip();
  // The notice gives the smaller of 1 and what was held: 1 of 4 carbon, the whole 0.5 of water and
  // 1 of 2 metal. Empty materials are not listed, and neither is the seventh, although it holds 3.
  s().rawResources = {4, 0.5f, 0, 2, 0, 0, 3};
  press("DescartarRecursos");
  step();
  EXPECT_TRUE(shownByName("DecorActionNotice"));
  EXPECT_EQ(textOf("DecorActionNotice"),
            "Dumped from the hold: Carbon 1, Water 0.5, Metal 1. It also took 1 consumables and 0.15 energy.");
  // With only the seventh material left the hold counts as empty, yet the press still costs its
  // consumables and energy.
  s().rawResources = {0, 0, 0, 0, 0, 0, 3};
  step();
  press("DescartarRecursos");
  step();
  EXPECT_EQ(textOf("DecorActionNotice"), "The hold is empty: nothing dumped. It still took 1 consumables and 0.15 energy.");
}

TEST_F(ShipActions, AutomationSwitchFlipsOnlyWithSomeAutomation) {
  loadShip();
  // Both rates 0: nothing at all, whatever the switch holds.
  for (const int integerr : {1, 0}) {
    s().integerr = integerr;
    const std::vector<int> before = allSoundPlays();
    press("PararAutomatizacao");
    EXPECT_EQ(s().integerr, integerr);
    EXPECT_EQ(allSoundPlays(), before);
  }
  s().integerr = 1;
  // One rate above zero is enough to make the switch work; the energy rate stays at 0.
  s().increasedPerSecondConsumivel = 0.075f;
  struct Flip {
    int integerrAfter, sound, effect;
  };
  // Switching off plays sound 1 with effect 7, and switching on plays sound 0 with effect 8. The
  // third press repeats the first, to show that the switch keeps alternating.
  for (const Flip f : {Flip{0, 1, 7}, Flip{1, 0, 8}, Flip{0, 1, 7}}) {
    const int plays = soundPlays(f.sound);
    const int copies = effectCopies(*this, f.effect);
    press("PararAutomatizacao");
    EXPECT_EQ(s().integerr, f.integerrAfter);
    EXPECT_EQ(soundPlays(f.sound), plays + 1);
    EXPECT_EQ(effectCopies(*this, f.effect), copies + 1);
  }
}

TEST_F(ShipActions, DiscardedNegativesAreRepairedByTheNextFrame) {
  loadShip();
  s().rawResources = {0.5f, 0, 0, 0, 0, 0, 3};
  press("DescartarRecursos");
  // Read before a frame runs, to show that the press itself leaves the amount negative. The step
  // then raises it to 0 and works out the cargo again, which is 0 because the seventh material's 3
  // does not count.
  EXPECT_EQ(s().rawResources[Carbono], -0.5f);
  step();
  EXPECT_EQ(s().rawResources, (std::vector<float>{0, 0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(s().resourcesQuant[Carga], 0.0f);
}

}  // namespace
}  // namespace gs::test
