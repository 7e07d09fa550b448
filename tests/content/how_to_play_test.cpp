// how_to_play_test.cpp: the how-to-play card says only what the rules do.
// Every statement of every topic has a row here: the figures it quotes, which
// both languages must quote, and the tests of the rule it describes, which
// must exist. A statement added to the card without a row, or a row whose
// test was renamed away, fails. The rules no other test covered are tested
// at the end of this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/shipped_scenes.h"
#include "ship/ship_test_support.h"

namespace gs::test {
namespace {

// Holds the help card to the rules by comparing a table of statements with the shipped texts and
// with the tests in this binary. For each topic, the main test splits the text into sentences and
// pairs them by position with the topic's rows, then looks for each row's figures in its sentence
// and for each named test in GoogleTest's registry. The three tests at the end play the ship scene
// through ShipSceneTest and are themselves named as backing in the table.
struct Statement {
  const char* topic;                  // help.TOPIC
  std::vector<const char*> figures;   // as the English text writes them
  std::vector<const char*> backedBy;  // "Suite.Test" of this binary (a parameterised one by its plain names)
};

// Rows of one topic must stand in the order of its sentences, since the nth row is checked against
// the nth sentence. A row with no figures still counts as a sentence and still needs its tests to
// exist.
const Statement kStatements[] = {
    {"resources", {"a quarter"}, {"ShipJudge.EachResourceAgainstItsCapacity"}},
    {"resources", {"1 energy"},
     {"ShipJudge.EachResourceAgainstItsCapacity", "HowToPlayRules.AFullHoldStillTakesCargoAndDrainsEnergy"}},
    {"inside", {"5 energy", "1 to 4", "10 energy", "4 or more", "5 consumables", "10 colonists"},
     {"ShipActions.EachButtonByTable", "ShipActions.GainsStayBelowTheirRaisedBounds"}},
    {"materials", {},
     {"HowToPlayRules.NoShipActionMakesMetalHelium3OrUranium", "StarSystemScenes.HoldEverythingALandingNeeds"}},
    {"materials", {}, {"HowToPlayRules.ScienceDataTakesNoRoomInTheHold", "StarSystemScenes.HoldEverythingALandingNeeds"}},
    {"upgrades", {},
     {"ShipPanel.NewGameLines", "UpgradeReadinessTest.EveryShortPartIsMarkedAndTheBuySaysWhetherItCanBeBought"}},
    {"upgrades", {}, {"ShipUpgrades.ExactStocksBuyAndRaiseThePrices", "ShipUpgrades.ThreeCargoCapacityPurchases"}},
    {"upgrades", {}, {"ShipUpgrades.AnyShortStockOrASickColonyRefusesWithTheRefusalSoundAlone"}},
    {"travel", {}, {"JourneyBoardTest.EveryStarsLinesFollowTheTravelRule"}},
    {"travel", {},
     {"JourneyBoardTest.EveryStarsLinesFollowTheTravelRule", "ShipJudge.EnergyAtCapacityIsClampedAndLeavesItsStatusAlone",
      "JourneyBoardTest.EnergyThatItsCapacityKeepsUnderTheNeedIsToldSo"}},
    {"landing", {},
     {"Environment.LandingChargesEachCostToItsSlotAndRecomputesTheCargo",
      "StarSystemScenes.EachBodyLandsAloneWithItsCostsAndOpenSpace", "Environment.SicknessRollAgainstThresholdAndProtection"}},
    {"landing", {}, {"Environment.ExposureIsSignedAgainstTheSuit", "ExpeditionCards.TheSuitsRateIsWhatTheBodyTakesEverySecond"}},
    {"landing", {}, {"Deposits.ReachIsAtMostDist"}},
    {"return", {}, {"Expedition.LandWalkToADepositCollectAndReturnWithTheHoldSaved"}},
    {"return", {},
     {"PlayerFate.DeathLosesTheHoldAndLoadsTheShip2SecondsLater",
      "ExpeditionCards.ADeathCardTakesTheTouchAndSaysWhatTheDeathTook"}},
    {"sickness", {"0.02"},
     {"ShipCondition.SicknessWastesTheColonyUnlessInConflict",
      "ShipUpgrades.AnyShortStockOrASickColonyRefusesWithTheRefusalSoundAlone"}},
    {"sickness", {"10", "39 to 90 s"},
     {"ShipCondition.RecoveryAfterTheDrawnTimeOfGoodSupplySavesAndReloads", "ShipStart.RecoveryTimeIsAWholeNumberFrom39To90",
      "ConditionBanners.TheSickBannerCountsDownTheRecoveryTheRuleGrants"}},
    {"conflict", {"15 s", "0.02"},
     {"ShipCondition.FifteenSecondsOfUnrestStartAConflictSavedAfterTheReloadRequest",
      "ConditionBanners.TheUnrestBannerCountsDownToTheRiotAndNamesWhatIsOutOfOrder",
      "ShipCondition.SicknessWastesTheColonyUnlessInConflict"}},
    {"conflict", {"20"},
     {"BodySignsTest.EveryCardShowsWhatItsBodysSceneHolds",
      "ShipCondition.TwentyKillsWithEverythingInOrderClearTheUnrestTwoSecondsLater",
      "ShipCondition.KillsDoNotClearWhileAResourceIsShort", "WholeConflict.OutbreakLandingsTwentyKillsAndTheCalm"}},
    {"lost", {}, {"ShipCondition.ColonyLossResetsThreeSecondsAfterTheFirstEmptyFrame",
                  "ShipUpgrades.AfterAColonyLossScienceCostsDouble"}},
};

// The sentences of a text: each ends with ". " or the text's end.
std::vector<std::string> sentences(const std::string& text) {
  // "Land here. It costs 0.02 a second." gives two sentences: the first cut ends after "here." and
  // the search goes on two characters past that full stop. The point in 0.02 does not split
  // because no space follows it, but an abbreviation followed by a space would.
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", from)) {
    out.push_back(text.substr(from, at + 1 - from));
    from = at + 2;
  }
  // The last sentence has no space after its full stop, so the loop leaves it over. An empty text
  // gives no sentences.
  if (from < text.size()) out.push_back(text.substr(from));
  return out;
}

// The figure as the language writes its numbers (Portuguese with a decimal comma).
std::string inLanguage(std::string figure, const std::string& language) {
  // "0.02" becomes "0,02"; a figure without a point comes back unchanged.
  if (language == "Portuguese") std::replace(figure.begin(), figure.end(), '.', ',');
  return figure;
}

// A test of this binary by "Suite.Name", parameterised ones ("Prefix/Suite.Name/Param") by their plain names.
bool testExists(const std::string& name) {
  const std::string suite = name.substr(0, name.find('.')), test = name.substr(name.find('.') + 1);
  // GoogleTest's total counts include the tests that a filter leaves out, so running this test
  // alone still finds the others.
  const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& s = *all.GetTestSuite(i);
    const std::string sn = s.name();
    // "Scenes/ShippedScene" matches the suite "ShippedScene". The slash is part of the comparison,
    // so a suite whose name merely ends in the same letters does not match.
    if (sn != suite && !(sn.size() > suite.size() && sn.ends_with("/" + suite))) continue;
    for (int j = 0; j < s.total_test_count(); ++j) {
      const std::string tn = s.GetTestInfo(j)->name();
      // A parameterised test is listed with its parameter after a slash, so the plain name
      // followed by "/" is enough; one instance proves that the test exists.
      if (tn == test || tn.starts_with(test + "/")) return true;
    }
  }
  return false;
}

