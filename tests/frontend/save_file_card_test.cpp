// save_file_card_test.cpp: the settings' save file card on the shipped
// scenes, played through taps: it says where the colony is kept; Export saves
// first and puts a copy in the downloads folder (the desktop's way), or only
// copies the last save where leaving would not save (a surface); Import says
// how the desktop takes a file; an import made while the card is open loads
// the ship from the new save and says so, keeping the colony as it was being
// played as the backup, and a refused one changes nothing and says why. A save
// refused at the start is shown on its own card, which hands it out.
#include <gtest/gtest.h>

#include <algorithm>

#include <cerrno>
#include <filesystem>

#include "frontend/desktop_save_carrier.h"
#include "frontend/session_fixture.h"
#include "platform/file_io.h"
#include "platform/save_file_panel.h"
#include "state/game_manager.h"
#include "state/logbook_exchange.h"
#include "state/save_exchange.h"
#include "state/save_stream.h"
#include "support/refused_create.h"
#include "support/scoped_env.h"
#include "support/write_bytes.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

class SaveFileCard : public SessionControls {
 protected:
  void SetUp() override {
    SessionControls::SetUp();
    home = dataDir_ + "/home";
    fs::create_directories(home + "/Downloads");
    homeVar = std::make_unique<ScopedEnv>("HOME", home);
    configVar = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", std::nullopt);
    carrier = std::make_unique<DesktopSaveCarrier>(*world_);
    world_->session().setSaveCarrier(carrier.get());
  }
  void TearDown() override {
    homeVar.reset();
    configVar.reset();
    SessionControls::TearDown();
  }
  // The ship, a save (the interior view) and two energy taps that are in no file yet; the energy after them.
  float tapsAfterASave() {
    startShip();
    press("VisaoInterior");
    tap("ObterEnergiaButton");
    tap("ObterEnergiaButton");
    return s().resourcesQuant[1];
  }
  // The ship at a program start that finds the save file there (its line goes unseen).
  void startWithTheSaveThere() {
    ::testing::internal::CaptureStderr();
    world_->loadSceneNow("GenerationShip");
    step();
    ::testing::internal::GetCapturedStderr();
  }
  // The card as the player reaches it: pause, settings, save file.
  void openCard() {
    tap("PauseButton");
    tap("OpenSettingsButton");
    tap("SaveFileButton");
    ASSERT_TRUE(shownByName("SaveFileCard"));
  }
  // The one outcome the card shows, or "" for none.
  std::string newsShown() const {
    std::string shown;
    for (ObjectRef ref : world_->findBehaviour<SaveFilePanel>()->news)
      if (world_->get(ref)->activeSelf()) shown += world_->get(ref)->name;
    return shown;
  }
  std::string detail() const { return text(LabelRef{object("TransferDetail").id()}); }
  std::vector<std::uint8_t> bytesOf(const std::string& path) const {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    EXPECT_TRUE(readWholeFile(path, kMaxSaveFileBytes, bytes, reason)) << path << ": " << reason;
    return bytes;
  }
  std::string saveFile() const { return dataDir_ + "/playerInfo.dat"; }
  std::vector<std::string> downloads() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(home + "/Downloads")) names.push_back(e.path().string());
    return names;
  }

  std::string home;
  std::unique_ptr<ScopedEnv> homeVar, configVar;
  std::unique_ptr<DesktopSaveCarrier> carrier;
};

TEST_F(SaveFileCard, OpensFromTheSettingsAndSaysWhereTheColonyIsKept) {
  startShip();
  openCard();
  EXPECT_TRUE(shownByName("KeepingOnThisComputer"));
  for (const char* other : {"KeepingNowhere", "KeepingNotAskedYet", "KeepingKept", "KeepingMayBeCleared"})
    EXPECT_FALSE(shownByName(other)) << other;
  EXPECT_EQ(text(LabelRef{object("KeepingWhere").id()}), dataDir_);
  EXPECT_EQ(newsShown(), "");
  // Escape closes the card first, then the settings under it, then the pause.
  key("Escape");
  EXPECT_FALSE(shownByName("SaveFileCard"));
  EXPECT_TRUE(shownByName("SettingsCard"));
  key("Escape");
  key("Escape");
  EXPECT_FALSE(paused());
}

