// ship_slots_test.cpp: the ship scene's role table (GenerationShip.md), the
// shipped scene and the slot names the code uses agree, entry by entry.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "content/shipped_scenes.h"
#include "ship/ship_slots.h"

namespace gs::test {
namespace {

// Cross-checks three lists of object names for each of the ship controller's arrays: the notes'
// table, the array in the shipped scene, and the slot constants in code. One helper parses the
// notes into rows, and another walks the scene to pair each array entry with its object's active
// flag. The test first requires equal lengths, then compares by index, so an entry's position is
// what ties the three together.
struct RoleRow {
  std::string object;
  std::string shownAtStart;  // "yes", "no", or empty where the table has no such column
};

// The rows of the table under "## `FIELD`" in the role notes, by entry.
std::vector<RoleRow> roleTable(const std::string& field) {
  std::ifstream in(std::string(GS_ASSETS_DIR) + "/scenes/GenerationShip.md");
  // An ASSERT needs a void function, so this only records the failure; an unopened file then
  // yields no rows, and the caller's size check stops the test.
  EXPECT_TRUE(in.good());
  // In "| 4 | `SystemMapButton` | text | yes |" the groups are 4, SystemMapButton and yes. The
  // lazy middle lets the optional last cell be captured; without a closing yes or no, the third
  // group stays unmatched and converts to an empty string.
  const std::regex row(R"(^\| (\d+) \| `([A-Za-z]+)` \|.*?(?:\| (yes|no) \|)?$)");
  std::vector<RoleRow> rows;
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    // Any other "## " heading ends the table, while a "### " heading leaves the state alone.
    if (line.rfind("## ", 0) == 0) inTable = line == "## `" + field + "`";
    std::smatch m;
    if (!inTable || !std::regex_match(line, m, row)) continue;
    // Entries must count up from 0 without gaps: the third row has to carry number 2, as two rows
    // are stored by then.
    EXPECT_EQ(std::stoul(m[1]), rows.size()) << line;
    rows.push_back({m[2], m[3]});
  }
  return rows;
}

// The objects a ShipController array names in the shipped scene, with their own active flags.
std::vector<std::pair<std::string, bool>> sceneArray(const SceneDesc& scene, const std::string& field) {
  std::map<std::string, bool> active;
  // Flags are gathered in a pass of their own because the controller may name objects the walk
  // reaches after it.
  walkObjects(scene, [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) { active[o.name] = o.active; });
  std::vector<std::pair<std::string, bool>> out;
  walkObjects(scene, [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
    if (o.name != "ShipController") return;
    // Only the controller's first behaviour is searched; an entry whose name no object bears makes
    // active.at throw, which fails the test.
    for (const auto& [f, value] : o.behaviours.at(0).values)
      if (f->name == field)
        for (const std::string& entry : namesIn(value)) out.emplace_back(entry, active.at(entry));
  });
  return out;
}

struct Slots {
  const char* field;
  int count;
  std::vector<std::pair<int, const char*>> named;  // the code's name for each entry, as the object it means
};

TEST(ShipSlots, TheRoleTableTheSceneAndTheCodesNamesAgree) {
  const Slots tables[] = {
      {"objects",
       kShipObjectSlots,
       {{kShipExterior, "ShipExterior"},
        {kShipInterior, "ShipInterior"},
        {kExteriorDecks, "ExteriorDecks"},
        {kExteriorViewButton, "ExteriorViewButton"},
        {kSystemMapButton, "SystemMapButton"},
        {kUpgradesButton, "UpgradesButton"},
        {kCargoDetail, "CargoDetail"},
        {kEnergyDetail, "EnergyDetail"},
        {kConsumablesDetail, "ConsumablesDetail"},
        {kPopulationDetail, "PopulationDetail"},
        {kAutomationDetail, "AutomationDetail"},
        {kGalaxyMapButton, "GalaxyMapButton"},
        {kInteriorViewButton, "InteriorViewButton"},
        {kSystemMapView, "SystemMapView"},
        {kInteriorHint, "InteriorHint"},
        {kLandingSequence, "LandingSequence"},
        {kLoadingScreen, "LoadingScreen"},
        {kInteriorCrew, "InteriorCrew"},
        {kGalaxyMapView, "GalaxyMapView"},
        {kShipTitle, "ShipTitle"},
        {kTravelSequence, "TravelSequence"},
        {kArrivalScreen, "ArrivalScreen"},
        {kLanguageButton, "LanguageButton"},
        {kColonyLostScreen, "ColonyLostScreen"},
        {kResourceBar, "ResourceBar"},
        {kLanguageHint, "LanguageHint"}}},
      {"buttomSounds",
       kShipSoundSlots,
       {{kSoundClickOpen, "SoundClickOpen"},
        {kSoundClickClose, "SoundClickClose"},
        {kSoundUpgradeBought, "SoundUpgradeBought"},
        {kSoundSelect, "SoundSelect"},
        {kSoundFed, "SoundFed"},
        {kSoundRefused, "SoundRefused"},
        {kSoundGain, "SoundGain"},
        {kSoundWaterGain, "SoundWaterGain"}}},
      {"essesObjetos",
       kShipEffectSlots,
       {{kEffectCarbono, "EffectCarbono"},
        {kEffectAgua, "EffectAgua"},
        {kEffectHidrogenio, "EffectHidrogenio"},
        {kEffectEnergia, "EffectEnergia"},
        {kEffectConsumivel, "EffectConsumivel"},
        {kEffectDescarte, "EffectDescarte"},
        {kEffectAlimento, "EffectAlimento"},
        {kEffectAutomationOff, "EffectAutomationOff"},
        {kEffectAutomationOn, "EffectAutomationOn"},
        {kEffectAnchor, "EffectAnchor"}}},
  };
  const SceneDesc scene = shippedScene("GenerationShip");
  for (const Slots& t : tables) {
    // The messages below give only an entry or slot number, so the trace says which array it
    // belongs to.
    SCOPED_TRACE(t.field);
    const std::vector<RoleRow> notes = roleTable(t.field);
    const auto shipped = sceneArray(scene, t.field);
    // These sizes must be fatal checks, since the loop indexes both vectors without bounds checks.
    ASSERT_EQ(notes.size(), static_cast<std::size_t>(t.count));
    ASSERT_EQ(shipped.size(), static_cast<std::size_t>(t.count));
    ASSERT_EQ(t.named.size(), static_cast<std::size_t>(t.count));
    for (int i = 0; i < t.count; ++i) {
      EXPECT_EQ(notes[i].object, shipped[i].first) << "entry " << i;
      if (!notes[i].shownAtStart.empty()) {
        EXPECT_EQ(notes[i].shownAtStart == "yes", shipped[i].second) << "entry " << i << ": " << shipped[i].first;
      }
    }
    // Goes by slot value, so the order of the named list doesn't matter; a slot past the array's
    // end throws.
    for (const auto& [slot, object] : t.named) EXPECT_EQ(shipped.at(slot).first, object) << "slot " << slot;
  }
}

}  // namespace
}  // namespace gs::test
