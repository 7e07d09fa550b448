// asset_paths_test.cpp: where the game looks for its shipped files, and what
// it says when they are nowhere.
#include "platform/asset_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fresh_dir.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

struct Lookup {
  const char* chosen;
  const char* environment;
  const char* executableDirectory;
  std::vector<std::string> candidates;
};

void PrintTo(const Lookup& l, std::ostream* os) {
  *os << "chosen '" << l.chosen << "', environment '" << l.environment << "', program in '" << l.executableDirectory
      << "'";
}

class AssetCandidates : public ::testing::TestWithParam<Lookup> {};

TEST_P(AssetCandidates, AreTriedInOrder) {
  const Lookup& l = GetParam();
  EXPECT_EQ(assetCandidates(l.chosen, l.environment, l.executableDirectory), l.candidates);
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, AssetCandidates,
    ::testing::Values(
        // A folder the player names is the only one tried, so a typo is reported, not worked around.
        Lookup{"/games/gs", "/elsewhere", "/usr/bin", {"/games/gs"}},
        Lookup{"", "/elsewhere", "/usr/bin", {"/elsewhere"}},
        // A build tree, then an installed prefix, wherever it was moved.
        Lookup{"", "", "/home/me/gs/build", {"/home/me/gs/build/assets", "/home/me/gs/share/generation-ship"}},
        Lookup{"", "", "/opt/gs/bin", {"/opt/gs/bin/assets", "/opt/gs/share/generation-ship"}},
        Lookup{"", "", "", {}}));

TEST(AssetLookup, TheBuildTreeHoldsTheShippedFiles) {
  EXPECT_TRUE(holdsAssets(assetsDirectory())) << assetsDirectory();
  EXPECT_TRUE(fs::equivalent(fs::path(assetsDirectory()) / "scenes", fs::path(GS_ASSETS_DIR) / "scenes"));
}

TEST(AssetLookup, AChosenFolderWithoutScenesIsRefusedByName) {
  const std::string empty = freshTestDirectory();
  EXPECT_FALSE(holdsAssets(empty));
  std::string error;
  EXPECT_FALSE(locateAssets(empty, error));
  EXPECT_NE(error.find(empty), std::string::npos) << error;
  EXPECT_NE(error.find("--assets"), std::string::npos) << error;
  EXPECT_NE(error.find(kAssetsVariable), std::string::npos) << error;
}

TEST(AssetLookup, AChosenFolderWithScenesIsUsed) {
  const std::string dir = freshTestDirectory();
  fs::create_directories(fs::path(dir) / "scenes");
  std::string error;
  ASSERT_TRUE(locateAssets(dir, error)) << error;
  EXPECT_EQ(assetsDirectory(), dir);
  // Back to the build tree's files for the tests that run after this one in the same process.
  ASSERT_TRUE(locateAssets("", error)) << error;
}

}  // namespace
}  // namespace gs::test
