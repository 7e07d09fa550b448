// xvfb.h: running the game's executable on a private virtual display.
#pragma once

#include <cstdlib>
#include <string>

namespace gs::test {

inline bool haveXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

// The shell command that runs `command` under Xvfb. A sanitizer build's leak
// check stays on: it knows the GL driver's ways (tools/sanitizer/leak_check.cpp).
inline std::string underXvfb(const std::string& command) {
  return GS_TEST_SOURCE_DIR "/frontend/with-xvfb " + command;
}

}  // namespace gs::test
