// body_signs_test.cpp: every body card of every system map shows what that
// body's own scene holds: an icon per material of its deposits (science data
// where a deposit offers it) and the signs of hostiles and wildlife, in a row
// that stays on its card.
#include <set>

#include "content/shipped_scenes.h"
#include "ship_test_support.h"
#include "support/star_names.h"

namespace gs::test {
namespace {

using BodySignsTest = ShipSceneTest;

constexpr const char* kSigns[] = {"Carbon", "Water", "Hydrogen", "Metal", "Helium3", "Uranium", "Science",
                                  "Hostiles", "Wildlife"};

// What the system's scene holds on each body, read here from its objects: the collect button each
// deposit shows, its science offer, its creatures and nests.
std::vector<std::set<std::string>> sceneContents(const std::string& star) {
  const SceneDesc& scene = shippedScene(star);
  std::map<std::string, std::string> material;  // collect button -> material, by its operation
  const std::map<std::string, std::string> byOperation = {
      {"ColetarCarbono", "Carbon"}, {"ColetarAgua", "Water"},     {"ColetarHidrogenio", "Hydrogen"},
      {"ColetarMetal", "Metal"},    {"ColetarHelio3", "Helium3"}, {"ColetarUranio", "Uranium"}};
  walkObjects(scene, [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
    if (o.button && byOperation.count(o.button->click)) material[o.name] = byOperation.at(o.button->click);
  });
  std::vector<std::set<std::string>> bodies;
  for (const ObjectDesc& root : scene.objects) {
    if (!root.name.starts_with("Body") || root.name == "BodySelector") continue;
    std::set<std::string> holds;
    SceneDesc one;
    one.objects = {root};
    walkObjects(one, [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
      for (const BehaviourDesc& b : o.behaviours) {
        if (b.cls->name == "Spawner" || (b.cls->name == "NPC" && o.tag == "Enemy")) holds.insert("Hostiles");
        if (b.cls->name == "NPC" && (o.tag == "alien" || o.tag == "Ally")) holds.insert("Wildlife");
        if (b.cls->name != "CollectResources") continue;
        bool science = true;
        for (const auto& [field, value] : b.values) {
          if (field->name == "botao") holds.insert(material.at(std::get<std::string>(value)));
          if (field->name == "clicked") science = std::get<bool>(value);
        }
        if (science) holds.insert("Science");
      }
    });
    bodies.push_back(holds);
  }
  return bodies;
}

TEST_F(BodySignsTest, EveryCardShowsWhatItsBodysSceneHolds) {
  useShippedScenes();
  const std::vector<std::string> stars = starNames();
  for (std::size_t k = 0; k < stars.size(); ++k) {
    resetColonyToNewGame();
    s().indexDoSistema = static_cast<int>(k);
    s().nomeDoSistema = stars[k];
    loadShip();
    press("SystemMap");
    step();
    const std::vector<std::set<std::string>> bodies = sceneContents(stars[k]);
    ASSERT_GE(bodies.size(), 2u);
    for (std::size_t n = 1; n <= bodies.size(); ++n) {
      SCOPED_TRACE(stars[k] + " body " + std::to_string(n));
      const std::string row = "Decor" + stars[k] + "Body" + std::to_string(n) + "Holds";
      std::set<std::string> shownSigns;
      float left = 1e9f, right = -1e9f;
      for (const char* sign : kSigns) {
        const GameObject& o = object(row + sign);
        if (!o.activeInHierarchy()) continue;
        shownSigns.insert(sign);
        left = std::min(left, o.localPosition.x - o.look->size.x / 2);
        right = std::max(right, o.localPosition.x + o.look->size.x / 2);
      }
      EXPECT_EQ(shownSigns, bodies[n - 1]);
      EXPECT_NEAR(left, -right, 0.01f) << "the row is centred";
      EXPECT_LE(right - left, 220.0f) << "the row stays on its card";
    }
  }
}

}  // namespace
}  // namespace gs::test
