// main.cpp: program entry: reads the options and starts the game.
#include <iostream>

#include "runner/command_line.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = gs::parseProgramOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "generation-ship: " << error << "\n";
    return 2;
  }
  if (!options->headless) {
    std::cerr << "generation-ship: this build has no window yet; run it with --headless\n";
    return 2;
  }
  return gs::runHeadless(*options, std::cin, std::cout, std::cerr);
}
