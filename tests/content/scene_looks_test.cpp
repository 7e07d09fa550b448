// scene_looks_test.cpp: every shipped scene loads whole and plays a second
// without a fault; every object a behaviour's
// array names is drawn (it or a part of it has a look); every sound source has
// a clip the front end can make; every image exists; and the ship's status
// objects differ by more than colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "content/shipped_scenes.h"
#include "frontend/synth.h"
#include "game_classes.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "support/fresh_dir.h"

namespace gs::test {
namespace {

// Objects by name, across the whole scene.
std::map<std::string, const ObjectDesc*> byName(const SceneDesc& scene) {
  // The map points into the scene it was given, so that scene must outlive it; the tests below
  // keep theirs in a local variable. If two objects share a name, the later one walked replaces
  // the earlier.
  std::map<std::string, const ObjectDesc*> out;
  walkObjects(scene, [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) { out[o.name] = &o; });
  return out;
}

// Searches down the whole subtree, so a bare parent counts as drawn when any descendant has a look
// or a label.
bool drawn(const ObjectDesc& o) {
  if (o.look || o.label) return true;
  for (const ObjectDesc& c : o.children)
    if (drawn(c)) return true;
  return false;
}

// The parameter is a scene name; each TEST_P below runs once for every shipped scene.
class ShippedScene : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedScene, LoadsEveryObjectAndPlaysASecondWithoutAFault) {
  WorldDesc desc;
  desc.classes = &gameClasses();
  desc.scenesDir = std::string(GS_ASSETS_DIR) + "/scenes";
  desc.translationsFile = std::string(GS_ASSETS_DIR) + "/i18n/strings.json";
  // An empty directory of its own keeps saves from other runs out, and the fixed seed makes the
  // random draws repeat.
  desc.dataDirectory = freshTestDirectory();
  desc.seed = 3;
  // The colony state is shared by the whole process, so what an earlier test left in it must go
  // before the scene loads.
  resetColonyToNewGame();
  World world(desc);
  // Capture starts once the world is built, so any line written while loading or playing fails the
  // test.
  testing::internal::CaptureStderr();
  world.loadSceneNow(GetParam());
  // Checked before the first frame, since behaviours may destroy or create objects once they run.
  walkObjects(shippedScene(GetParam()), [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
    EXPECT_NE(world.findByName(o.name), nullptr) << o.name;
  });
  // 60 steps of 1/60 s make the one second of play.
  for (int frame = 0; frame < 60; ++frame) world.step(1 / 60.f);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Fails if something in that second moved the game to another scene.
  EXPECT_EQ(world.currentScene(), GetParam());
}

TEST_P(ShippedScene, EveryObjectOfABehaviourArrayHasALook) {
  const SceneDesc scene = shippedScene(GetParam());
  const auto objects = byName(scene);
  int checked = 0;
  walkObjects(scene, [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
    for (const BehaviourDesc& b : o.behaviours) {
      for (const auto& [field, value] : b.values) {
        // Only arrays are checked; a field that names a single object is passed over.
        const bool isArray = field->kind == FieldKind::ObjectArray || field->kind == FieldKind::TemplateArray ||
                             field->kind == FieldKind::LabelArray;
        if (!isArray) continue;
        for (const std::string& entry : namesIn(value)) {
          // An array may hold empty slots, which name no object.
          if (entry.empty()) continue;
          ++checked;
          // A name that the scene does not hold makes at() throw, which fails the test as well.
          const ObjectDesc& named = *objects.at(entry);
          EXPECT_TRUE(drawn(named)) << o.name << "." << b.cls->name << "." << field->name << ": " << named.name;
        }
      }
    }
  });
  // Keeps the test from passing because it found nothing to check.
  EXPECT_GT(checked, 0);
}

TEST_P(ShippedScene, EverySoundSourceHasAClipTheGameMakes) {
  int sounds = 0;
  walkObjects(shippedScene(GetParam()), [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
    if (!o.sound) return;
    ++sounds;
    EXPECT_FALSE(o.sound->clip.empty()) << o.name;
    // Exactly one entry must match, so both an unknown clip and one listed twice fail.
    EXPECT_EQ(std::count(clipNames().begin(), clipNames().end(), o.sound->clip), 1) << o.name << ": " << o.sound->clip;
  });
  EXPECT_GT(sounds, 0);
}

TEST_P(ShippedScene, EveryImageIsShipped) {
  walkObjects(shippedScene(GetParam()), [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
    if (o.look && !o.look->image.empty()) {
      EXPECT_TRUE(std::filesystem::exists(std::string(GS_ASSETS_DIR) + "/images/" + o.look->image))
          << o.name << ": " << o.look->image;
    }
  });
}

// Names each test after its scene instead of a number. GoogleTest accepts only letters, digits and
// underscores there, so scene names must keep to those.
INSTANTIATE_TEST_SUITE_P(Scenes, ShippedScene, ::testing::ValuesIn(shippedSceneNames()),
                         [](const auto& info) { return std::string(info.param); });

// What tells a state object apart without its colour: shape, picture, words and the pictures of its parts.
std::string shapeAndWords(const ObjectDesc& o) {
  // Shape 2 with image "a.png" and label key "x.full" gives "2a.png|x.full", and each child adds
  // "/" and its own text. Colour is left out on purpose, so two states that differ only by colour
  // give equal strings.
  std::string out;
  if (o.look) out += std::to_string(static_cast<int>(o.look->shape)) + o.look->image;
  if (o.label) out += "|" + o.label->key + o.label->text;
  for (const ObjectDesc& c : o.children) {
    // Two appends: GCC 12 warns falsely (-Wrestrict) on "/" + string here.
    out += '/';
    out += shapeAndWords(c);
  }
  return out;
}

TEST(ShipStatus, EveryStateShowsByShapeOrWordsAsWellAsColour) {
  const SceneDesc scene = shippedScene("GenerationShip");
  const auto objects = byName(scene);
  const std::set<std::string> stateArrays = {"CargaStts",          "EnergiaStts",       "ConsumivelStts",
                                             "PopulacaoQuantStts", "PopulacaoSttsStts", "interiorStatus",
                                             "PopulationSpawner"};
  int arrays = 0;
  for (const BehaviourDesc& b : objects.at("ShipController")->behaviours) {
    for (const auto& [field, value] : b.values) {
      if (!stateArrays.count(field->name)) continue;
      ++arrays;
      // Starts empty for each array: states are compared within their own array, and different
      // arrays may share a look.
      std::set<std::string> seen;
      for (const std::string& entry : namesIn(value))
        EXPECT_TRUE(seen.insert(shapeAndWords(*objects.at(entry))).second)
            << field->name << ": " << entry << " differs from another state by colour alone";
    }
  }
  // A renamed or missing field would simply be skipped above, so the count must reach all seven
  // names.
  EXPECT_EQ(arrays, static_cast<int>(stateArrays.size()));
}

}  // namespace
}  // namespace gs::test
