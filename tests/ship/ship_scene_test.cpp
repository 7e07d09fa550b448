// ship_scene_test.cpp: the shipped ship scene loads, fills every array the
// controller indexes and gives every button operation a button.
#include <set>

#include "content/shipped_scenes.h"
#include "platform/reflection.h"
#include "ship_test_support.h"

namespace gs::test {
namespace {

using ShipScene = ShipSceneTest;

TEST_F(ShipScene, LoadsWithEveryArrayFilled) {
  loadShip();
  SpaceShipManager& m = ship();
  struct Size {
    const char* field;
    std::size_t size;
  };
  // The name is carried along only so that a failure says which array has the wrong size.
  const Size sizes[] = {{"objects", m.objects.size()},
                        {"resourcesText", m.resourcesText.size()},
                        {"CargaStts", m.CargaStts.size()},
                        {"EnergiaStts", m.EnergiaStts.size()},
                        {"ConsumivelStts", m.ConsumivelStts.size()},
                        {"PopulacaoQuantStts", m.PopulacaoQuantStts.size()},
                        {"PopulacaoSttsStts", m.PopulacaoSttsStts.size()},
                        {"PopulationSpawner", m.PopulationSpawner.size()},
                        {"interiorStatus", m.interiorStatus.size()},
                        {"UpgradeQuantTexts", m.UpgradeQuantTexts.size()},
                        {"UpgratedStatus", m.UpgratedStatus.size()},
                        {"estrela", m.estrela.size()},
                        {"BG", m.BG.size()},
                        {"SystemMapToActive", m.SystemMapToActive.size()},
                        {"GenerationShipParts", m.GenerationShipParts.size()},
                        {"buttomSounds", m.buttomSounds.size()},
                        {"essesObjetos", m.essesObjetos.size()},
                        {"upgradeSetActiveOnOff", m.upgradeSetActiveOnOff.size()}};
  // One price line per price part and one effect line per upgrade of the catalogue, one marker,
  // background and map per star system.
  const std::size_t lines = upgradePriceLines(), upgrades = upgradeCatalog().size(), stars = starSystems().size();
  // Matched to the sizes above by position, so an array added there needs its number at the same
  // place here.
  const std::size_t expected[] = {26, 4, 3, 2, 3, 3, 3, 3, 3, lines, upgrades, stars, stars, stars, 8, 8, 10, 2};
  for (std::size_t i = 0; i < std::size(sizes); ++i) EXPECT_EQ(sizes[i].size, expected[i]) << sizes[i].field;
  // Each system's "choose a body" hint, then one highlight per body of its scene.
  ASSERT_EQ(m.bodyHighlights.size(), stars);
  // Rigel has three bodies, so its list needs four entries: the hint and three highlights. A body
  // added to a star's scene therefore needs a highlight in the ship scene as well.
  for (std::size_t k = 0; k < stars; ++k) {
    const std::string star(starSystems()[k].name);
    EXPECT_EQ(m.bodyHighlights[k].size(), 1 + bodyCount(shippedScene(star))) << star << "Selected";
  }
  EXPECT_TRUE(world_->get(m.localizationObject));
}

TEST_F(ShipScene, EveryButtonOperationHasAButtonOnTheController) {
  loadShip();
  std::set<std::string> pressed;
  // Buttons are matched by the object they target, so one that names the right operation but
  // points at another object does not count.
  const ObjectId controller = ship().self().id();
  for (ObjectId id : world_->objects()) {
    const GameObject* o = world_->get(id);
    // A set, because several buttons may share an operation; the test asks only that each
    // operation has at least one.
    if (o && o->button && o->button->target == controller) pressed.insert(o->button->click);
  }
  // These operations are listed by hand, so a new one must be added here to be covered.
  for (const char* op :
       {"UsarConsumivel", "ObterConsumivel", "ObterEnergia", "ObterCarbono", "ObterAgua", "ObterHidrogenio",
        "DescartarRecursos", "PararAutomatizacao", "VisaoInterior", "VisaoExterior", "Upgrades", "SystemMap",
        "GalaxyMap", "Locale", "ExitButton", "SelecionarEstrela", "SelecionarCorpoCeleste", "GoToStarSystem",
        "GoToPlanet"})
    EXPECT_TRUE(pressed.count(op)) << op;
  // Upgrade operations come from the catalogue, so a new row is checked without a change here.
  for (const UpgradeRow& row : upgradeCatalog()) EXPECT_TRUE(pressed.count(row.operation)) << row.operation;
}

// The scene must already be stored in the state that VisaoExterior sets: pressing it straight
// after the load, with no frame stepped between, may change no object's visibility.
TEST_F(ShipScene, OpensInTheExteriorView) {
  loadShip();
  std::string before, after;
  // One character per object, in array order, so that when the strings differ, the position of the
  // difference is the index of the object.
  for (ObjectRef r : ship().objects) before += shown(r) ? '1' : '0';
  press("VisaoExterior");
  for (ObjectRef r : ship().objects) after += shown(r) ? '1' : '0';
  EXPECT_EQ(after, before);
  EXPECT_TRUE(shown(ship().upgradeSetActiveOnOff[0]));
  EXPECT_FALSE(shown(ship().upgradeSetActiveOnOff[1]));
}

}  // namespace
}  // namespace gs::test
