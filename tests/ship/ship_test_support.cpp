// ship_test_support.cpp: the ship scene fixture.
#include "ship_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game_classes.h"
#include "platform/file_io.h"
#include "ship/guide_memory.h"
#include "ship/star_systems.h"
#include "state/save_stream.h"

namespace gs::test {

namespace {

std::string makeTempDir(const char* prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  // mkdtemp replaces the six X's in place, which is why it gets the string's own writable buffer.
  // The name is copied into the returned string before that buffer goes away.
  const char* made = mkdtemp(pattern.data());
  if (!made) throw std::runtime_error("cannot create a temporary directory");
  return made;
}

}  // namespace

void ShipSceneTest::SetUp() {
  // The colony and the guide's memory outlive a World, so what an earlier test left in them must
  // be cleared before the scene reads it.
  resetColonyToNewGame();
  resetGuide();
  dataDir_ = makeTempDir("gs_ship_data_");
  scenesDir_ = makeTempDir("gs_ship_scenes_");
  std::filesystem::copy_file(std::string(GS_ASSETS_DIR) + "/scenes/GenerationShip.json",
                             scenesDir_ + "/GenerationShip.json");
  // Star systems reduced to a marker, so a landing shows which scene it opened, and one body.
  for (const StarSystem& star : starSystems())
    std::ofstream(scenesDir_ + "/" + std::string(star.name) + ".json")
        << R"({"objects": [{"name": ")" << star.name << R"(Surface"}, {"name": "Body1"}, )"
        << R"({"name": "BodySelector", "behaviours": [{"class": "SelectBody", "fields": {"bodies": ["Body1"]}}]}]})";
  // Built last, once both directories are filled. The fixed seed makes random draws repeat from
  // run to run.
  world_ = std::make_unique<World>(WorldDesc{&gameClasses(), scenesDir_, "", dataDir_, 12345});
}

void ShipSceneTest::TearDown() {
  // The World goes first, so that nothing is using the directories when they are removed.
  world_.reset();
  std::filesystem::remove_all(dataDir_);
  std::filesystem::remove_all(scenesDir_);
  resetColonyToNewGame();
  resetGuide();
}

void ShipSceneTest::useShippedScenes() {
  // Replaces the World, so scenes and references from the old one are gone: call this before
  // loadShip. The data directory stays the same, and a save in it remains readable.
  world_ = std::make_unique<World>(WorldDesc{&gameClasses(), std::string(GS_ASSETS_DIR) + "/scenes", "", dataDir_, 12345});
}

void ShipSceneTest::loadShip() {
  // Must come before the load, or a save left by an earlier step could be taken up by the scene.
  forgetSave();
  world_->loadSceneNow("GenerationShip");
}

void ShipSceneTest::step(int frames) {
  for (int i = 0; i < frames; ++i) world_->step(kDt);
}

// Adding 0.5 rounds to the nearest frame: 1.95 s is 117 frames, which a quotient slightly below
// 117 would otherwise cut to 116.
void ShipSceneTest::run(float seconds) { step(static_cast<int>(seconds / kDt + 0.5f)); }

void ShipSceneTest::press(const std::string& operation, std::optional<int> arg) {
  // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
  ASSERT_TRUE(world_->call(ship(), operation, arg)) << operation;
}


// Looked up on each call because a scene reload creates a new controller; do not keep the
// reference across one.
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
  // A missing object counts as not shown, so a false result does not prove that the object exists.
  return o && o->activeSelf();
}

std::string ShipSceneTest::text(LabelRef ref) const {
  const GameObject* o = world_->get(ref);
  return o ? std::string(world_->labelText(*o)) : std::string();
}

int ShipSceneTest::plays(SoundRef ref) const {
  const SoundSource* sound = world_->sound(ref);
  // -1 tells a missing sound from one that has not played yet, which gives 0.
  return sound ? sound->plays : -1;
}

std::vector<int> ShipSceneTest::allSoundPlays() const {
  std::vector<int> out;
  for (SoundRef ref : ship().buttomSounds) out.push_back(plays(ref));
  return out;
}

std::optional<PlayerData> ShipSceneTest::savedFile() const {
  const std::string path = dataDir_ + "/playerInfo.dat";
  if (!std::filesystem::exists(path)) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  PlayerData data;
  std::string reason;
  // Decoding runs only if the read succeeded. A file that exists but fails either step throws, so
  // an empty result always means that nothing was saved.
  if (!readWholeFile(path, 1 << 20, bytes, reason) || !readSaveStream(bytes, data, reason))
    throw std::runtime_error("unreadable save file: " + reason);
  return data;
}

// Removing a file that is not there is no error, so this can be called before any save.
void ShipSceneTest::forgetSave() const { std::filesystem::remove(dataDir_ + "/playerInfo.dat"); }

}  // namespace gs::test
