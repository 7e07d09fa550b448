// main.cpp: program entry: reads the options, finds the game's files and starts the game.
// The page's program (emscripten) only ever opens the window: its address gives
// --start and --scenes, so help, the headless runner and the streams they print
// with stay out of its download.
#include <optional>
#include <string>
#include <vector>
#ifndef __EMSCRIPTEN__
#include <iostream>
#endif

#include "build_info.h"
#include "frontend/desktop.h"
#include "frontend/program_help.h"
#include "frontend/screen_commands.h"
#include "platform/asset_paths.h"
#include "platform/log.h"
#include "runner/command_line.h"
#include "runner/soak.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
#ifndef __EMSCRIPTEN__
  for (const std::string& a : args) {
    if (a == "--help") {
      gs::printHelp(std::cout);
      return 0;
    }
    if (a == "--version") {
      std::cout << "generation-ship " << GS_VERSION_TEXT << "\n";
      return 0;
    }
  }
#endif
  std::string error;
  gs::DesktopOptions desktop;
  std::optional<gs::ProgramOptions> options;
  if (gs::takeDesktopOptions(args, desktop, error)) options = gs::parseProgramOptions(args, error);
  if (!options) {
    gs::logFault(error);
#ifndef __EMSCRIPTEN__
    if (error.starts_with(gs::kUnknownOption))
      gs::printUsage(std::cerr);
    else
      std::cerr << "(generation-ship --help lists every option)\n";
#endif
    return 2;
  }
  if (!gs::locateAssets(options->assetsDirectory, error)) {
    gs::logFault(error);
    return 2;
  }
#ifdef __EMSCRIPTEN__
  return gs::runDesktop(*options, desktop);
#else
  if (options->soakHours > 0.0) return gs::runSoakProgram(*options, std::cout, std::cerr);
  if (!options->headless) return gs::runDesktop(*options, desktop);
  return gs::runHeadless(*options, std::cin, std::cout, std::cerr, gs::addScreenCommands);
#endif
}
