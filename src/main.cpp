// main.cpp: program entry: reads the options and starts the game.
#include <cstdio>
#ifndef __EMSCRIPTEN__
#include <iostream>
#endif

#include "frontend/desktop.h"
#include "frontend/screen_commands.h"
#include "runner/command_line.h"

int main(int argc, char** argv) {
  std::string error;
  std::vector<std::string> args(argv + 1, argv + argc);
  gs::DesktopOptions desktop;
  if (!gs::takeDesktopOptions(args, desktop, error)) {
    std::fprintf(stderr, "generation-ship: %s\n", error.c_str());
    return 2;
  }
  const auto options = gs::parseProgramOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "generation-ship: %s\n", error.c_str());
    return 2;
  }
#ifdef __EMSCRIPTEN__
  // The page only ever starts the window (its address gives --start and --scenes);
  // the headless runner and the soak stay out of the download.
  return gs::runDesktop(*options, desktop);
#else
  if (!options->headless) return gs::runDesktop(*options, desktop);
  return gs::runHeadless(*options, std::cin, std::cout, std::cerr, gs::addScreenCommands);
#endif
}
