// compact_scenes_test.cpp: the compact form the game reads of each shipped
// scene is its JSON, checked: the same description, written by the same
// checker, and refused when a byte of it changes.
#include <gtest/gtest.h>

#include <string>

#include "content/shipped_scenes.h"
#include "platform/compact_scene.h"
#include "support/read_file.h"

namespace gs::test {
namespace {

class CompactScene : public ::testing::TestWithParam<std::string> {
 protected:
  std::string compactFile() const { return std::string(GS_ASSETS_DIR) + "/scenes/" + GetParam() + ".scene"; }
};

TEST_P(CompactScene, IsItsJsonChecked) {
  const SceneDesc checked = shippedScene(GetParam());
  const std::string shipped = readFile(compactFile());
  EXPECT_TRUE(shipped == compactScene(checked)) << compactFile() << " is not its JSON's; ./dev scenes writes it again";
  EXPECT_EQ(readCompactSceneFile(GetParam(), compactFile(), gameClasses()).objects, checked.objects);
}

TEST_P(CompactScene, IsRefusedWhenAByteChanges) {
  const std::string shipped = readFile(compactFile());
  ASSERT_FALSE(shipped.empty());
  for (std::size_t i : {std::size_t{0}, std::size_t{9}, std::size_t{20}, shipped.size() / 2, shipped.size() - 1}) {
    std::string changed = shipped;
    changed[i] = static_cast<char>(changed[i] + 1);
    EXPECT_THROW(readCompactScene(GetParam(), compactFile(), changed, gameClasses()), SceneError) << "byte " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, CompactScene, ::testing::ValuesIn(shippedSceneNames()));

}  // namespace
}  // namespace gs::test