TEST(HowToPlay, EveryStatementQuotesItsFiguresInBothLanguagesAndIsBackedByATest) {
  // Rows are looked up by these names only, so a new topic in kStatements must be added here too,
  // or its rows are never checked.
  const char* topics[] = {"resources", "inside", "materials", "upgrades", "travel", "landing",
                          "return", "sickness", "conflict", "lost"};
  for (const char* topic : topics) {
    std::vector<const Statement*> rows;
    // Keeps the table's order, which the pairing with sentences below relies on.
    for (const Statement& s : kStatements)
      if (std::string(s.topic) == topic) rows.push_back(&s);
    for (const std::string& language : shippedLanguages()) {
      const std::string key = std::string("help.") + topic;
      const std::string* text = shippedTexts().find(key, language);
      ASSERT_NE(text, nullptr) << key << " in " << language;
      const std::vector<std::string> said = sentences(*text);
      // Stops the test on a mismatch, because the loop below uses one index for both lists and
      // would read past the end of a shorter one.
      ASSERT_EQ(said.size(), rows.size()) << key << " in " << language << ": a statement without its row here";
      for (std::size_t i = 0; i < rows.size(); ++i)
        for (const char* figure : rows[i]->figures) {
          // English quotes the figure with its words; any language quotes its number.
          const std::string number = inLanguage(std::string(figure).substr(0, std::string(figure).find(' ')), language);
          // "39 to 90 s" must appear whole in English, but in Portuguese only the part before the
          // first space, "39", is looked for. "0.02" has no space and is looked for as "0,02".
          const std::string wanted = std::string(language) == "English" ? figure : number;
          EXPECT_NE(said[i].find(wanted), std::string::npos) << key << " " << i << " in " << language << ": " << said[i];
        }
    }
    // Stands outside the language loop because the backing tests are the same for every language.
    for (const Statement* row : rows)
      for (const char* test : row->backedBy) EXPECT_TRUE(testExists(test)) << "help." << topic << ": no test " << test;
  }
}

