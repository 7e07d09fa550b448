// localization_test.cpp: languages added to the first instance, the current
// language set everywhere, and labels that read their key in it.
#include <gtest/gtest.h>

#include "platform/localization_service.h"
#include "platform/world.h"
#include "support/world_fixture.h"

namespace gs::test {
namespace {

// Loads the scene "Words" afresh for each test and reads its labels by object name. Languages are
// added to the first service instance, while the static setter changes all instances through the
// world. Label texts are then read back to show that they follow the current language.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { world = translatedTestWorld("Words"); }
  std::string text(const char* name) { return std::string(world->labelText(*world->findByName(name))); }
  std::unique_ptr<World> world;
};

TEST_F(LocalizationTest, FirstLanguageAddedBecomesCurrentAndRepeatsAreAccepted) {
  LocalizationService& first = *LocalizationService::first(*world);
  EXPECT_EQ(&first, world->findByName("Localisation")->behaviour<LocalizationService>());
  first.addLanguage("Portuguese");
  first.addLanguage("English");
  first.addLanguage("Portuguese");
  // The repeat adds no third entry and does not disturb the order, and the first name stays
  // current.
  EXPECT_EQ(first.languages, (std::vector<std::string>{"Portuguese", "English"}));
  EXPECT_EQ(world->currentLanguage(), "Portuguese");
  EXPECT_EQ(text("Greeting"), "Olá");
}

TEST_F(LocalizationTest, SettingTheLanguageReachesEveryInstanceAndEveryLabel) {
  LocalizationService::setCurrentLanguageEverywhere(*world, "Portuguese");
  // Reads the second instance's own field, since a change to the first alone would already satisfy
  // the label checks.
  EXPECT_EQ(world->findByName("Second Localisation")->behaviour<LocalizationService>()->current, "Portuguese");
  EXPECT_EQ(text("Greeting"), "Olá");
  LocalizationService::setCurrentLanguageEverywhere(*world, "English");
  EXPECT_EQ(text("Greeting"), "Hello");
  EXPECT_EQ(text("Untranslated"), "nowhere");  // a missing text shows its key, never nothing
}

TEST_F(LocalizationTest, SetTextReplacesTheKey) {
  world->setText({world->findByName("Greeting")->id()}, "42");
  EXPECT_EQ(text("Greeting"), "42");
}

}  // namespace
}  // namespace gs::test
