// travel_test.cpp: choosing a star and a body, the paid journey with its
// reload 6 s later, and the landing with its scene load 2 s later.
#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipTravel = ShipSceneTest;

// Character i stands for list entry i, so one string comparison checks the hidden objects as well
// as the shown one.
std::string flagsOf(const ShipSceneTest& t, const std::vector<ObjectRef>& list) {
  std::string out;
  for (ObjectRef r : list) out += t.shown(r) ? '1' : '0';
  return out;
}

// Stocks for a journey: the cargo total as Carbono alone, and the three ship resources.
void stocks(ShipState& s, float cargo, float energy, float consumables, float population) {
  // Science data sits in the last slot and does not count as cargo. Its 9 is there so that the
  // journey test can see it come through payment unchanged.
  s.rawResources = {cargo, 0, 0, 0, 0, 0, 9};
  s.resourcesQuant = {cargo, energy, consumables, population};
}

TEST_F(ShipTravel, StarMarkersNeverShowTheShipsOwnSystem) {
  loadShip();
  s().indexDoSistema = 1;
  struct Case {
    int click;
    int marker;  // the one marker shown, or -1
  };
  // The ship is in system 1. Clicking 1 must clear the marker left by the click on 2, and 9
  // matches no marker. Both are still recorded as the chosen index and both still play the sound.
  for (const Case c : {Case{2, 2}, Case{1, -1}, Case{0, 0}, Case{9, -1}}) {
    press("SelecionarEstrela", c.click);
    std::string markers(ship().estrela.size(), '0');
    if (c.marker >= 0) markers[static_cast<std::size_t>(c.marker)] = '1';
    EXPECT_EQ(flagsOf(*this, ship().estrela), markers) << c.click;
    EXPECT_EQ(ship().indexProOutro, c.click);
  }
  EXPECT_EQ(soundPlays(3), 4);
}

TEST_F(ShipTravel, BodyHighlightsOfTheCurrentSystem) {
  loadShip();
  s().indexDoSistema = 3;
  press("SelecionarCorpoCeleste", 3);
  EXPECT_EQ(s().bodySelection, 3);
  EXPECT_EQ(flagsOf(*this, ship().bodyHighlights[3]), "0001");
  EXPECT_EQ(flagsOf(*this, ship().bodyHighlights[0]), "1000");  // other systems untouched
  // Under system 7 the selection is stored and the sound plays, but the highlights of system 3
  // keep the body chosen earlier.
  s().indexDoSistema = 7;
  press("SelecionarCorpoCeleste", 1);
  EXPECT_EQ(s().bodySelection, 1);
  EXPECT_EQ(flagsOf(*this, ship().bodyHighlights[3]), "0001");
  EXPECT_EQ(soundPlays(3), 2);
}

// The four "left" amounts and the system name matter for paid rows alone. A refused row is
// compared with a copy of the state taken before the press, so its zeros are never read.
struct JourneyCase {
  const char* name;
  int star;  // -1: no star chosen since the scene loaded
  float cargo, energy, consumables, population;
  bool paid;
  float rawLeft, energyLeft, consumablesLeft, populationLeft;
  const char* system;
};

// The first row holds Rigel's exact needs, and each "short" row takes 0.01 from one of them. Rigel
// charges 30 from each of six materials, 180 together, which equals the cargo it requires, but
// half of the other needs: 75 of 150, 70 of 140 and 60 of 120.
const JourneyCase kJourneys[] = {
    {"exact needs of Rigel", 0, 180, 150, 140, 120, true, 150, 75, 70, 60, "Rigel"},
    {"no star chosen targets Rigel", -1, 180, 150, 140, 120, true, 150, 75, 70, 60, "Rigel"},
    {"cargo short of Rigel", 0, 179.99f, 150, 140, 120, false, 0, 0, 0, 0, ""},
    {"energy short of Rigel", 0, 180, 149.99f, 140, 120, false, 0, 0, 0, 0, ""},
    {"consumables short of Rigel", 0, 180, 150, 139.99f, 120, false, 0, 0, 0, 0, ""},
    {"population short of Rigel", 0, 180, 150, 140, 119.99f, false, 0, 0, 0, 0, ""},
    {"Mintaka is the dearest", 1, 500, 500, 500, 500, true, 425, 265, 255, 260, "Mintaka"},
    {"Alnilam", 2, 210, 190, 210, 200, true, 177, 95, 105, 100, "Alnilam"},
    {"Alnitak", 3, 320, 300, 320, 310, true, 267, 150, 160, 155, "Alnitak"},
    {"no star past the table", static_cast<int>(starSystems().size()), 999, 999, 999, 999, false, 0, 0, 0, 0, ""},
};

