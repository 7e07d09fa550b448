// desktop_window.h: the real game window under Xvfb, played with clicks, keys
// and dropped files (tests/tools/x_window), for the desktop tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/button_points.h"
#include "frontend/xvfb.h"
#include "platform/file_io.h"
#include "state/game_manager.h"
#include "state/player_data.h"
#include "state/save_stream.h"
#include "support/fresh_dir.h"
#include "support/read_file.h"

namespace gs::test {

class DesktopWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    dir = freshTestDirectory();
    std::filesystem::create_directories(dir + "/data");
    points = buttonPoints(dir + "/probe", {"GenerationShip"});
  }

  // " click X Y" on a button's centre.
  std::string click(const std::string& button) const {
    const ButtonPoint p = points.at(button);
    std::ostringstream out;
    out << " click " << static_cast<int>(p.x) << " " << static_cast<int>(p.y);
    return out.str();
  }

  // Starts the game in a 1280 x 720 window with `options` and `environment` (NAME=VALUE ...),
  // plays `hand` on it once the window is called `title` (x_window commands; none: the options
  // end the game), then runs `after` in the shell (the game's process id is $game) and waits for
  // the game to end. Returns the game's exit status and leaves its output in `out`. The game
  // gives its window the title "Generation Ship" once it takes input.
  int play(const std::string& hand, const std::string& after = "", const std::string& options = "",
           const std::string& environment = "", const std::string& title = "Generation Ship") {
    const std::string script = dir + "/play.sh";
    std::ofstream(script) << environment << " " GS_EXECUTABLE " --size 1280x720 --data-dir " << dir << "/data "
                          << options << " >" << dir << "/out.txt 2>&1 &\n"
                          << "game=$!\n"
                          << (hand.empty() ? "" : GS_X_WINDOW " '" + title + "' wait 60" + hand +
                                                      " || { kill $game; exit 90; }")
                          << "\n"
                          << after << "\n"
                          << "wait $game\n";
    const int status = std::system(underXvfb("sh " + script).c_str());
    out = readFile(dir + "/out.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The save file's bytes; empty when there is none.
  std::vector<std::uint8_t> bytesOf(const std::string& path) const {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    readWholeFile(path, kMaxSaveFileBytes, bytes, reason);
    return bytes;
  }

  std::optional<PlayerData> save() const {
    PlayerData data;
    std::string reason;
    if (!readSaveStream(bytesOf(dir + "/data/playerInfo.dat"), data, reason)) return std::nullopt;
    return data;
  }

  // The game's lines in its output that say what leaving did to the save.
  std::vector<std::string> leavingLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("generation-ship: ", 0) == 0 && line.find(" on leaving") != std::string::npos)
        lines.push_back(line);
    return lines;
  }

  std::string dir, out;
  std::map<std::string, ButtonPoint> points;
};

}  // namespace gs::test