// ---- The rules no other test covers ----

using HowToPlayRules = ShipSceneTest;

// Starts with the hold exactly at 100, presses a button that gathers more, and checks that the
// cargo goes over. The second half then measures the drain that this excess causes.
TEST_F(HowToPlayRules, AFullHoldStillTakesCargoAndDrainsEnergy) {
  loadShip();
  s().rawResources = {100, 0, 0, 0, 0, 0, 0};
  s().resourcesQuant = {100, 60, 60, 75};
  press("ObterCarbono");
  step();
  EXPECT_GT(s().resourcesQuant[Carga], 100.0f) << "a full hold still takes cargo";
  // Read after the step that takes the cargo, so the second measured below starts with the hold
  // already over its capacity.
  const float energy = s().resourcesQuant[Energia];
  run(1);
  EXPECT_NEAR(s().resourcesQuant[Energia], energy - 1.0f, 0.02f) << "over its capacity the hold drains 1 energy a second";
}

// Presses the listed actions for 40 rounds and then looks at the stocks of raw materials.
TEST_F(HowToPlayRules, NoShipActionMakesMetalHelium3OrUranium) {
  loadShip();
  for (int i = 0; i < 40; ++i) {
    // Topped up every round, so that 40 rounds of spending do not leave the actions without energy
    // or consumables.
    s().resourcesQuant[Energia] = 500;
    s().resourcesQuant[Consumivel] = 50;
    for (const char* action : {"UsarConsumivel", "ObterConsumivel", "ObterEnergia", "ObterCarbono", "ObterAgua",
                               "ObterHidrogenio", "PararAutomatizacao"})
      press(action);
    step();
  }
  // These three show that the presses really worked; without them the zeros below would also hold
  // for buttons that did nothing.
  EXPECT_GT(s().rawResources[Carbono], 0.0f);
  EXPECT_GT(s().rawResources[Agua], 0.0f);
  EXPECT_GT(s().rawResources[Hidrogenio], 0.0f);
  EXPECT_EQ(s().rawResources[Metal], 0.0f);
  EXPECT_EQ(s().rawResources[Helio3], 0.0f);
  EXPECT_EQ(s().rawResources[Uranio], 0.0f);
}

TEST_F(HowToPlayRules, ScienceDataTakesNoRoomInTheHold) {
  loadShip();
  // The last of the seven stocks is the science data, set to 500 beside only 10 of the first
  // material.
  s().rawResources = {10, 0, 0, 0, 0, 0, 500};
  press("ObterCarbono");
  step();
  // The limit leaves room above the starting 10 for what the press adds, yet lies far below the
  // 500 science data.
  EXPECT_LT(s().resourcesQuant[Carga], 20.0f);
  EXPECT_FALSE(shown(ship().CargaStts[2])) << "500 science data do not fill a hold of 100";
}

}  // namespace
}  // namespace gs::test