TEST_F(ShipTravel, JourneysPayExactlyOrAreRefusedSilently) {
  for (const JourneyCase& c : kJourneys) {
    SCOPED_TRACE(c.name);
    resetColonyToNewGame();
    loadShip();
    // Starting at index 2 makes a move to Rigel at 0 visible and lets a refusal be checked by the
    // index staying 2. The Alnilam row therefore targets the index the ship already has, and is
    // still paid.
    s().indexDoSistema = s().maisUmIndex = 2;
    if (c.star >= 0) press("SelecionarEstrela", c.star);
    stocks(s(), c.cargo, c.energy, c.consumables, c.population);
    const ShipState before = s();
    // Counted after the star was chosen, because that press plays a sound of its own; the journey
    // press must add none, paid or refused.
    const std::vector<int> sounds = allSoundPlays();
    press("GoToStarSystem");
    EXPECT_EQ(allSoundPlays(), sounds);
    if (!c.paid) {
      EXPECT_EQ(s().indexDoSistema, 2);
      EXPECT_EQ(s().rawResources, before.rawResources);
      EXPECT_EQ(s().resourcesQuant, before.resourcesQuant);
      EXPECT_EQ(s().nomeDoSistema, before.nomeDoSistema);
      // No pending call means that a refusal has not scheduled a reload.
      EXPECT_EQ(world_->pendingInvokes(), 0u);
      continue;
    }
    const float rawPrice = c.cargo - c.rawLeft;
    // The need is judged on the cargo total, but the charge falls on each material alike. With
    // Carbono alone in the hold, Rigel leaves 180 - 30 = 150 of it and -30 in the other five.
    EXPECT_EQ(s().rawResources, (std::vector<float>{c.rawLeft, -rawPrice, -rawPrice, -rawPrice, -rawPrice, -rawPrice, 9}));
    // Payment leaves the cargo total as it was, 180 for Rigel, although the materials have
    // changed.
    EXPECT_EQ(s().resourcesQuant, (std::vector<float>{c.cargo, c.energyLeft, c.consumablesLeft, c.populationLeft}));
    EXPECT_EQ(s().maisUmIndex, s().indexDoSistema);
    EXPECT_EQ(s().nomeDoSistema, c.system);
    EXPECT_TRUE(shown(ship().objects[0]));
    EXPECT_FALSE(shown(ship().objects[18]));
    EXPECT_TRUE(shown(ship().objects[20]));
    EXPECT_FALSE(shown(ship().objects[24]));
    EXPECT_FALSE(shown(ship().upgradeSetActiveOnOff[0]));
    // The next frame repairs the negatives and so recomputes the cargo.
    step();
    // Once the five negatives are back at 0, the sum is the remaining Carbono: 150 for Rigel.
    EXPECT_EQ(s().resourcesQuant[Carga], c.rawLeft);
  }
}

TEST_F(ShipTravel, ThePaidJourneySavesAndReloadsInTheNewSystemSixSecondsLater) {
  loadShip();
  s().rawResources = {100, 100, 100, 100, 100, 100, 0};
  s().resourcesQuant = {600, 300, 400, 400};
  s().maxResourcesQuant = {1000, 500, 500, 500};  // no unrest before or after
  press("SelecionarEstrela", 3);
  press("GoToStarSystem");
  // A second tap while the journey is pending pays nothing more.
  press("GoToStarSystem");
  // Alnitak charges 53 per material, so 100 becomes 47; a second payment would have left -6.
  EXPECT_EQ(s().rawResources[0], 47.0f);
  EXPECT_EQ(s().resourcesQuant[Energia], 150.0f);
  // The reload goes to a scene of the same name, so a changed controller id is what proves it
  // happened.
  const ObjectId controller = ship().self().id();
  EXPECT_EQ(world_->pendingInvokes(), 1u);
  // The two runs end just before and just after the 6 s mark, at 5.95 s and 6.05 s, which pins
  // both the delay and the absence of an earlier save.
  run(5.95f);
  EXPECT_FALSE(savedFile());
  EXPECT_EQ(ship().self().id(), controller);
  run(0.1f);
  ASSERT_TRUE(savedFile());
  EXPECT_EQ(savedFile()->indexDoSistemaSave, 3);
  EXPECT_EQ(savedFile()->maisUmIndexSave, 3);
  EXPECT_EQ(savedFile()->nomeDoSistemaSave, "Alnitak");
  // Dropping the save lets the last check notice a second arrival, which would write a new one.
  forgetSave();
  EXPECT_NE(ship().self().id(), controller);
  EXPECT_EQ(world_->currentScene(), "GenerationShip");
  // The new scene shows the new system's background alone.
  step();
  // The lookup asks whether the object still exists, not whether it is shown: the first frame
  // keeps the background at the system's index, and the one at 0 is gone.
  EXPECT_TRUE(world_->get(ship().BG[3]));
  EXPECT_FALSE(world_->get(ship().BG[0]));
  run(10.0f);
  EXPECT_FALSE(savedFile());  // the journey arrived once
}

