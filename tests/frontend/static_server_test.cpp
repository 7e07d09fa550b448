// static_server_test.cpp: runs the site server's checks (static_server_check.cjs)
// under Node.js: only the site's own files, compressed, from any folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/fresh_dir.h"

namespace gs::test {
namespace {

TEST(StaticServer, ServesTheSitesOwnFilesOnlyCompressedFromAnyFolder) {
  if (std::system("command -v node >/dev/null 2>&1") != 0) GTEST_SKIP() << "Node.js is not installed";
  const std::string command =
      "node " GS_TEST_SOURCE_DIR "/frontend/static_server_check.cjs " + freshTestDirectory() + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace gs::test
