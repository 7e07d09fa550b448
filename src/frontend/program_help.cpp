// program_help.cpp: --help and the usage.
#include "frontend/program_help.h"

#include <algorithm>
#include <ostream>
#include <span>

#include "frontend/desktop.h"
#include "frontend/screen_commands.h"
#include "runner/command_line.h"
#include "runner/runner.h"

namespace gs {

namespace {

constexpr HelpLine kInformationHelp[] = {
    {"--help", "print this help and exit"},
    {"--version", "print the version (and the commit it was built from) and exit"},
};

// Prints the lines with their usages in one column as wide as the widest.
void printLines(std::ostream& out, std::initializer_list<std::span<const HelpLine>> groups) {
  // The width is taken over all groups before anything is printed, so their texts line up. With
  // the two information lines alone it is 9, from "--version", and "--help" is followed by 9 + 2 -
  // 6 = 5 spaces.
  std::size_t width = 0;
  for (const auto& group : groups)
    for (const HelpLine& l : group) width = std::max(width, l.usage.size());
  for (const auto& group : groups)
    for (const HelpLine& l : group)
      out << "  " << l.usage << std::string(width + 2 - l.usage.size(), ' ') << l.text << "\n";
}

}  // namespace

// Takes the options from the tables of their owners, so an option added to one of those shows here
// without a change.
void printUsage(std::ostream& out) {
  out << "Usage: generation-ship [OPTION]...\n"
         "Keep a colony alive aboard a generation ship travelling between star systems.\n"
         "Without --headless it opens a window: arrows or WASD walk, space fires, E collects,\n"
         "Escape backs out of a panel, M mutes, F11 switches full screen.\n"
         "\n"
         "Options:\n";
  // One call for the three tables gives them a common column; separate calls would each measure
  // their own.
  printLines(out, {programOptionHelp(), desktopOptionHelp(), kInformationHelp});
}

void printHelp(std::ostream& out) {
  printUsage(out);
  out << "\n"
         "Runner commands (with --headless; one a line, # starts a comment):\n";
  // Measured apart from the options, so this column may start elsewhere.
  printLines(out, {runnerCommandHelp(), screenCommandHelp()});
  out << "\n"
         "A failed expect ends the run with status 1, any other fault with status 2; both name the line.\n";
}

}  // namespace gs
