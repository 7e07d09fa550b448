// save_faults_test.cpp: the save manager against a hostile file system: a full
// disk, a read-only data directory, the save file replaced by a directory and
// the file removed between the exists check and the open. In every case the
// game goes on, the previous save survives and one line on stderr says why.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/directory_lock.h"
#include "platform/file_io.h"
#include "platform/world.h"
#include "save_test_support.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "state/player_data.h"
#include "support/refused_create.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManagerScene = R"({"objects": [{"name": "Saver", "behaviours": [{"class": "GameManager"}]}]})";

// A disk that fills up at one of the steps of a save.
class FullDisk : public FileOps {
 public:
  bool atWrite = true;  // else the flush reports it, as with delayed allocation
  ssize_t write(int fd, const void* data, std::size_t size) override {
    if (!atWrite) return FileOps::write(fd, data, size);
    errno = ENOSPC;
    return -1;
  }
  int fsync(int fd) override {
    if (atWrite) return FileOps::fsync(fd);
    errno = ENOSPC;
    return -1;
  }
};

class SaveFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetColonyToNewGame();
    root_ = fs::temp_directory_path() / ("gs_save_faults_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "scenes");
    fs::create_directories(root_ / "data");
    std::ofstream(root_ / "scenes" / "Manager.json") << kManagerScene;
  }
  void TearDown() override {
    world_.reset();
    fs::permissions(root_ / "data", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
    resetColonyToNewGame();
  }

  // Starts the game with the manager's scene; returns what the start wrote on stderr.
  std::string start() {
    ::testing::internal::CaptureStderr();
    world_ = std::make_unique<World>(
        WorldDesc{&saveManagerClasses(), (root_ / "scenes").string(), {}, (root_ / "data").string(), 3});
    world_->loadSceneNow("Manager");
    return ::testing::internal::GetCapturedStderr();
  }

  // Runs the manager's operation through the world, as a button would; returns its stderr.
  std::string callManager(const char* operation) {
    EXPECT_NE(GameManager::gm, nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(world_->call(*GameManager::gm, operation));
    return ::testing::internal::GetCapturedStderr();
  }

  // A second of play: the world keeps stepping and the manager stays registered.
  void expectTheGameGoesOn() {
    for (int i = 0; i < 60; ++i) world_->step(1 / 60.f);
    ASSERT_NE(GameManager::gm, nullptr);
    EXPECT_EQ(&GameManager::gm->self(), world_->findByName("Saver"));
  }

  std::string savePath() const { return (root_ / "data" / "playerInfo.dat").string(); }

  Bytes saveFile() const {
    std::ifstream in(savePath(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  // Saves the changed colony and returns its bytes, the save that must survive.
  Bytes writePreviousSave() {
    colony() = changedColony();
    EXPECT_EQ(callManager("Save"), "");
    return saveFile();
  }

  // Exactly one line, naming the file and the cause.
  void expectOneLine(const std::string& err, const std::string& cause) const {
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(savePath()), std::string::npos) << err;
    EXPECT_NE(err.find(cause), std::string::npos) << err;
  }

  // What the player is told of the last save: its problem in words, none for a good one.
  void expectPlayerTold(SaveProblem problem) const {
    const std::optional<SaveOutcome> news = world_->session().takeSaveNews();
    ASSERT_TRUE(news) << "the player was told nothing";
    EXPECT_EQ(news->problem, problem) << news->detail;
  }

  // The temporary file of a failed save is gone: the save file (and the save lock's queue) is all there is.
  void expectNoTemporaryFile() const {
    for (const auto& e : fs::directory_iterator(root_ / "data"))
      if (e.path().filename() != kSaveQueueFile) {
        EXPECT_EQ(e.path().filename(), "playerInfo.dat");
      }
  }

  fs::path root_;
  std::unique_ptr<World> world_;
};

TEST_F(SaveFaultTest, AFullDiskKeepsThePreviousSave) {
  struct Case {
    const char* name;
    bool atWrite;
  };
  for (const Case& c : {Case{"write", true}, Case{"flush", false}}) {
    SCOPED_TRACE(c.name);
    start();
    const Bytes previous = writePreviousSave();
    colony().ship.counter = 99.0f;
    FullDisk disk;
    disk.atWrite = c.atWrite;
    std::string err;
    {
      ScopedFileOps full(disk);
      err = callManager("Save");
    }
    expectOneLine(err, "No space left on device");
    expectPlayerTold(SaveProblem::Full);
    EXPECT_EQ(saveFile(), previous);
    expectNoTemporaryFile();
    expectTheGameGoesOn();
    EXPECT_EQ(colony().ship.counter, 99.0f);
    // With room again the next save goes through.
    EXPECT_EQ(callManager("Save"), "");
    expectPlayerTold(SaveProblem::None);
    PlayerData back;
    std::string reason;
    ASSERT_TRUE(readSaveStream(saveFile(), back, reason)) << reason;
    EXPECT_EQ(back.counterSave, 99.0f);
  }
}

TEST_F(SaveFaultTest, AReadOnlyDataDirectoryKeepsThePreviousSave) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "running as root, where a read-only directory does not stop writes; "
                    "TemporaryFileThatCannotBeCreated covers the same refused create through the file system hook";
  start();
  const Bytes previous = writePreviousSave();
  fs::permissions(root_ / "data", fs::perms::owner_read | fs::perms::owner_exec);
  colony().ship.counter = 99.0f;
  const std::string err = callManager("Save");
  expectOneLine(err, "Permission denied");
  expectPlayerTold(SaveProblem::Denied);
  EXPECT_EQ(saveFile(), previous);
  expectNoTemporaryFile();
  expectTheGameGoesOn();
  // Loading from a read-only directory still works.
  EXPECT_EQ(callManager("Load"), "");
  EXPECT_EQ(colony().ship.counter, changedColony().ship.counter);
}

TEST_F(SaveFaultTest, TemporaryFileThatCannotBeCreated) {
  start();
  const Bytes previous = writePreviousSave();
  RefusedCreate refused;
  std::string err;
  {
    ScopedFileOps noCreate(refused);
    err = callManager("Save");
  }
  expectOneLine(err, "cannot create");
  expectOneLine(err, "Permission denied");
  expectPlayerTold(SaveProblem::Denied);
  EXPECT_EQ(saveFile(), previous);
  expectTheGameGoesOn();
}

TEST_F(SaveFaultTest, ADirectoryAtTheOldTemporaryNameNoLongerStopsSaves) {
  start();
  writePreviousSave();
  fs::create_directory(savePath() + ".tmp");
  colony().ship.counter = 99.0f;
  EXPECT_EQ(callManager("Save"), "");
  EXPECT_TRUE(fs::is_directory(savePath() + ".tmp"));
  PlayerData back;
  std::string reason;
  ASSERT_TRUE(readSaveStream(saveFile(), back, reason)) << reason;
  EXPECT_EQ(back.counterSave, 99.0f);
}

TEST_F(SaveFaultTest, AStateThatLoadWouldRefuseIsNotWritten) {
  const struct {
    const char* name;
    void (*spoil)(ColonyState&);
    const char* cause;
  } cases[] = {
      {"an infinite amount", [](ColonyState& c) { c.ship.resourcesQuant[Energia] = INFINITY; },
       "could not be loaded again: an amount that is not a finite number"},
      {"a NaN", [](ColonyState& c) { c.player.suitTemperature[1] = NAN; }, "not a finite number"},
      {"a language too long for a save", [](ColonyState& c) { c.ship.language.assign(kMaxSaveFileBytes, 'x'); },
       "larger than the 1048576 bytes that a load reads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    const Bytes previous = writePreviousSave();
    c.spoil(colony());
    expectOneLine(callManager("Save"), c.cause);
    EXPECT_EQ(saveFile(), previous);
    expectNoTemporaryFile();
    expectTheGameGoesOn();
  }
}

TEST_F(SaveFaultTest, WithoutADataDirectoryNothingIsReadOrWritten) {
  ::testing::internal::CaptureStderr();
  world_ = std::make_unique<World>(WorldDesc{&saveManagerClasses(), (root_ / "scenes").string(), {}, "", 3});
  world_->loadSceneNow("Manager");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(GameManager::gm->filePath, "");
  EXPECT_EQ(callManager("Save"), "generation-ship: cannot save: the game has no data directory\n");
  expectTheGameGoesOn();
}

TEST_F(SaveFaultTest, ASaveFileReplacedByADirectoryIsLeftAlone) {
  fs::create_directory(savePath());
  std::ofstream(fs::path(savePath()) / "keep.txt") << "player files";
  colony() = changedColony();
  const PlayerData before = capturePlayerData(colony());

  // The load at the start refuses it and changes nothing.
  expectOneLine(start(), "not a regular file");
  EXPECT_EQ(capturePlayerData(colony()), before);

  // A save cannot put a file over it; the directory and what is in it stay.
  expectOneLine(callManager("Save"), "cannot replace");
  EXPECT_TRUE(fs::is_directory(savePath()));
  EXPECT_TRUE(fs::exists(fs::path(savePath()) / "keep.txt"));
  expectNoTemporaryFile();
  expectTheGameGoesOn();
  EXPECT_EQ(capturePlayerData(colony()), before);
}

TEST_F(SaveFaultTest, AFileRemovedBetweenTheExistsCheckAndTheOpen) {
  // The manager found the file at its creation; it goes before the next open.
  start();
  const Bytes previous = writePreviousSave();
  EXPECT_EQ(start(), "");
  const PlayerData loaded = capturePlayerData(colony());
  fs::remove(savePath());

  expectOneLine(callManager("Load"), "No such file or directory");
  EXPECT_EQ(capturePlayerData(colony()), loaded);
  expectTheGameGoesOn();
  // The next save writes the file afresh.
  EXPECT_EQ(callManager("Save"), "");
  EXPECT_EQ(saveFile(), previous);
}

}  // namespace
}  // namespace gs::test
