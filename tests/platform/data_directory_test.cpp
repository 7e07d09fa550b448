// data_directory_test.cpp: where the save goes: XDG_DATA_HOME or HOME, each
// only when absolute, and no directory at all rather than the current one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/app_paths.h"
#include "support/fresh_dir.h"

namespace gs::test {
namespace {

// Sets (or, with none, removes) an environment variable for the scope, then puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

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
    const DataDirectoryChoice none = chooseDataDirectory("");
    EXPECT_EQ(none.path, "");
    EXPECT_NE(none.warning.find("the game will not be saved"), std::string::npos);
    EXPECT_EQ(none.error, "");
  }
  const std::string dir = freshTestDirectory();
  const DataDirectoryChoice made = chooseDataDirectory(dir + "/a/b");
  EXPECT_EQ(made.path, dir + "/a/b");
  EXPECT_TRUE(made.warning.empty() && made.error.empty());
  std::ofstream(dir + "/file") << "x";
  EXPECT_NE(chooseDataDirectory(dir + "/file").error.find("cannot use the data directory"), std::string::npos);
}

}  // namespace
}  // namespace gs::test
