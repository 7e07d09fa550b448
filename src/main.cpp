// main.cpp: program entry: reads the options and starts the game.
#include <iostream>

#include "frontend/desktop.h"
#include "frontend/screen_commands.h"
#include "platform/log.h"
#include "runner/command_line.h"

int main(int argc, char** argv) {
  std::string error;
  std::vector<std::string> args(argv + 1, argv + argc);
  gs::DesktopOptions desktop;
  if (!gs::takeDesktopOptions(args, desktop, error)) {
    gs::logFault(error);
    return 2;
  }
  const auto options = gs::parseProgramOptions(args, error);
  if (!options) {
    gs::logFault(error);
    return 2;
  }
  if (!options->headless) return gs::runDesktop(*options, desktop);
  return gs::runHeadless(*options, std::cin, std::cout, std::cerr, gs::addScreenCommands);
}
