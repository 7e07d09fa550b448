// old_saves_test.cpp: saves written before the game gained an upgrade load in
// the grown game. Their price arrays are shorter: every stored price is kept,
// the missing ones take their new-game values, and the game plays on. The
// other arrays have fixed slots, and a shorter one is still refused
// (save_stream_reject_test.cpp).
#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "save_test_support.h"
#include "ship/ship_test_support.h"
#include "ship/upgrade_catalog.h"
#include "state/colony_fields.h"
#include "state/game_manager.h"
#include "state/save_stream.h"

namespace gs::test {
namespace {

using S = ShipState;
using IntArray = std::vector<int> PlayerData::*;

// The save record's price arrays, from the field table.
std::vector<IntArray> priceArrays() {
  std::vector<IntArray> arrays;
  for (const ColonyField& row : colonyFields())
    if (row.grownByCatalogue) arrays.push_back(std::get<IntArray>(row.record));
  return arrays;
}

// What a load must make of a stored price array: its entries, then the new game's past them.
std::vector<int> completed(const std::vector<int>& stored, const std::vector<int>& newGame) {
  std::vector<int> out = stored;
  for (std::size_t i = stored.size(); i < newGame.size(); ++i) out.push_back(newGame[i]);
  return out;
}

PlayerData readOrFail(const Bytes& bytes) {
  PlayerData record;
  std::string reason;
  EXPECT_TRUE(readSaveStream(bytes, record, reason)) << reason;
  return record;
}

TEST(OldSaves, EachShortPriceArrayKeepsItsPricesAndTakesTheRestFromTheNewGame) {
  const PlayerData newGame = capturePlayerData(ColonyState{});
  ASSERT_FALSE(priceArrays().empty());
  for (const IntArray array : priceArrays()) {
    const std::size_t slots = (newGame.*array).size();
    for (const std::size_t kept : {slots - 1, std::size_t{0}}) {
      SCOPED_TRACE(testing::Message() << "array of " << slots << " slots stored with " << kept);
      PlayerData old = newGame;
      old.*array = std::vector<int>(kept, 999);  // prices risen by purchases
      const PlayerData record = readOrFail(writeSaveStream(old));
      ColonyState loaded;
      applyPlayerData(record, loaded);
      EXPECT_EQ(capturePlayerData(loaded).*array, completed(old.*array, newGame.*array));
    }
  }
}

TEST(OldSaves, APriceArrayLongerThanTheNewGamesKeepsEveryEntry) {
  PlayerData old = capturePlayerData(ColonyState{});
  old.HowMuchRawResourcesMetalSave.push_back(70);  // a later game's upgrade
  ColonyState loaded;
  applyPlayerData(readOrFail(writeSaveStream(old)), loaded);
  EXPECT_EQ(loaded.ship.HowMuchRawResourcesMetal, old.HowMuchRawResourcesMetalSave);
}

// The game of the eleven upgrades the fixture was saved by, grown by a twelfth
// the game does not have (a test double): three price parts past the end of
// three price arrays, and their new-game prices.
struct GrownGame {
  UpgradeRow twelfth;
  ColonyState newGame;
};

GrownGame grownGame() {
  GrownGame g;
  std::vector<int>& metal = g.newGame.ship.HowMuchRawResourcesMetal;
  std::vector<int>& science = g.newGame.ship.HowMuchDadosCientificos;
  std::vector<int>& energy = g.newGame.ship.HowMuchResourcesEnergia;
  const auto next = [](const std::vector<int>& a) { return static_cast<int>(a.size()); };
  g.twelfth = {"ReinforceTheHold",
               {CostPart{Stock::Raw, Metal, &S::HowMuchRawResourcesMetal, next(metal), 5},
                CostPart{Stock::Raw, DadosCientificos, &S::HowMuchDadosCientificos, next(science), 40},
                CostPart{Stock::Ship, Energia, &S::HowMuchResourcesEnergia, next(energy), 3}},
               3,
               EffectKind::Capacity,
               Carga,
               25,
               -1,
               nullptr,
               0.0f};
  metal.push_back(60);
  science.push_back(250);
  energy.push_back(50);
  return g;
}

using OldSaveInAGrownGame = ShipSceneTest;

TEST_F(OldSaveInAGrownGame, TheElevenUpgradeSaveLoadsAndPlaysOn) {
  const GrownGame grown = grownGame();
  const PlayerData stored = readOrFail(loadHexFixture("eleven_upgrades_save.hex"));
  applyPlayerData(stored, colony(), grown.newGame);

  // Every price array: the fixture's prices (those its purchases raised among them), then the grown game's.
  const PlayerData loaded = capturePlayerData(colony());
  const PlayerData fresh = capturePlayerData(grown.newGame);
  for (const IntArray array : priceArrays()) EXPECT_EQ(loaded.*array, completed(stored.*array, fresh.*array));
  EXPECT_EQ(s().HowMuchRawResourcesMetal[0], 27);  // a cargo capacity bought: 25 + 2
  EXPECT_EQ(s().HowMuchDadosCientificos[3], 200);  // a radiation protection bought: 150 + 50
  EXPECT_EQ(costOf(colony(), grown.twelfth.parts[0]), 60);

  // Plays on: the ship's frames, an upgrade of the eleven and the twelfth bought, then saved.
  loadShip();
  step(5);
  s().rawResources = {1000, 1000, 1000, 1000, 1000, 1000, 1000};
  s().resourcesQuant[Energia] = 100.0f;
  press("AumentarCapacidadeCarga");
  EXPECT_EQ(s().HowMuchRawResourcesMetal[0], 29);
  s().resourcesQuant[Energia] = 100.0f;
  const int capacity = s().maxResourcesQuant[Carga];
  ASSERT_TRUE(buyUpgrade(grown.twelfth, colony()));
  EXPECT_EQ(s().maxResourcesQuant[Carga], capacity + 25);
  for (int i = 0; i < grown.twelfth.partCount; ++i) {
    const CostPart& part = grown.twelfth.parts[i];
    EXPECT_EQ(costOf(colony(), part), (grown.newGame.ship.*part.table)[part.entry] + part.step);
  }
  step(5);
  press("VisaoInterior");  // saves

  // The save holds the grown game's arrays whole and loads back to the same colony.
  const std::optional<PlayerData> saved = savedFile();
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, capturePlayerData(colony()));
  ColonyState again;
  applyPlayerData(*saved, again, grown.newGame);
  EXPECT_EQ(capturePlayerData(again), *saved);
}

// Through the save manager, as at a program start: a save written before the
// catalogue's last upgrade existed (its price entries, the last of their
// arrays, cut away) buys that upgrade at its new-game prices.
TEST_F(OldSaveInAGrownGame, ASaveFromBeforeTheLastUpgradeBuysItAtItsNewGamePrices) {
  ColonyState old;
  applyPlayerData(readOrFail(loadHexFixture("eleven_upgrades_save.hex")), old);
  const UpgradeRow& last = upgradeCatalog().back();
  for (int i = 0; i < last.partCount; ++i) {
    std::vector<int>& prices = old.ship.*last.parts[i].table;
    ASSERT_EQ(last.parts[i].entry + 1, std::ssize(prices)) << "the last upgrade's prices end their arrays";
    prices.pop_back();
  }
  std::string reason;
  ASSERT_TRUE(writeFileAtomically(saveFileIn(dataDir_), writeSaveStream(capturePlayerData(old)), reason)) << reason;
  const ColonyState newGame;
  world_->loadSceneNow("GenerationShip");
  step();

  for (int i = 0; i < last.partCount; ++i) {
    const CostPart& part = last.parts[i];
    EXPECT_EQ(costOf(colony(), part), (newGame.ship.*part.table)[part.entry]);
    stockOf(colony(), part) = 1000.0f;
  }
  EXPECT_EQ(s().HowMuchRawResourcesMetal[0], 27);  // the stored prices stay
  const int bought = soundPlays(kSoundUpgradeBought);
  press(last.operation);
  EXPECT_EQ(soundPlays(kSoundUpgradeBought), bought + 1);
}

}  // namespace
}  // namespace gs::test
