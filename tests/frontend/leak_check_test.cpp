// leak_check_test.cpp: the sanitizer build's program plays in a real window
// under Xvfb with the leak check on and ends cleanly, while the same program
// with a leak of ours planted in it (tests/tools/planted_leak.cpp) fails on
// that leak alone, not on a stand-in GL driver's.
// Only sanitizer builds have a leak check, and so these tests.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/xvfb.h"
#include "support/read_file.h"

#ifdef GS_PLANTED_LEAK_PROGRAM
namespace gs::test {
namespace {

struct Session {
  int status = -1;     // the exit status; -1 when it did not exit normally
  std::string report;  // what it printed on standard error
};

// 120 frames in a window, then the leak check at exit.
Session playInAWindow(const std::string& program, const std::string& name) {
  const std::string dir = ::testing::TempDir() + "/leak_check_" + name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string command = underXvfb("env ASAN_OPTIONS=detect_leaks=1 " + program + " --frames 120 --data-dir " +
                                        dir + " 2>" + dir + "/stderr.txt");
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir + "/stderr.txt")};
}

TEST(LeakCheck, AWindowedSessionEndsCleanly) {
  if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const Session session = playInAWindow(GS_EXECUTABLE, "game");
  EXPECT_EQ(session.status, 0) << session.report;
  EXPECT_EQ(session.report.find("LeakSanitizer"), std::string::npos) << session.report;
}

TEST(LeakCheck, ALeakOfOursStillFailsTheProgram) {
  if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const Session session = playInAWindow(GS_PLANTED_LEAK_PROGRAM, "planted");
  EXPECT_NE(session.status, 0) << session.report;
  EXPECT_NE(session.report.find("LeakSanitizer: detected memory leaks"), std::string::npos) << session.report;
  EXPECT_NE(session.report.find("plantLeakOfOurs"), std::string::npos) << session.report;
  // The stand-in driver's 48 bytes are let be: ours, 64 bytes, are the whole report.
  EXPECT_EQ(session.report.find("gsFakeDriverCall"), std::string::npos) << session.report;
  EXPECT_NE(session.report.find("64 byte(s) leaked in 1 allocation(s)"), std::string::npos) << session.report;
}

}  // namespace
}  // namespace gs::test
#endif