TEST_F(SaveFileCard, ExportSavesFirstAndPutsTheCopyInTheDownloadsFolder) {
  const float energy = tapsAfterASave();
  openCard();
  tap("ExportButton");
  EXPECT_EQ(newsShown(), "TransferCopied");
  // The copy, and the logbook beside it.
  const std::vector<std::string> copies = downloads();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(std::find(copies.begin(), copies.end(), detail()), copies.end());
  EXPECT_NE(std::find(copies.begin(), copies.end(), logbookBeside(detail())), copies.end());
  EXPECT_EQ(fs::path(detail()).filename().string().rfind("generation-ship-", 0), 0u) << detail();
  EXPECT_EQ(bytesOf(detail()), bytesOf(saveFile()));
  ASSERT_TRUE(savedFile());
  EXPECT_EQ(savedFile()->resourcesQuantSave[1], energy);
  // Opened again, the card starts without the old news.
  tap("CloseSaveFileButton");
  tap("SaveFileButton");
  EXPECT_EQ(newsShown(), "");
}

TEST_F(SaveFileCard, OnASurfaceExportCopiesTheLandingsSaveWithoutSavingAgain) {
  landOnRigel();
  const std::vector<std::uint8_t> landing = bytesOf(saveFile());
  s().rawResources[0] += 5;  // a gain of the expedition, saved only by the return
  openCard();
  tap("ExportButton");
  EXPECT_EQ(newsShown(), "TransferCopied");
  EXPECT_EQ(bytesOf(saveFile()), landing);
  EXPECT_EQ(bytesOf(detail()), landing);
}

