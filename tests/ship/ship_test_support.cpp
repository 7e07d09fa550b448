// ship_test_support.cpp: the ship scene fixture.
#include "ship_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/localization_service.h"
#include "ship/ship_classes.h"
#include "state/colony_fields.h"

namespace gs::test {

namespace {

std::vector<SaveRecord>& records() {
  static std::vector<SaveRecord> list;
  return list;
}

// Stands in for the save manager: records what a save would write.
class SaveProbe : public Behaviour {
 public:
  void Save() { records().push_back({colony(), world().sceneLoadPending(), world().frameCount()}); }
  static void describe(ClassBuilder<SaveProbe>& c) { c.op("Save", &SaveProbe::Save); }
};

// The ship's classes with the probe in the save manager's place.
const ClassRegistry& probeClasses() {
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    registerColonyFields(r);
    r.add<LocalizationService>("LocalizationService");
    registerShipClasses(r);
    r.add<SaveProbe>("GameManager");
    return r;
  }();
  return registry;
}

std::string makeTempDir(const char* prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  const char* made = mkdtemp(pattern.data());
  if (!made) throw std::runtime_error("cannot create a temporary directory");
  return made;
}

}  // namespace

void ShipSceneTest::SetUp() {
  resetColonyToNewGame();
  records().clear();
  dataDir_ = makeTempDir("gs_ship_data_");
  scenesDir_ = makeTempDir("gs_ship_scenes_");
  std::filesystem::copy_file(std::string(GS_ASSETS_DIR) + "/scenes/GenerationShip.json",
                             scenesDir_ + "/GenerationShip.json");
  // Star systems reduced to a marker, so a landing shows which scene it opened.
  for (const char* star : {"Rigel", "Mintaka", "Alnilam", "Alnitak"})
    std::ofstream(scenesDir_ + "/" + star + ".json") << R"({"objects": [{"name": ")" << star << R"(Surface"}]})";
  world_ = std::make_unique<World>(WorldDesc{&probeClasses(), scenesDir_, "", dataDir_, 12345});
  // The probe survives every load, as the save manager does.
  GameObject& probe = world_->createObject("SaveProbe");
  world_->addBehaviour(probe, *probeClasses().find("GameManager"));
  world_->keepAcrossLoads(probe.id());
}

void ShipSceneTest::TearDown() {
  world_.reset();
  std::filesystem::remove_all(dataDir_);
  std::filesystem::remove_all(scenesDir_);
  resetColonyToNewGame();
}

void ShipSceneTest::loadShip() { world_->loadSceneNow("GenerationShip"); }

void ShipSceneTest::step(int frames) {
  for (int i = 0; i < frames; ++i) world_->step(kDt);
}

void ShipSceneTest::run(float seconds) { step(static_cast<int>(seconds / kDt + 0.5f)); }

void ShipSceneTest::press(const std::string& operation, std::optional<int> arg) {
  ASSERT_TRUE(world_->call(ship(), operation, arg)) << operation;
}


SpaceShipManager& ShipSceneTest::ship() const {
  SpaceShipManager* m = world_->findBehaviour<SpaceShipManager>();
  if (!m) throw std::runtime_error("no ship controller in the scene");
  return *m;
}

GameObject& ShipSceneTest::object(const std::string& name) const {
  GameObject* o = world_->findByName(name);
  if (!o) throw std::runtime_error("no object called " + name);
  return *o;
}

bool ShipSceneTest::shown(ObjectRef ref) const {
  const GameObject* o = world_->get(ref);
  return o && o->activeSelf();
}

std::string ShipSceneTest::text(LabelRef ref) const {
  const GameObject* o = world_->get(ref);
  return o ? std::string(world_->labelText(*o)) : std::string();
}

int ShipSceneTest::plays(SoundRef ref) const {
  const SoundSource* sound = world_->sound(ref);
  return sound ? sound->plays : -1;
}

std::vector<int> ShipSceneTest::allSoundPlays() const {
  std::vector<int> out;
  for (SoundRef ref : ship().buttomSounds) out.push_back(plays(ref));
  return out;
}

const std::vector<SaveRecord>& ShipSceneTest::saves() const { return records(); }

}  // namespace gs::test
