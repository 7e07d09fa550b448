// second_game_test.cpp: a window started on a data directory that another game
// plays on says so in one line and plays on; alone it says nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frontend/xvfb.h"
#include "platform/directory_lock.h"
#include "support/fresh_dir.h"
#include "support/read_file.h"

namespace gs::test {
namespace {

// Runs the window for a few frames on `dir`; returns its exit status and standard error.
int playBriefly(const std::string& dir, std::string& err) {
  const std::string errFile = dir + "/../second-game-stderr.txt";
  const std::string cmd = underXvfb(std::string(GS_EXECUTABLE) + " --scenes " GS_TEST_DATA_DIR
                                    "/frontend/showcase --start Showcase --data-dir " + dir +
                                    " --frames 2 2>" + errFile);
  const int status = std::system(cmd.c_str());
  err = readFile(errFile);
  return status;
}

TEST(SecondGame, SaysInOneLineThatAnotherGamePlaysOnItsDirectory) {
  if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const std::string dir = freshTestDirectory();
  std::string err;
  ASSERT_EQ(playBriefly(dir, err), 0) << err;
  EXPECT_EQ(err.find("another game"), std::string::npos) << err;

  const DataDirectoryClaim firstGame(dir);
  ASSERT_EQ(playBriefly(dir, err), 0) << err;
  const std::string line = "another game is playing on the data directory " + dir;
  const std::size_t at = err.find(line);
  ASSERT_NE(at, std::string::npos) << err;
  EXPECT_EQ(err.find("another game", at + 1), std::string::npos) << "said more than once: " << err;
}

}  // namespace
}  // namespace gs::test
