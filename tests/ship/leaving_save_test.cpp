// leaving_save_test.cpp: leaving saves on the ship scene right after any tap,
// but never on a surface, nor while a scene change waits (journey, landing,
// unrest cleared, colony loss, a reload), nor before a scene has played, and
// it says which of these held.
#include <gtest/gtest.h>

#include "state/game_manager.h"

#include "ship/ship_test_support.h"

namespace gs::test {
namespace {

using SaveOnLeaving = ShipSceneTest;

TEST_F(SaveOnLeaving, ATapFollowedAtOnceByLeavingIsSaved) {
  // Each of these leaves a feedback effect or a sound waiting behind it; none may stop the save.
  for (const char* tap : {"ObterEnergia", "ObterCarbono", "UsarConsumivel", "Locale", "SystemMap"}) {
    SCOPED_TRACE(tap);
    resetColonyToNewGame();
    loadShip();
    step();
    forgetSave();
    press(tap);
    step();  // the next frame, in which its feedback effect schedules its own removal
    const float energy = s().resourcesQuant[1], carbon = s().rawResources[0];
    const std::string language = s().language;
    ASSERT_EQ(saveAsLeaving(*world_), LeavingSave::Saved);
    const std::optional<PlayerData> saved = savedFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->resourcesQuantSave[1], energy);
    EXPECT_EQ(saved->rawResourcesSave[0], carbon);
    EXPECT_EQ(saved->linguagemSave, language);
  }
}

TEST_F(SaveOnLeaving, FeedbackEffectsStillWaitingDoNotBlockIt) {
  loadShip();
  step();
  press("ObterEnergia");
  step();
  ASSERT_GT(world_->pendingInvokes(), 0u);  // the effect's removal 1.5 s later
  EXPECT_FALSE(world_->sceneChangePending());
  EXPECT_EQ(saveAsLeaving(*world_), LeavingSave::Saved);
}

TEST_F(SaveOnLeaving, NotWhileAnOperationThatChangesTheSceneWaits) {
  // The ship's delayed operations that end in a scene load; each stands for its cause.
  for (const char* op : {"Star", "Body", "ResetarCena", "TodosMorrem"}) {
    SCOPED_TRACE(op);
    resetColonyToNewGame();
    loadShip();
    step();
    forgetSave();
    world_->invoke(ship(), op, 2.0f);
    EXPECT_TRUE(world_->sceneChangePending());
    EXPECT_EQ(saveAsLeaving(*world_), LeavingSave::SceneChanging);
    EXPECT_FALSE(savedFile());
  }
}

TEST_F(SaveOnLeaving, NotDuringAPaidJourney) {
  loadShip();
  step();
  s().rawResources = {180, 0, 0, 0, 0, 0, 0};
  s().resourcesQuant = {180, 150, 140, 120};
  press("SelecionarEstrela", 0);
  press("GoToStarSystem");
  forgetSave();
  EXPECT_EQ(saveAsLeaving(*world_), LeavingSave::SceneChanging);
  run(6.2f);  // the journey's own save and reload
  ASSERT_TRUE(savedFile());
  EXPECT_EQ(saveAsLeaving(*world_), LeavingSave::Saved);
}

TEST_F(SaveOnLeaving, NotWhileASceneLoadWaits) {
  loadShip();
  world_->requestSceneReload();
  EXPECT_EQ(saveAsLeaving(*world_), LeavingSave::SceneChanging);
}

TEST_F(SaveOnLeaving, NotBeforeTheFirstSceneHasLoaded) {
  // A stop that comes while the game still loads: nothing played is newer than the file.
  EXPECT_EQ(saveAsLeaving(*world_), LeavingSave::NotStarted);
  EXPECT_FALSE(savedFile());
}

TEST_F(SaveOnLeaving, NotOnASurface) {
  useShippedScenes();
  s().bodySelection = 1;
  world_->loadSceneNow("Rigel");
  step();
  forgetSave();
  EXPECT_EQ(saveAsLeaving(*world_), LeavingSave::Expedition);
  EXPECT_FALSE(savedFile());
}

}  // namespace
}  // namespace gs::test
