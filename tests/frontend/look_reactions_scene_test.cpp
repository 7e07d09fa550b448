// look_reactions_scene_test.cpp: the scene checker reads look reactions and
// refuses malformed ones.
#include <gtest/gtest.h>

#include "frontend/recorder.h"
#include "platform/scene_json.h"

namespace gs::test {
namespace {

// Wraps the reaction in the smallest scene these tests need: one object whose look holds a list of
// just that reaction. That is why ReadsEveryKey looks at objects[0] and reactions.at(0).
nlohmann::json sceneWithReaction(const nlohmann::json& reaction) {
  return {{"objects", {{{"name", "Astronaut"}, {"look", {{"reactions", {reaction}}}}}}}};
}

TEST(LookReactionsScene, ReadsEveryKey) {
  const SceneDesc s = checkScene("T", "t.json",
                                 sceneWithReaction({{"param", "Damaged"}, {"above", 0.5}, {"tint", "#ff0000"},
                                                    {"offset", {0, 1}}, {"rotate", 90}, {"bob", 0.1},
                                                    {"blink", 4}, {"visible", false}}),
                                 recorderClasses());
  const LookReaction& r = s.objects[0].look->reactions.at(0);
  EXPECT_EQ(r.param, "Damaged");
  EXPECT_FLOAT_EQ(r.above, 0.5f);
  EXPECT_TRUE(r.tinted);
  // The six-digit colour gives full red and an alpha of 1; that a tint was given at all is kept
  // apart, in tinted.
  EXPECT_EQ(r.tint, (Color{1, 0, 0, 1}));
  // The offset is written with two numbers, and z is filled in as 0.
  EXPECT_EQ(r.offset, (Vec3{0, 1, 0}));
  EXPECT_FLOAT_EQ(r.rotate, 90);
  EXPECT_FLOAT_EQ(r.bob, 0.1f);
  EXPECT_FLOAT_EQ(r.blink, 4);
  // The JSON bool does not stay a bool: false is read as HideWhile.
  EXPECT_EQ(r.visibility, LookReaction::Visibility::HideWhile);
}

TEST(LookReactionsScene, RefusesMalformedReactions) {
  // Each entry has one thing wrong, so a refusal points to that rule. The first uses a tint that
  // ReadsEveryKey accepts, which leaves the absent param as the only cause.
  const std::pair<const char*, nlohmann::json> cases[] = {
      {"no parameter", {{"tint", "#ff0000"}}},
      {"empty parameter", {{"param", ""}}},
      {"unknown key", {{"param", "Walk"}, {"wobble", 1}}},
      {"bad colour", {{"param", "Walk"}, {"tint", "red"}}},
      {"negative blink", {{"param", "Walk"}, {"blink", -1}}},
      {"visible not a bool", {{"param", "Walk"}, {"visible", 1}}}};
  for (const auto& [name, reaction] : cases)
    EXPECT_THROW(checkScene("T", "t.json", sceneWithReaction(reaction), recorderClasses()), SceneError) << name;
}

}  // namespace
}  // namespace gs::test