TEST_F(ShipTravel, StarShowsTheArrivalScreenBeforeTheLoad) {
  loadShip();
  press("Star");
  EXPECT_TRUE(shown(ship().objects[21]));
  EXPECT_TRUE(savedFile());
  // No frame has run since the press, so the load is still waiting and the old scene's screen can
  // be inspected.
  EXPECT_TRUE(world_->sceneLoadPending());
}

// A colony in conflict lands as any other: its riot is calmed only by enemies killed on a surface.
TEST_F(ShipTravel, LandingSavesAndLoadsTheSystemSceneTwoSecondsLater) {
  struct Case {
    const char* system;
    bool conflict;
  };
  for (const Case c : {Case{"Rigel", false}, Case{"Alnitak", false}, Case{"Rigel", true}}) {
    SCOPED_TRACE(testing::Message() << c.system << (c.conflict ? " in conflict" : ""));
    resetColonyToNewGame();
    loadShip();
    s().nomeDoSistema = c.system;
    s().populationIsInConflict = c.conflict;
    s().bodySelection = 1;
    press("GoToPlanet");
    press("GoToPlanet");  // a double tap schedules one landing
    EXPECT_EQ(world_->pendingInvokes(), 1u);
    EXPECT_TRUE(shown(ship().objects[15]));
    EXPECT_FALSE(shown(ship().objects[0]));
    EXPECT_FALSE(shown(ship().objects[13]));
    run(1.95f);
    EXPECT_FALSE(savedFile());
    EXPECT_EQ(world_->currentScene(), "GenerationShip");
    run(0.1f);
    EXPECT_TRUE(savedFile());
    EXPECT_EQ(world_->currentScene(), c.system);
    EXPECT_TRUE(world_->findByName(std::string(c.system) + "Surface"));
  }
}

// Without a body of the system chosen (a new game, a restart, a number past its bodies) the body's
// scene would charge the landing and keep no body: the landing is refused and nothing happens.
TEST_F(ShipTravel, ALandingWithNoBodyChosenIsRefusedAndChargesNothing) {
  useShippedScenes();
  for (int chosen : {0, -1, 4, 99}) {
    SCOPED_TRACE(chosen);
    resetColonyToNewGame();
    loadShip();
    step(1);
    press("SystemMap");
    s().bodySelection = chosen;
    const ShipState before = s();
    const std::string objects = flagsOf(*this, ship().objects);
    const int refusals = soundPlays(5);
    press("GoToPlanet");
    EXPECT_EQ(soundPlays(5), refusals + 1);
    EXPECT_EQ(world_->pendingInvokes(), 0u);
    EXPECT_EQ(flagsOf(*this, ship().objects), objects);
    const GameObject* notice = world_->findByName("DecorLandNotice");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_EQ(world_->labelText(*notice), "Choose a body first: tap one on the map");
    run(3.0f);
    EXPECT_EQ(world_->currentScene(), "GenerationShip");
    EXPECT_EQ(s().resourcesQuant[Energia], before.resourcesQuant[Energia]);
    EXPECT_EQ(s().rawResources, before.rawResources);
  }
}

TEST_F(ShipTravel, BodyShowsTheLoadingScreenBeforeTheLoad) {
  loadShip();
  press("Body");
  EXPECT_TRUE(shown(ship().objects[16]));
  EXPECT_TRUE(world_->sceneLoadPending());
}

TEST_F(ShipTravel, ALandingOnANameThatIsNoSystemStaysOnTheShip) {
  // The name comes from the save file; neither the landing button nor "Body" opens anything else.
  for (const char* operation : {"GoToPlanet", "Body"}) {
    // "GenerationShip" is a real scene, so a check that merely asked whether a scene of that name
    // exists would let it through.
    for (const char* name : {"GenerationShip", "", "Betelgeuse"}) {
      SCOPED_TRACE(testing::Message() << operation << " " << name);
      resetColonyToNewGame();
      loadShip();
      s().nomeDoSistema = name;
      const std::string before = flagsOf(*this, ship().objects);
      testing::internal::CaptureStderr();
      press(operation);
      const std::string err = testing::internal::GetCapturedStderr();
      // One newline means one message for the press, with no repeat from a deeper call.
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      EXPECT_NE(err.find("is not a star system"), std::string::npos) << err;
      EXPECT_EQ(flagsOf(*this, ship().objects), before);
      EXPECT_FALSE(world_->sceneLoadPending());
      EXPECT_EQ(world_->pendingInvokes(), 0u);
      const ObjectId controller = ship().self().id();
      step();
      // A frame is run first, so that a load requested by the press would have taken effect and
      // changed the id.
      EXPECT_EQ(ship().self().id(), controller);
    }
  }
}

}  // namespace
}  // namespace gs::test
