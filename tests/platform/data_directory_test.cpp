// data_directory_test.cpp: where the save goes: XDG_DATA_HOME or HOME, each
// only when absolute, and no directory at all rather than the current one;
// where an export goes: the downloads folder xdg-user-dirs names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/app_paths.h"
#include "support/fresh_dir.h"
#include "support/scoped_env.h"

namespace gs::test {
namespace {

// An empty variable counts the same as an unset one. For "relative/data" with home "/home/p", the
// first is passed over and the result is /home/p/.local/share/generation-ship; with both relative,
// the result is empty.
TEST(DataDirectoryTest, OnlyAbsoluteXdgDataHomeOrHomeCount) {
  const std::optional<std::string> unset;
  const struct {
    std::optional<std::string> xdg, home;
    std::string expected;
  } cases[] = {
      {"/data", "/home/p", "/data/generation-ship"},
      {"relative/data", "/home/p", "/home/p/.local/share/generation-ship"},
      {"", "/home/p", "/home/p/.local/share/generation-ship"},
      {unset, "/home/p", "/home/p/.local/share/generation-ship"},
      {"relative/data", "relative/home", ""},
      {unset, "", ""},
      {unset, unset, ""},
  };
  // Both variables are set for each case, including to unset, so the environment the tests are run
  // in cannot decide a result.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdg.value_or("(unset)") + " " + c.home.value_or("(unset)"));
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(defaultDataDirectory(), c.expected);
  }
}

TEST(DataDirectoryTest, ARunWithoutOneIsWarnedAndOneThatCannotBeMadeIsAnError) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    // An empty argument names no directory, so the choice falls to the two variables, both unset
    // here. The outcome is a warning with an empty path, not an error.
    const DataDirectoryChoice none = chooseDataDirectory("");
    EXPECT_EQ(none.path, "");
    EXPECT_NE(none.warning.find("the game will not be saved"), std::string::npos);
    EXPECT_EQ(none.error, "");
  }
  const std::string dir = freshTestDirectory();
  // Neither a nor b exists yet, and the choice must still succeed with the path just as it was
  // given.
  const DataDirectoryChoice made = chooseDataDirectory(dir + "/a/b");
  EXPECT_EQ(made.path, dir + "/a/b");
  EXPECT_TRUE(made.warning.empty() && made.error.empty());
  // A plain file at the chosen name cannot serve as a directory, which has to come back as an
  // error.
  std::ofstream(dir + "/file") << "x";
  EXPECT_NE(chooseDataDirectory(dir + "/file").error.find("cannot use the data directory"), std::string::npos);
}

TEST(DataDirectoryTest, ExportsGoToTheDownloadsFolderTheUserNamed) {
  const std::string home = freshTestDirectory();
  const std::string config = home + "/config";
  std::filesystem::create_directories(config);
  std::filesystem::create_directories(home + "/Telechargements");
  std::filesystem::create_directories(home + "/elsewhere");
  // HOME and XDG_CONFIG_HOME point into the test's own directory, so the folders of whoever runs
  // the tests play no part.
  ScopedEnv homeVar("HOME", home);
  ScopedEnv configVar("XDG_CONFIG_HOME", config);
  const struct {
    std::optional<std::string> dirs;  // the user-dirs.dirs file's text; none: no file
    bool downloadsExists;
    std::string expected;
  } cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOWNLOAD_DIR=\"$HOME/Telechargements\"\n", false,
       home + "/Telechargements"},
      {"# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"" + home + "/elsewhere\"\n", false,
       home + "/elsewhere"},
      // A folder that is gone, or a value that is no path, falls back to ~/Downloads, else the home folder.
      {"XDG_DOWNLOAD_DIR=\"$HOME/gone\"\n", true, home + "/Downloads"},
      {"XDG_DOWNLOAD_DIR=\"relative\"\n", false, home},
      {std::nullopt, true, home + "/Downloads"},
      {std::nullopt, false, home},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dirs.value_or("(no file)"));
    // The cases share one home, so each starts by clearing what the last one left. Without this,
    // the Downloads folder made for the third case would still be there in the fourth, which
    // expects the home folder itself.
    std::filesystem::remove(config + "/user-dirs.dirs");
    if (c.dirs) std::ofstream(config + "/user-dirs.dirs") << *c.dirs;
    std::filesystem::remove_all(home + "/Downloads");
    if (c.downloadsExists) std::filesystem::create_directories(home + "/Downloads");
    EXPECT_EQ(downloadsDirectory(), c.expected);
  }
  // The last case left no user-dirs.dirs file, so without HOME there is nothing to build a path
  // from and the answer is empty.
  ScopedEnv noHome("HOME", std::nullopt);
  EXPECT_EQ(downloadsDirectory(), "");
}

}  // namespace
}  // namespace gs::test
