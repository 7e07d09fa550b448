// desktop.h: the windowed game: a GLFW window on the desktop, the page's
// canvas in the browser.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "runner/help_line.h"

namespace gs {

struct ProgramOptions;

// Front-end options, taken off the command line before the program's own:
//   --frames N        quit after N frames of fixed steps (for tests)
//   --screenshot FILE write the last frame as a PNG
//   --size WxH        window size (default 1280x720)
//   --max-pixel-ratio RATIO   in the browser, drawing-buffer pixels per CSS pixel at most (default 2):
//                         a phone's 3x screen would triple the pixels to fill for no visible gain
//   --import FILE     bring in a save file once the game has started, as dropping it onto the window does
struct DesktopOptions {
  long frames = 0;
  std::string screenshot;
  std::string importFile;
  int width = 1280, height = 720;
  float maxPixelRatio = 2.0f;
};

// The --help lines of these options.
std::span<const HelpLine> desktopOptionHelp();

// Removes the front-end options from `args` into `out`; false with `error` when one is malformed.
bool takeDesktopOptions(std::vector<std::string>& args, DesktopOptions& out, std::string& error);

// Opens the window on the ship scene (or the options' start scene) and plays until it closes.
int runDesktop(const ProgramOptions& options, const DesktopOptions& desktop);

}  // namespace gs