TEST_F(SaveFileCard, AnExportWhoseSaveFailsSaysSoAndCopiesNothing) {
  startShip();
  press("VisaoInterior");
  openCard();
  RefusedCreate full(ENOSPC);
  ::testing::internal::CaptureStderr();
  {
    ScopedFileOps failing(full);
    tap("ExportButton");
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(newsShown(), "TransferExportFailed");
  EXPECT_NE(detail().find("could not save first"), std::string::npos) << detail();
  EXPECT_TRUE(downloads().empty());
}

TEST_F(SaveFileCard, ImportOnTheDesktopSaysToDropTheFileOntoTheWindow) {
  startShip();
  openCard();
  tap("ImportButton");
  EXPECT_EQ(newsShown(), "TransferDropToImport");
}

TEST_F(SaveFileCard, WithoutAWayToMoveFilesTheButtonsSaySo) {
  world_->session().setSaveCarrier(nullptr);
  startShip();
  openCard();
  tap("ExportButton");
  EXPECT_EQ(newsShown(), "TransferExportFailed");
  tap("ImportButton");
  EXPECT_EQ(newsShown(), "TransferImportNotKept");
}

TEST_F(SaveFileCard, AnImportLoadsTheShipFromTheNewSaveAndSaysSo) {
  // Another colony's save, exported elsewhere: far along, in Portuguese.
  startShip();
  s().resourcesQuant[1] = 42;
  s().rawResources[6] = 77;
  s().language = "Portuguese";
  s().localInt = 0;
  press("VisaoInterior");
  const std::string other = dataDir_ + "/other.dat";
  fs::copy_file(saveFile(), other);
  // This game's colony, saved.
  resetColonyToNewGame();
  startShip();
  press("VisaoInterior");
  const std::vector<std::uint8_t> before = bytesOf(saveFile());
  openCard();
  ASSERT_TRUE(paused());
  const ObjectId oldCard = object("SaveFileCard").id();

  const TransferOutcome o = importSave(*world_, other);
  EXPECT_EQ(o.news, TransferNews::ImportedWithBackup);
  EXPECT_EQ(bytesOf(saveFile()), bytesOf(other));
  EXPECT_EQ(bytesOf(saveFile() + ".bak"), before);
  // A new ship scene, playing the imported colony, with the card telling it over the ship.
  EXPECT_NE(object("SaveFileCard").id(), oldCard);
  EXPECT_EQ(s().rawResources[6], 77);
  EXPECT_EQ(s().language, "Portuguese");
  EXPECT_FALSE(paused());
  EXPECT_FALSE(shownByName("PauseCard"));
  EXPECT_TRUE(shownByName("SaveFileCard"));
  EXPECT_EQ(newsShown(), "TransferImportedWithBackup");
  EXPECT_EQ(detail(), "playerInfo.dat.bak");
  step();
  EXPECT_TRUE(shownByName("SavedMark"));
  EXPECT_EQ(world_->currentLanguage(), "Portuguese");
}

TEST_F(SaveFileCard, AnImportKeepsTheColonyAsItWasBeingPlayedAsTheBackup) {
  const float energy = tapsAfterASave();
  const std::string other = dataDir_ + "/other.dat";
  writeBytes(other, writeSaveStream(capturePlayerData(ColonyState{})));
  ASSERT_EQ(importSave(*world_, other).news, TransferNews::ImportedWithBackup);
  PlayerData backup;
  std::string reason;
  ASSERT_TRUE(readSaveStream(bytesOf(saveFile() + ".bak"), backup, reason)) << reason;
  EXPECT_EQ(backup.resourcesQuantSave[1], energy) << "the taps since the last save are in the backup";
}

TEST_F(SaveFileCard, ARefusedSaveAtTheStartIsShownKeptAndHandedOut) {
  const std::vector<std::uint8_t> whole = writeSaveStream(capturePlayerData(ColonyState{}));
  const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + 500);
  writeBytes(saveFile(), cut);
  startWithTheSaveThere();
  ASSERT_TRUE(shownByName("SaveSetAsideCard"));
  const std::optional<SetAsideSave>& kept = world_->session().setAsideSave();
  ASSERT_TRUE(kept);
  EXPECT_EQ(text(LabelRef{object("SetAsideName").id()}), kept->name);
  EXPECT_EQ(text(LabelRef{object("SetAsideReason").id()}), kept->reason);
  EXPECT_NE(kept->reason.find("cut short"), std::string::npos) << kept->reason;
  // Export it: a copy in the downloads folder, told on the save file card.
  tap("ExportSetAsideButton");
  EXPECT_FALSE(shownByName("SaveSetAsideCard"));
  EXPECT_EQ(newsShown(), "TransferCopied");
  ASSERT_EQ(downloads().size(), 1u);
  EXPECT_EQ(detail(), home + "/Downloads/" + kept->name);
  EXPECT_EQ(bytesOf(detail()), cut);
  EXPECT_EQ(bytesOf(kept->path), cut);
  // A colony played on is saved beside it, and the card does not come back.
  tap("CloseSaveFileButton");
  press("VisaoInterior");
  step();
  EXPECT_TRUE(savedFile());
  EXPECT_EQ(bytesOf(kept->path), cut);
  EXPECT_FALSE(shownByName("SaveSetAsideCard"));
}

TEST_F(SaveFileCard, TheCardOfARefusedSaveGoesWithOk) {
  writeBytes(saveFile(), std::vector<std::uint8_t>(10, 0x00));
  startWithTheSaveThere();
  ASSERT_TRUE(shownByName("SaveSetAsideCard"));
  key("Enter");
  EXPECT_FALSE(shownByName("SaveSetAsideCard"));
  EXPECT_TRUE(downloads().empty());
}

TEST_F(SaveFileCard, ARefusedImportChangesNothingAndSaysWhy) {
  startShip();
  press("VisaoInterior");
  tap("ObterEnergiaButton");
  const float energy = s().resourcesQuant[1];
  const std::vector<std::uint8_t> before = bytesOf(saveFile());
  openCard();
  const ObjectId card = object("SaveFileCard").id();
  const std::string damaged = dataDir_ + "/damaged.dat";
  writeBytes(damaged, std::span(before).first(600));

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(importSave(*world_, damaged).news, TransferNews::ImportDamaged);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot import " + damaged), std::string::npos) << err;
  EXPECT_EQ(object("SaveFileCard").id(), card) << "the scene went on";
  EXPECT_TRUE(paused());
  EXPECT_EQ(s().resourcesQuant[1], energy);
  EXPECT_EQ(bytesOf(saveFile()), before);
  EXPECT_FALSE(fs::exists(saveFile() + ".bak"));
  EXPECT_EQ(newsShown(), "TransferImportDamaged");
  EXPECT_FALSE(detail().empty());
}

}  // namespace
}  // namespace gs::test
