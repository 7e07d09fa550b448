// player_data_test.cpp: copying between the colony state and the save record.
#include <gtest/gtest.h>

#include "state/player_data.h"
#include "save_test_support.h"

namespace gs::test {
namespace {

// Expected values are written out instead of read from the colony. The nine price arrays hold 1 to
// 9, so two of them crossed in the copy would fail here.
TEST(PlayerDataCopy, CaptureTakesEveryMemberFromItsField) {
  const ColonyState changed = changedColony();
  const PlayerData d = capturePlayerData(changed);
  // The length comes from the colony's own table and only the price is fixed, so the test still
  // holds when an upgrade lengthens the arrays.
  const auto prices = [&](std::vector<int> ShipState::*table, int price) {
    return std::vector<int>((changed.ship.*table).size(), price);
  };
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(d.resourcesQuantSave, (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(d.maxResourcesQuantSave, (std::vector<int>{110, 120, 130, 140}));
  // Exact comparison is fine for these floats: the copy does no arithmetic, and halves and
  // quarters have exact binary forms.
  EXPECT_EQ(d.increasedPerSecondEnergiaSave, 0.5f);
  EXPECT_EQ(d.increasedPerSecondConsumivelSave, 0.25f);
  EXPECT_EQ(d.rawResourcesSave, (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(d.HowMuchRawResourcesCarbonoSave, prices(&ShipState::HowMuchRawResourcesCarbono, 1));
  EXPECT_EQ(d.HowMuchRawResourcesAguaSave, prices(&ShipState::HowMuchRawResourcesAgua, 2));
  EXPECT_EQ(d.HowMuchRawResourcesHidrogenioSave, prices(&ShipState::HowMuchRawResourcesHidrogenio, 3));
  EXPECT_EQ(d.HowMuchRawResourcesMetalSave, prices(&ShipState::HowMuchRawResourcesMetal, 4));
  EXPECT_EQ(d.HowMuchRawResourcesHelio3Save, prices(&ShipState::HowMuchRawResourcesHelio3, 5));
  EXPECT_EQ(d.HowMuchRawResourcesUranioSave, prices(&ShipState::HowMuchRawResourcesUranio, 6));
  EXPECT_EQ(d.HowMuchDadosCientificosSave, prices(&ShipState::HowMuchDadosCientificos, 7));
  EXPECT_EQ(d.HowMuchResourcesEnergiaSave, prices(&ShipState::HowMuchResourcesEnergia, 8));
  EXPECT_EQ(d.HowMuchResourcesConsumivelSave, prices(&ShipState::HowMuchResourcesConsumivel, 9));
  // Round brackets make three entries of 9; braces would make the two entries 3 and 9.
  EXPECT_EQ(d.cargaRandomSave, (std::vector<int>(3, 9)));
  // The two flags have opposite values, so swapping them would show.
  EXPECT_FALSE(d.populationIsHealthySave);
  EXPECT_TRUE(d.populationIsInConflictSave);
  EXPECT_EQ(d.counterSave, 20.0f);
  EXPECT_EQ(d.counterOneSave, 3.5f);
  EXPECT_EQ(d.integerrSave, 0);
  EXPECT_EQ(d.pontosDeInsatifacaoSave, (std::vector<int>{1, 0, 1, 0, 1}));
  EXPECT_EQ(d.indexDoSistemaSave, 3);
  EXPECT_EQ(d.maisUmIndexSave, 2);
  EXPECT_EQ(d.nomeDoSistemaSave, "Alnitak");
  EXPECT_EQ(d.maxHealthSave, 15.5f);
  EXPECT_EQ(d.suitRadSave, 2.0f);
  EXPECT_EQ(d.suitTemperatureSave, (std::vector<float>{1.5f, 2.5f}));
  EXPECT_EQ(d.doencaMenosMenosSave, 0.75f);
  EXPECT_EQ(d.inimigosMortosSave, 11);
  EXPECT_EQ(d.maximoSave, 4);
  EXPECT_EQ(d.localeSave, 0);
  EXPECT_EQ(d.linguagemSave, "Portuguese");
}

// Capture stands on both sides of the comparison, so a member it missed would go unnoticed here;
// the literal values in the test above cover that case.
TEST(PlayerDataCopy, ApplyRestoresEverySavedField) {
  const ColonyState changed = changedColony();
  ColonyState loaded;
  applyPlayerData(capturePlayerData(changed), loaded);
  // Capturing again compares every saved field at once.
  EXPECT_EQ(capturePlayerData(loaded), capturePlayerData(changed));
  // These two are read straight from the loaded colony, without going through capture.
  EXPECT_EQ(loaded.ship.localInt, 0);
  EXPECT_EQ(loaded.ship.language, "Portuguese");
}

// The fields are set before the record is applied, so a load that rebuilt the whole colony would
// wipe them. Health, for example, stays at 3 although the record brings a maximum of 15.5.
TEST(PlayerDataCopy, ApplyLeavesUnsavedFieldsAlone) {
  ColonyState loaded;
  loaded.ship.bodySelection = 2;
  loaded.ship.valorRandomico = 45.0f;
  loaded.player.upOrDown = -1;
  loaded.player.health = 3.0f;
  loaded.player.buttonClicked = true;
  loaded.player.eVA = true;
  loaded.collect.timer = 1.5f;
  loaded.collect.valorColetavel = 6;
  loaded.collect.dadoCValorColetavel = 7;
  applyPlayerData(capturePlayerData(changedColony()), loaded);
  EXPECT_EQ(loaded.ship.bodySelection, 2);
  EXPECT_EQ(loaded.ship.valorRandomico, 45.0f);
  EXPECT_EQ(loaded.player.upOrDown, -1);
  EXPECT_EQ(loaded.player.health, 3.0f);
  EXPECT_TRUE(loaded.player.buttonClicked);
  EXPECT_TRUE(loaded.player.eVA);
  EXPECT_EQ(loaded.collect.timer, 1.5f);
  EXPECT_EQ(loaded.collect.valorColetavel, 6);
  EXPECT_EQ(loaded.collect.dadoCValorColetavel, 7);
}

// The record's strings are optional, and an empty one must not overwrite the colony's. The new
// game's Rigel and English therefore stay, where the full record would have brought Alnitak and
// Portuguese.
TEST(PlayerDataCopy, StringWithoutValueKeepsItsField) {
  PlayerData d = capturePlayerData(changedColony());
  d.nomeDoSistemaSave.reset();
  d.linguagemSave.reset();
  ColonyState loaded;
  applyPlayerData(d, loaded);
  EXPECT_EQ(loaded.ship.nomeDoSistema, "Rigel");
  EXPECT_EQ(loaded.ship.language, "English");
}

}  // namespace
}  // namespace gs::test
