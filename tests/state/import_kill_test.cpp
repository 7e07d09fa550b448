// import_kill_test.cpp: imports killed with SIGKILL at random moments. Whenever
// the import stops, the save it was replacing and the bytes it was bringing in
// must each be whole on disk under a known name: restoring the backup again and
// again (which swaps it with the save) never loses either, and importing one
// outside file after another always leaves the previous save as the save or
// its backup.
//
// GS_SAVE_KILL_ROUNDS sets the number of kill rounds of each (20 by default; `./dev fuzz` runs 200).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/file_io.h"
#include "save_test_support.h"
#include "state/game_manager.h"
#include "state/save_exchange.h"
#include "support/fresh_dir.h"
#include "support/write_bytes.h"

namespace gs::test {
namespace {

// A save told apart from the others by its kill count.
Bytes saveNumber(int n) {
  ColonyState s = changedColony();
  s.npc.inimigosMortos = n;
  return writeSaveStream(capturePlayerData(s));
}

class ImportKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = freshTestDirectory();
    save_ = dir_ + "/playerInfo.dat";
    backup_ = backupPathOf(save_);
  }

  static int rounds() {
    const char* env = std::getenv("GS_SAVE_KILL_ROUNDS");
    return env ? std::atoi(env) : 20;
  }

  // A process that runs `import` again and again until it is killed (or, orphaned, stops by itself).
  static pid_t startImporting(const std::function<void()>& import) {
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (::getppid() == parent && std::chrono::steady_clock::now() < deadline) import();
    ::_exit(0);
  }

  // The file's bytes when it reads back as a whole save; nullopt otherwise.
  static std::optional<Bytes> wholeSave(const std::string& path) {
    Bytes bytes;
    std::string reason;
    PlayerData record;
    if (!readWholeFile(path, kMaxSaveFileBytes, bytes, reason) || !readSaveStream(bytes, record, reason))
      return std::nullopt;
    return bytes;
  }

  // Kills the importer after a random moment of its work.
  void killSoon(pid_t pid) {
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs_(random_)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  }

  std::string dir_, save_, backup_;
  std::mt19937 random_{23};
  std::uniform_int_distribution<int> delayUs_{0, 60000};
};

TEST_F(ImportKillTest, RestoringTheBackupAgainAndAgainLosesNeither) {
  const Bytes colony = saveNumber(1), backup = saveNumber(2);
  writeBytes(save_, colony);
  writeBytes(backup_, backup);
  int lost = 0, swapped = 0;
  for (int round = 0; round < rounds(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    killSoon(startImporting([&] { replaceSave(backup_, save_); }));
    const std::optional<Bytes> s = wholeSave(save_), k = wholeSave(backup_);
    const bool both = s && k && ((*s == colony && *k == backup) || (*s == backup && *k == colony));
    lost += both ? 0 : 1;
    swapped += both && *s == backup ? 1 : 0;
    if (!both) {
      // Put the two back for the next round.
      writeBytes(save_, colony);
      writeBytes(backup_, backup);
    }
  }
  std::printf("%d restore rounds killed at random: %d lost a save, the save and backup were swapped in %d\n",
              rounds(), lost, swapped);
  EXPECT_EQ(lost, 0);
}

TEST_F(ImportKillTest, ImportingOneFileAfterAnotherKeepsThePreviousSave) {
  // Three outside files imported in turn: each import finds the one before as the save and
  // the one before that as the backup.
  constexpr int kFiles = 3;
  std::vector<Bytes> files;
  std::vector<std::string> paths;
  for (int i = 0; i < kFiles; ++i) {
    files.push_back(saveNumber(10 + i));
    paths.push_back(dir_ + "/outside-" + std::to_string(i) + ".dat");
    writeBytes(paths.back(), files.back());
  }
  const auto indexOf = [&](const std::optional<Bytes>& b) {
    for (int i = 0; i < kFiles; ++i)
      if (b && *b == files[i]) return i;
    return -1;
  };
  writeBytes(save_, files[kFiles - 1]);
  writeBytes(backup_, files[kFiles - 2]);
  int lost = 0;
  for (int round = 0; round < rounds(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    killSoon(startImporting([&, next = 0]() mutable {
      // The file after the save in turn.
      const int s = indexOf(wholeSave(save_));
      next = (s + 1) % kFiles;
      replaceSave(paths[next], save_);
    }));
    const int s = indexOf(wholeSave(save_)), k = indexOf(wholeSave(backup_));
    // Importing s+1 over s keeps s as the backup; until its save is renamed, s is still the save.
    const bool kept = s >= 0 && k >= 0 && (k == s || k == (s + kFiles - 1) % kFiles);
    for (int i = 0; i < kFiles; ++i) EXPECT_EQ(wholeSave(paths[i]), files[i]) << "an outside file changed";
    if (!kept) {
      ++lost;
      writeBytes(save_, files[kFiles - 1]);
      writeBytes(backup_, files[kFiles - 2]);
    }
  }
  std::printf("%d import rounds killed at random: %d lost the previous save\n", rounds(), lost);
  EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace gs::test
