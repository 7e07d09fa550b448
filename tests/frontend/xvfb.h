// xvfb.h: running the game's executable on a private virtual display.
#pragma once

#include <cstdlib>
#include <string>

namespace gs::test {

inline bool haveXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

// The shell command that runs `command` under Xvfb; Mesa's drivers keep
// allocations to the end, which the leak checker would report.
inline std::string underXvfb(const std::string& command) {
  return "ASAN_OPTIONS=detect_leaks=0 " GS_TEST_SOURCE_DIR "/frontend/with-xvfb " + command;
}

}  // namespace gs::test
