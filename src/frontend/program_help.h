// program_help.h: the text of --help, gathered from the tables of the options
// and runner commands where each is parsed or registered.
#pragma once

#include <iosfwd>

namespace gs {

// The synopsis and every option, one line each (also shown for an unknown option).
void printUsage(std::ostream& out);

// The usage, then every runner command, one line each.
void printHelp(std::ostream& out);

}  // namespace gs
