// refused_save_test.cpp: a save file the game refuses at its start (cut short,
// written by a newer version, too large, one byte changed) is never replaced by
// the new colony's first save: it is renamed within the data directory, byte
// for byte, the session hears where it went and why, and the newest five of
// them stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>

#include "platform/directory_lock.h"
#include "platform/world.h"
#include "save_test_support.h"
#include "state/game_manager.h"
#include "support/fresh_dir.h"
#include "support/write_bytes.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

Bytes contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

class RefusedSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetColonyToNewGame();
    root_ = freshTestDirectory();
    fs::create_directories(root_ + "/scenes");
    fs::create_directories(root_ + "/data");
    std::ofstream(root_ + "/scenes/Manager.json")
        << R"({"objects": [{"name": "Saver", "behaviours": [{"class": "GameManager"}]}]})";
  }
  void TearDown() override {
    world_.reset();
    resetColonyToNewGame();
  }

  // A program start on the data directory; returns what it wrote on stderr.
  std::string start() {
    world_.reset();
    resetColonyToNewGame();
    ::testing::internal::CaptureStderr();
    world_ = std::make_unique<World>(WorldDesc{&saveManagerClasses(), root_ + "/scenes", {}, root_ + "/data", 3});
    world_->loadSceneNow("Manager");
    return ::testing::internal::GetCapturedStderr();
  }

  std::string savePath() const { return root_ + "/data/playerInfo.dat"; }

  // The refused saves set aside in the data directory, oldest first by name.
  std::vector<fs::path> keptAside() const {
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(root_ + "/data"))
      if (e.path().filename().string().rfind("playerInfo.dat.unreadable-", 0) == 0) kept.push_back(e.path());
    std::sort(kept.begin(), kept.end());
    return kept;
  }

  std::string root_;
  std::unique_ptr<World> world_;
};

// A refused file: how it is made from a good save, and part of the reader's reason.
struct Refused {
  const char* name;
  std::function<Bytes(const Bytes& good)> make;
  const char* reason;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class RefusedAtStart : public RefusedSaveTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedAtStart, IsKeptAsideByteForByteAndTheNextSaveLeavesIt) {
  const Bytes good = writeSaveStream(capturePlayerData(changedColony()));
  const Bytes refused = GetParam().make(good);
  writeBytes(savePath(), refused);

  const std::string err = start();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find(GetParam().reason), std::string::npos) << err;
  EXPECT_NE(err.find("it is kept as " + root_ + "/data/playerInfo.dat.unreadable-"), std::string::npos) << err;
  EXPECT_EQ(capturePlayerData(colony()), newGameRecord()) << "a new colony begins";
  EXPECT_FALSE(fs::exists(savePath()));
  const std::vector<fs::path> kept = keptAside();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(std::regex_match(kept[0].filename().string(),
                               std::regex(R"(playerInfo\.dat\.unreadable-\d{8}-\d{6})")))
      << kept[0];
  EXPECT_EQ(contents(kept[0]), refused);

  // The player is told: the name it has now, where it is and the reader's reason.
  ASSERT_TRUE(world_->session().takeSetAsideNews());
  const SetAsideSave& told = *world_->session().setAsideSave();
  EXPECT_EQ(told.name, kept[0].filename().string());
  EXPECT_EQ(told.path, kept[0].string());
  EXPECT_NE(told.reason.find(GetParam().reason), std::string::npos) << told.reason;

  // The new colony's save takes the name; the refused bytes stay as they were.
  GameManager::gm->Save();
  EXPECT_EQ(contents(savePath()), newGameStream());
  EXPECT_EQ(contents(kept[0]), refused);
  // The next start reads the new save and sets nothing else aside.
  EXPECT_EQ(start(), "");
  EXPECT_FALSE(world_->session().takeSetAsideNews());
  EXPECT_EQ(keptAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedAtStart,
    ::testing::Values(
        Refused{"CutShort", [](const Bytes& good) { return Bytes(good.begin(), good.begin() + 1000); }, "cut short"},
        Refused{"NewerVersion",
                [](const Bytes& good) {
                  Bytes b = good;
                  b[13] = 1;  // the header's minor version
                  return b;
                },
                "unsupported stream version"},
        Refused{"Oversized",
                [](const Bytes& good) {
                  Bytes b = good;
                  b.resize(kMaxSaveFileBytes + 1, 0);
                  return b;
                },
                "larger than"},
        Refused{"OneByteChanged",
                [](const Bytes& good) {
                  Bytes b = good;
                  b[0] = 0x07;  // not the header record
                  return b;
                },
                "not a save stream"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefusedSaveTest, TheNewestFiveAreKept) {
  const Bytes good = writeSaveStream(capturePlayerData(changedColony()));
  std::vector<Bytes> refused;
  for (std::size_t cut = 0; cut < kRefusedSavesKept + 2; ++cut) {
    refused.emplace_back(good.begin(), good.begin() + 100 + static_cast<std::ptrdiff_t>(cut));
    writeBytes(savePath(), refused.back());
    start();
  }
  const std::vector<fs::path> kept = keptAside();
  ASSERT_EQ(kept.size(), kRefusedSavesKept);
  std::vector<Bytes> keptBytes;
  for (const fs::path& k : kept) keptBytes.push_back(contents(k));
  for (std::size_t i = 0; i < refused.size(); ++i) {
    const bool newest = i + kRefusedSavesKept >= refused.size();
    EXPECT_EQ(std::count(keptBytes.begin(), keptBytes.end(), refused[i]), newest ? 1 : 0) << "refused file " << i;
  }
}

TEST_F(RefusedSaveTest, OtherFilesOfTheDataDirectoryStay) {
  for (const char* other : {"playerInfo.dat.unreadable-notes.txt", "playerInfo.dat.unreadable-2025", "settings.json"})
    std::ofstream(root_ + "/data/" + other) << "mine";
  for (int i = 0; i < 7; ++i) {
    writeBytes(savePath(), Bytes(10, static_cast<std::uint8_t>(i)));
    start();
  }
  for (const char* other : {"playerInfo.dat.unreadable-notes.txt", "playerInfo.dat.unreadable-2025", "settings.json"})
    EXPECT_TRUE(fs::exists(root_ + "/data/" + other)) << other;
}

}  // namespace
}  // namespace gs::test
