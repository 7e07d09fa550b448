// leaving_save_test.cpp: leaving saves on the ship scene only, and never in the middle of a journey.
#include "frontend/leaving_save.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game_classes.h"
#include "platform/world.h"
#include "state/colony_state.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

// Each test gets a new-game colony, an emptied directory named after the test and a world that
// writes there. A test then checks two things: what saveOnLeaving returns, and whether
// playerInfo.dat is on disk.
class LeavingSave : public ::testing::Test {
 protected:
  void SetUp() override {
    // The colony is not part of the world, so a new World alone would not undo what an earlier
    // test left in it.
    resetColonyToNewGame();
    dir = ::testing::TempDir() + "/leaving_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A playerInfo.dat left by an earlier run would make saved() true and fail the tests that
    // expect no save.
    fs::remove_all(dir);
    fs::create_directories(dir);
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.scenesDir = GS_TEST_DATA_DIR "/frontend/leaving";
    desc.dataDirectory = dir;
    world = std::make_unique<World>(desc);
  }
  bool saved() const { return fs::exists(dir + "/playerInfo.dat"); }

  std::string dir;
  std::unique_ptr<World> world;
};

TEST_F(LeavingSave, SavesOnTheShip) {
  world->loadSceneNow("GenerationShip");
  EXPECT_TRUE(saveOnLeaving(*world));
  EXPECT_TRUE(saved());
}

TEST_F(LeavingSave, NotOnASurface) {
  world->loadSceneNow("Rigel");
  EXPECT_FALSE(saveOnLeaving(*world));
  EXPECT_FALSE(saved());
}

TEST_F(LeavingSave, NotWhileAJourneyOrLandingWaits) {
  world->loadSceneNow("GenerationShip");
  Behaviour& manager = *world->findByName("Game Manager")->behaviours().at(0);
  // No frame runs afterwards, so the 6 seconds never pass and the call is still pending when
  // saveOnLeaving is asked.
  world->invoke(manager, "Load", 6.0f);  // stands in for the journey's delayed "Star"
  EXPECT_FALSE(saveOnLeaving(*world));
  EXPECT_FALSE(saved());
}

TEST_F(LeavingSave, NotWhileASceneLoadWaits) {
  world->loadSceneNow("GenerationShip");
  // The request is only queued: the ship is still the current scene, so the waiting load is all
  // that differs from SavesOnTheShip.
  world->requestSceneLoad("Rigel");
  EXPECT_FALSE(saveOnLeaving(*world));
  EXPECT_FALSE(saved());
}

}  // namespace
}  // namespace gs::test
