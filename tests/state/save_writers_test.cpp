// save_writers_test.cpp: game processes saving into one data directory at
// once: two, and both killed with SIGKILL at random moments; five, each
// saving without pause. The file on disk must always be a whole save of one of
// them that the game loads, and no save of a running writer may fail because
// the others are saving too.
//
// GS_SAVE_KILL_ROUNDS sets the number of kill rounds (20 by default), GS_SAVE_WRITER_SAVES the
// saves of each of the five (60 by default); `./dev fuzz` runs 200 and 3,000.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/directory_lock.h"
#include "platform/file_io.h"
#include "game_classes.h"
#include "platform/world.h"
#include "save_test_support.h"
#include "state/game_manager.h"
#include "support/fresh_dir.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

constexpr int kMostWriters = 5;

// The state that `writer` (1 to kMostWriters) holds at its `n`th save. Writers 1 and 2
// differ in the length of both strings, so a save torn between them would show in its
// size; the kill count and the enemy count carry the writer and the save number.
ColonyState writerState(int writer, int n) {
  constexpr const char* kSystems[] = {"Rigel", "Mintaka", "Alnilam", "Alnitak", "Rigel"};
  ColonyState s = changedColony();
  s.ship.nomeDoSistema = kSystems[writer - 1];
  s.ship.language = writer % 2 == 1 ? "English" : "Portuguese";
  s.npc.inimigosMortos = writer;
  s.spawner.maximo = n;
  return s;
}

// True when `record` is exactly a state that one of the writers saved.
bool isAWritersSave(const PlayerData& record) {
  const int writer = record.inimigosMortosSave;
  return writer >= 1 && writer <= kMostWriters && record.maximoSave >= 0 &&
         record == capturePlayerData(writerState(writer, record.maximoSave));
}

// A count from the environment, or `otherwise`.
int countFromEnvironment(const char* name, int otherwise) {
  const char* env = std::getenv(name);
  return env ? std::atoi(env) : otherwise;
}

class TwoWritersTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = freshTestDirectory(); }

  std::string savePath() const { return dir_ + "/playerInfo.dat"; }
  std::string errFile(int writer) const { return dir_ + "/../" + std::to_string(writer) + "-" + name() + ".err"; }
  static std::string name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  // A game process that saves `saves` times (or until it is killed) through its save
  // manager, its standard error going to errFile(writer).
  pid_t startWriter(int writer, int saves) const {
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int fd = ::open(errFile(writer).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) ::dup2(fd, STDERR_FILENO);
    resetColonyToNewGame();
    World world({&gameClasses(), std::string(GS_TEST_DATA_DIR) + "/game_scenes", {}, dir_, 1});
    world.loadSceneNow("SaveRoom");
    // An orphaned writer stops by itself: when the test is gone, or (saving until killed) after a while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(saves < 0 ? 30 : 3600);
    for (int n = 0; (saves < 0 || n < saves) && ::getppid() == parent && std::chrono::steady_clock::now() < deadline;
         ++n) {
      colony() = writerState(writer, n);
      GameManager::gm->Save();
    }
    std::fflush(stderr);
    ::_exit(0);
  }

  // Lines on the writer's standard error that report a failed save.
  std::size_t failedSaves(int writer) const {
    std::ifstream in(errFile(writer));
    std::size_t count = 0;
    for (std::string line; std::getline(in, line);)
      if (line.find("cannot save") != std::string::npos) ++count;
    return count;
  }

  // The save file as the game reads it at a start.
  ::testing::AssertionResult theGameLoadsAWritersSave(PlayerData& record) const {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!readWholeFile(savePath(), kMaxSaveFileBytes, bytes, reason) || !readSaveStream(bytes, record, reason))
      return ::testing::AssertionFailure() << "the game refuses the save (" << bytes.size() << " bytes): " << reason;
    if (!isAWritersSave(record)) return ::testing::AssertionFailure() << "the save is no writer's state";
    return ::testing::AssertionSuccess();
  }

  // Names in the data directory other than the save file and the save lock's queue.
  std::vector<std::string> otherNames() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename() != "playerInfo.dat" && e.path().filename() != kSaveQueueFile)
        names.push_back(e.path().filename().string());
    return names;
  }

  static void waitFor(pid_t pid) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  }

  std::string dir_;
};

TEST_F(TwoWritersTest, EverySaveOfBothGoesThroughWhole) {
  constexpr int kSaves = 150;
  const pid_t a = startWriter(1, kSaves);
  const pid_t b = startWriter(2, kSaves);
  waitFor(a);
  waitFor(b);
  EXPECT_EQ(failedSaves(1), 0u);
  EXPECT_EQ(failedSaves(2), 0u);
  PlayerData last;
  ASSERT_TRUE(theGameLoadsAWritersSave(last));
  EXPECT_EQ(last.maximoSave, kSaves - 1);
  EXPECT_EQ(otherNames(), std::vector<std::string>{});
}

TEST_F(TwoWritersTest, FiveWritersSavingWithoutPauseLoseNoSave) {
  // Each save waits in turn behind the others; none may wait so long that it gives up.
  const int saves = countFromEnvironment("GS_SAVE_WRITER_SAVES", 60);
  const auto start = std::chrono::steady_clock::now();
  std::vector<pid_t> writers;
  for (int w = 1; w <= kMostWriters; ++w) writers.push_back(startWriter(w, saves));
  for (pid_t pid : writers) waitFor(pid);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::size_t failed = 0;
  for (int w = 1; w <= kMostWriters; ++w) failed += failedSaves(w);
  std::printf("%d writers x %d saves in %.1f s: %zu failed\n", kMostWriters, saves, seconds, failed);
  EXPECT_EQ(failed, 0u);
  PlayerData last;
  ASSERT_TRUE(theGameLoadsAWritersSave(last));
  EXPECT_EQ(last.maximoSave, saves - 1);
  EXPECT_EQ(otherNames(), std::vector<std::string>{});
}

TEST_F(TwoWritersTest, KilledAtRandomMomentsTheyLeaveAWholeSaveOfOne) {
  const int rounds = countFromEnvironment("GS_SAVE_KILL_ROUNDS", 20);
  waitFor(startWriter(1, 1));
  std::mt19937 random(16);
  std::uniform_int_distribution<int> delayMs(0, 60);
  int changed = 0, leftovers = 0, failures = 0;
  PlayerData before;
  ASSERT_TRUE(theGameLoadsAWritersSave(before));
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t writers[2] = {startWriter(1, -1), startWriter(2, -1)};
    const int first = static_cast<int>(random() % 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ::kill(writers[first], SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ::kill(writers[1 - first], SIGKILL);
    waitFor(writers[0]);
    waitFor(writers[1]);
    failures += static_cast<int>(failedSaves(1) + failedSaves(2));
    PlayerData after;
    ASSERT_TRUE(theGameLoadsAWritersSave(after));
    changed += after == before ? 0 : 1;
    leftovers += static_cast<int>(otherNames().size());
    before = after;
  }
  EXPECT_EQ(failures, 0);
  std::printf("%d kill rounds: the save changed in %d, temporary files left behind in all: %d\n", rounds, changed,
              leftovers);
  // The next save clears whatever the killed writers left behind.
  waitFor(startWriter(1, 1));
  EXPECT_EQ(otherNames(), std::vector<std::string>{});
}

}  // namespace
}  // namespace gs::test
