// desktop_save_file_test.cpp: the save file moving through the real window
// under Xvfb: Export on the settings' save file card puts the save, taps and
// all, in the downloads folder; another game started with --import on that
// file holds it byte for byte, its own colony kept as the backup; a file dropped
// onto the window is imported, and a damaged one is refused and changes nothing;
// a save the game cannot read at its start is kept aside and its card hands it out.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>

#include "frontend/desktop_window.h"
#include "state/colony_state.h"
#include "state/logbook_exchange.h"
#include "support/write_bytes.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

class DesktopSaveFile : public DesktopWindowTest {
 protected:
  void SetUp() override {
    DesktopWindowTest::SetUp();
    if (IsSkipped()) return;
    home = dir + "/home";
    fs::create_directories(home + "/Downloads");
  }
  // The game's environment: a home of the test's own, whose downloads folder is ~/Downloads.
  std::string environment() const { return "HOME=" + home + " XDG_CONFIG_HOME=" + home + "/.config"; }
  void writeSave(const std::string& path, const ColonyState& colony) const {
    writeBytes(path, writeSaveStream(capturePlayerData(colony)));
  }
  // Another colony than a new game's: elsewhere, in Portuguese, with science gathered.
  static ColonyState otherColony() {
    ColonyState c;
    c.ship.indexDoSistema = 1;
    c.ship.nomeDoSistema = "Mintaka";
    c.ship.rawResources[6] = 55;
    c.ship.language = "Portuguese";
    c.ship.localInt = 0;
    return c;
  }
  // The record of a save file, if it reads.
  std::optional<PlayerData> recordOf(const std::string& path) const {
    PlayerData record;
    std::string reason;
    if (!readSaveStream(bytesOf(path), record, reason)) return std::nullopt;
    return record;
  }
  std::string home;
};

TEST_F(DesktopSaveFile, AnExportLoadsInAnotherGameByteForByte) {
  // Two energy taps after the interior view's save: the export saves them first.
  ASSERT_EQ(play(click("InteriorViewButton") + click("ObterEnergiaButton") + click("ObterEnergiaButton") +
                     click("PauseButton") + click("OpenSettingsButton") + click("SaveFileButton") +
                     click("ExportButton") + " sleep 0.3 close",
                 "", "", environment()),
            0)
      << out;
  // The copy of the save, and the logbook beside it.
  std::vector<fs::path> exported;
  for (const auto& e : fs::directory_iterator(home + "/Downloads"))
    if (e.path().extension() == ".dat") exported.push_back(e.path());
  ASSERT_EQ(exported.size(), 1u) << out;
  EXPECT_TRUE(fs::exists(logbookBeside(exported[0].string()))) << out;
  EXPECT_EQ(exported[0].filename().string().rfind("generation-ship-", 0), 0u) << exported[0];
  PlayerData record;
  std::string reason;
  ASSERT_TRUE(readSaveStream(bytesOf(exported[0]), record, reason)) << reason;
  EXPECT_GE(record.resourcesQuantSave[1], 72.0f);

  // Another computer's game, with a colony of its own.
  const std::vector<std::uint8_t> file = bytesOf(exported[0]);
  fs::remove_all(dir + "/data");
  fs::create_directories(dir + "/data");
  writeSave(dir + "/data/playerInfo.dat", otherColony());
  ASSERT_EQ(play("", "", "--frames 20 --import " + exported[0].string(), environment()), 0) << out;
  EXPECT_EQ(bytesOf(dir + "/data/playerInfo.dat"), file);
  // The backup is that game's colony as it was playing (saved first, as leaving would).
  const std::optional<PlayerData> backup = recordOf(dir + "/data/playerInfo.dat.bak");
  ASSERT_TRUE(backup) << out;
  EXPECT_EQ(backup->nomeDoSistemaSave, "Mintaka");
  EXPECT_EQ(backup->rawResourcesSave[6], 55.0f);
}

TEST_F(DesktopSaveFile, AFileDroppedOntoTheWindowIsImported) {
  writeSave(dir + "/data/playerInfo.dat", ColonyState{});
  writeSave(dir + "/other.dat", otherColony());
  ASSERT_EQ(play(" drop " + dir + "/other.dat sleep 0.3 close"), 0) << out;
  const std::optional<PlayerData> saved = save();
  ASSERT_TRUE(saved) << out;
  EXPECT_EQ(saved->nomeDoSistemaSave, "Mintaka");
  EXPECT_EQ(saved->rawResourcesSave[6], 55.0f);
  EXPECT_EQ(saved->linguagemSave, "Portuguese");
  const std::optional<PlayerData> backup = recordOf(dir + "/data/playerInfo.dat.bak");
  ASSERT_TRUE(backup) << out;
  EXPECT_EQ(backup->nomeDoSistemaSave, "Rigel");
  EXPECT_EQ(backup->linguagemSave, "English");
}

TEST_F(DesktopSaveFile, ADamagedFileDroppedOntoTheWindowChangesNothing) {
  writeSave(dir + "/data/playerInfo.dat", ColonyState{});
  const std::vector<std::uint8_t> good = writeSaveStream(capturePlayerData(otherColony()));
  writeBytes(dir + "/damaged.dat", std::span(good).first(500));
  ASSERT_EQ(play(" drop " + dir + "/damaged.dat sleep 0.3 close"), 0) << out;
  EXPECT_NE(out.find("cannot import " + dir + "/damaged.dat"), std::string::npos) << out;
  const std::optional<PlayerData> saved = save();
  ASSERT_TRUE(saved) << out;
  EXPECT_EQ(saved->nomeDoSistemaSave, "Rigel");
  EXPECT_EQ(saved->linguagemSave, "English");
  EXPECT_FALSE(fs::exists(dir + "/data/playerInfo.dat.bak"));
}

TEST_F(DesktopSaveFile, ASaveRefusedAtTheStartIsKeptAndItsCardHandsItOut) {
  const std::vector<std::uint8_t> good = writeSaveStream(capturePlayerData(otherColony()));
  const std::vector<std::uint8_t> cut(good.begin(), good.begin() + 1000);
  writeBytes(dir + "/data/playerInfo.dat", cut);
  // The card's Export is there to click only while the card shows.
  ASSERT_EQ(play(click("ExportSetAsideButton") + " sleep 0.3 close", "", "", environment()), 0) << out;
  std::vector<fs::path> kept, copies;
  for (const auto& e : fs::directory_iterator(dir + "/data"))
    if (e.path().filename().string().rfind("playerInfo.dat.unreadable-", 0) == 0) kept.push_back(e.path());
  for (const auto& e : fs::directory_iterator(home + "/Downloads")) copies.push_back(e.path());
  ASSERT_EQ(kept.size(), 1u) << out;
  EXPECT_EQ(bytesOf(kept[0]), cut);
  ASSERT_EQ(copies.size(), 1u) << out;
  EXPECT_EQ(copies[0].filename(), kept[0].filename());
  EXPECT_EQ(bytesOf(copies[0]), cut);
  EXPECT_NE(out.find("it is kept as " + kept[0].string()), std::string::npos) << out;
  // The new colony was saved on leaving, beside it.
  const std::optional<PlayerData> saved = save();
  ASSERT_TRUE(saved) << out;
  EXPECT_EQ(saved->nomeDoSistemaSave, "Rigel");
}

}  // namespace
}  // namespace gs::test
