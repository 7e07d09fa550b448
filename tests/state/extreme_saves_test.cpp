// extreme_saves_test.cpp: well-formed saves whose every int stands at INT_MAX
// or INT_MIN (and, in some, every amount at the float range's ends) load into
// every scene, which then plays a few frames with every button pressed. Under
// the sanitizers any int overflow or out-of-range conversion stops the test.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <variant>

#include "platform/file_io.h"
#include "game_classes.h"
#include "platform/world.h"
#include "save_test_support.h"
#include "state/game_manager.h"
#include "state/save_layout.h"
#include "support/fresh_dir.h"

namespace gs::test {
namespace {

struct Extreme {
  const char* name;
  int everyInt;
  std::optional<float> everyFloat;  // none: the new game's amounts
};

// Keeps the generated test names readable.
void PrintTo(const Extreme& e, std::ostream* os) { *os << e.name; }

// The new game's record with every int member and int array entry set to
// `e.everyInt`, and every float ones to `e.everyFloat` when it has one.
PlayerData extremeRecord(const Extreme& e) {
  PlayerData d = newGameRecord();
  using P = PlayerData;
  for (const save::MemberLayout& m : save::playerDataMembers()) {
    if (auto i = std::get_if<int P::*>(&m.field)) d.*(*i) = e.everyInt;
    if (auto ia = std::get_if<std::vector<int> P::*>(&m.field))
      for (int& v : d.*(*ia)) v = e.everyInt;
    if (!e.everyFloat) continue;
    if (auto f = std::get_if<float P::*>(&m.field)) d.*(*f) = *e.everyFloat;
    if (auto fa = std::get_if<std::vector<float> P::*>(&m.field))
      for (float& v : d.*(*fa)) v = *e.everyFloat;
  }
  return d;
}

class ExtremeSaveTest : public ::testing::TestWithParam<Extreme> {};

TEST_P(ExtremeSaveTest, LoadsAndPlaysEveryScene) {
  const std::string dir = freshTestDirectory();
  const std::vector<std::uint8_t> bytes = writeSaveStream(extremeRecord(GetParam()));
  resetColonyToNewGame();
  World world({&gameClasses(), {}, {}, dir, 5});
  for (const std::string& scene : world.scenes().names()) {
    SCOPED_TRACE(scene);
    // Every scene starts from the extreme save itself, not from what the previous one made of it.
    std::string reason;
    ASSERT_TRUE(writeFileAtomically(dir + "/playerInfo.dat", bytes, reason)) << reason;
    // A body to land on, so that a surface scene keeps one.
    colony().ship.bodySelection = 1;
    // Standard error is left alone, so that a sanitizer's report shows.
    world.loadSceneNow(scene);
    EXPECT_EQ(colony().ship.maxResourcesQuant[0], GetParam().everyInt) << "the save was not loaded";
    world.step(1.0f / 60);
    // Every button shown, pressed and released, with a frame after each; twice,
    // so that the buttons of the panels opened the first time are pressed too.
    for (int pass = 0; pass < 2 && world.currentScene() == scene; ++pass) {
      for (ObjectId id : std::vector<ObjectId>(world.objects())) {
        const GameObject* o = world.get(id);
        if (!o || !o->button || o->isTemplate() || !o->activeInHierarchy()) continue;
        const Button b = *o->button;
        for (const std::string* op : {&b.press, &b.release, &b.click}) world.callButton(id, *op);
        world.step(1.0f / 60);
      }
    }
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60);
  }
  resetColonyToNewGame();
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ExtremeSaveTest,
    ::testing::Values(Extreme{"IntsAtIntMax", INT_MAX, std::nullopt}, Extreme{"IntsAtIntMin", INT_MIN, std::nullopt},
                      Extreme{"IntsAtIntMaxAmountsAtFloatMax", INT_MAX, FLT_MAX},
                      Extreme{"IntsAtIntMinAmountsAtFloatMax", INT_MIN, FLT_MAX},
                      Extreme{"IntsAtIntMaxAmountsAtMinusFloatMax", INT_MAX, -FLT_MAX},
                      Extreme{"IntsAtIntMinAmountsAtMinusFloatMax", INT_MIN, -FLT_MAX}),
    [](const ::testing::TestParamInfo<Extreme>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gs::test
