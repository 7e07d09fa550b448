// game_manager_test.cpp: the save manager in a world: registration, duplicates,
// Save and Load through the data directory, and failures that lose nothing.
#include "state/game_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "platform/file_io.h"
#include "platform/world.h"
#include "save_test_support.h"
#include "support/write_bytes.h"
#include "state/colony_state.h"
#include "state/player_data.h"
#include "state/state_classes.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

// Notes the colony's counter at its one-time steps, to show the load came first.
class LoadOrderProbe : public Behaviour {
 public:
  // -1 marks a step that has not run, which keeps it apart from the counters the tests set.
  float counterAtCreate = -1.0f;
  float counterAtStart = -1.0f;
  static void describe(ClassBuilder<LoadOrderProbe>&) {}
  void onCreate() override { counterAtCreate = colony().ship.counter; }
  void onStart() override { counterAtStart = colony().ship.counter; }
};

// The save manager and the probe, without the rest of the game.
const ClassRegistry& managerClasses() {
  // Worlds are given a pointer to this registry, so it is a static that outlives them, filled once
  // on first use.
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    registerStateClasses(r);
    r.add<LoadOrderProbe>("LoadOrderProbe");
    return r;
  }();
  return registry;
}

// The probe is listed first so that scene order cannot explain the load coming first.
constexpr const char* kManagerScene = R"({"objects": [
  {"name": "LoadOrderProbe", "behaviours": [{"class": "LoadOrderProbe"}]},
  {"name": "Saver", "behaviours": [{"class": "GameManager"}]}
]})";
// Has the probe but no save manager, so a manager found after loading it must have come from an
// earlier scene.
constexpr const char* kEmptyScene = R"({"objects": [{"name": "LoadOrderProbe", "behaviours": [{"class": "LoadOrderProbe"}]}]})";

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The colony is global and would otherwise carry one test's changes into the next.
    resetColonyToNewGame();
    // The process id and the test name keep runs side by side out of each other's directories.
    root_ = fs::temp_directory_path() / ("gs_game_manager_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "scenes");
    fs::create_directories(root_ / "data");
    std::ofstream(root_ / "scenes" / "Manager.json") << kManagerScene;
    std::ofstream(root_ / "scenes" / "Empty.json") << kEmptyScene;
  }
  void TearDown() override {
    // The world goes before its directory is deleted and before the colony is reset.
    world_.reset();
    fs::remove_all(root_);
    resetColonyToNewGame();
  }

  // A new world (a program start) opening `scene`; the old world goes first.
  World& start(const char* scene = "Manager") {
    // Needed before make_unique, which would otherwise build the new world while the old manager
    // is still registered. The colony is not reset here, so a test must do so itself to see what a
    // load brings back.
    world_.reset();
    world_ = std::make_unique<World>(
        WorldDesc{&managerClasses(), (root_ / "scenes").string(), {}, (root_ / "data").string(), 7});
    world_->loadSceneNow(scene);
    return *world_;
  }

  std::string savePath() const { return (root_ / "data" / "playerInfo.dat").string(); }

  Bytes saveFile() const {
    // Binary mode keeps the bytes as stored. A file that cannot be opened yields an empty result.
    std::ifstream in(savePath(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  void writeSaveFile(const Bytes& bytes) const {
    writeBytes(savePath(), bytes);
  }

  // Save managers on live objects of the world.
  int managerCount() const {
    // A duplicate waiting for removal still counts, which the test of duplicates relies on.
    int n = 0;
    for (ObjectId id : world_->objects())
      if (world_->get(id)->behaviour<GameManager>()) ++n;
    return n;
  }

  LoadOrderProbe& probe() const { return *world_->findByName("LoadOrderProbe")->behaviour<LoadOrderProbe>(); }

  fs::path root_;
  std::unique_ptr<World> world_;
};

TEST_F(GameManagerTest, FirstManagerRegistersAndSkipsLoadWithoutAFile) {
  World& world = start();
  ASSERT_NE(GameManager::gm, nullptr);
  EXPECT_EQ(&GameManager::gm->self(), world.findByName("Saver"));
  EXPECT_EQ(GameManager::gm->filePath, savePath());
  EXPECT_FALSE(fs::exists(savePath()));
  // With no file to load, the colony must still equal a new game.
  EXPECT_EQ(capturePlayerData(colony()), newGameRecord());
}

TEST_F(GameManagerTest, SaveOfANewGameWritesTheHandWrittenFixture) {
  start();
  GameManager::gm->Save();
  EXPECT_EQ(saveFile(), loadHexFixture("new_game_save.hex"));
  // Saving again must give the same bytes: the file is replaced, not appended to, and nothing in
  // it varies between saves.
  GameManager::gm->Save();
  EXPECT_EQ(saveFile(), loadHexFixture("new_game_save.hex"));
}

TEST_F(GameManagerTest, ARestartLoadsEverySavedFieldBeforeAnyOtherStep) {
  colony() = changedColony();
  colony().ship.HowMuchRawResourcesMetal.push_back(99);  // stored length differs from the new game
  // This field and the health are set away from their new-game values, so the checks below can
  // tell that neither reaches the file.
  colony().ship.bodySelection = 3;
  colony().player.health = 5.0f;
  // No file exists yet, so this start loads nothing and the changed colony is still there to save.
  start();
  GameManager::gm->Save();
  const PlayerData saved = capturePlayerData(colony());

  // Wipes the state in memory, so the values checked after the second start can only come from the
  // file.
  resetColonyToNewGame();
  start();
  EXPECT_EQ(capturePlayerData(colony()), saved);
  EXPECT_EQ(colony().ship.bodySelection, 0);  // not saved
  EXPECT_EQ(colony().player.health, 0.0f);    // not saved
  // The probe stands first in the scene yet already saw 20, so the load ran before its first step.
  EXPECT_EQ(probe().counterAtCreate, 20.0f);
  EXPECT_EQ(probe().counterAtStart, 20.0f);
}

TEST_F(GameManagerTest, TheFirstManagerSurvivesLoadsAndADuplicateLoadsThenGoes) {
  World& world = start();
  GameManager* first = GameManager::gm;
  colony().ship.counter = 20.0f;
  first->Save();
  // Memory now differs from the file, so a return to 20 shows that the duplicate loaded it.
  colony().ship.counter = 1.0f;

  world.requestSceneLoad("Manager");
  world.step(1 / 60.f);
  // The duplicate has read the file over the state and is still there until the frame ends.
  EXPECT_EQ(colony().ship.counter, 20.0f);
  EXPECT_EQ(probe().counterAtCreate, 20.0f);
  EXPECT_EQ(managerCount(), 2);
  EXPECT_EQ(GameManager::gm, first);

  // The duplicate is gone by the end of this frame, and the registration still names the first
  // manager.
  world.step(1 / 60.f);
  EXPECT_EQ(managerCount(), 1);
  EXPECT_EQ(GameManager::gm, first);

  world.requestSceneLoad("Empty");
  world.step(1 / 60.f);
  world.step(1 / 60.f);
  EXPECT_EQ(GameManager::gm, first);
  EXPECT_EQ(world.findBehaviour<GameManager>(), first);
}

TEST_F(GameManagerTest, RegistrationIsClearedWhenTheManagerGoes) {
  start();
  ASSERT_NE(GameManager::gm, nullptr);
  world_.reset();
  // The static pointer would otherwise dangle into the destroyed world.
  EXPECT_EQ(GameManager::gm, nullptr);
  start("Empty");
  EXPECT_EQ(GameManager::gm, nullptr);
}

TEST_F(GameManagerTest, ADamagedFileChangesNothingAndIsReportedOnOneLine) {
  const Bytes good = newGameStream();
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reason;
  };
  // Each case pairs a file with words its report must contain. The replacement class name has ten
  // letters like the original, so the stream keeps its size and only the name is wrong. The last
  // case is a single byte over the limit.
  const Case cases[] = {
      {"empty file", {}, "cut short"},
      {"cut in half", Bytes(good.begin(), good.begin() + 700), "cut short"},
      {"root of another class", [&] {
         Bytes b = good;
         replaceUnique(b, ascii("PlayerData"), ascii("EnemyStats"));
         return b;
       }(), "not a PlayerData"},
      {"far too large", Bytes(kMaxSaveFileBytes + 1, 0), "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetColonyToNewGame();
    // Starting from a changed colony also catches a failed load that falls back to new-game
    // values.
    colony() = changedColony();
    const PlayerData before = capturePlayerData(colony());
    // Written before start(), since the load happens while the scene is opened.
    writeSaveFile(c.bytes);
    ::testing::internal::CaptureStderr();
    start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(capturePlayerData(colony()), before);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(savePath()), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
}

TEST_F(GameManagerTest, ASaveFailingHalfwayKeepsThePreviousFileAndGoesOn) {
  start();
  GameManager::gm->Save();
  const Bytes previous = saveFile();

  // Fails with a full disk once half the new stream is written.
  class HalfDisk : public FileOps {
   public:
    std::size_t budget = 0;
    ssize_t write(int fd, const void* data, std::size_t size) override {
      // Reports failure as the system call does on a full disk: -1 with errno set.
      if (budget == 0) {
        errno = ENOSPC;
        return -1;
      }
      // A write may be cut to the budget that is left, so the caller gets a short count first and
      // meets the error on its next call.
      const std::size_t n = std::min(size, budget);
      budget -= n;
      return FileOps::write(fd, data, n);
    }
  } halfDisk;
  // Only the counter changes between the two saves, so half the old size also falls in the middle
  // of the new stream.
  halfDisk.budget = previous.size() / 2;

  colony().ship.counter = 20.0f;
  ::testing::internal::CaptureStderr();
  {
    // The faulty disk applies within this block alone, which lets the save at the end succeed.
    ScopedFileOps faulty(halfDisk);
    GameManager::gm->Save();
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(saveFile(), previous);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find(savePath()), std::string::npos) << err;

  // The next save that works replaces the file as usual.
  GameManager::gm->Save();
  PlayerData back;
  std::string reason;
  ASSERT_TRUE(readSaveStream(saveFile(), back, reason)) << reason;
  // The counter set before the failed save was kept in memory and now reaches the file.
  EXPECT_EQ(back.counterSave, 20.0f);
}

}  // namespace
}  // namespace gs::test
