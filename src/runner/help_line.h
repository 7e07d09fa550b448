// help_line.h: one line of the program's --help: an option or a runner
// command with its argument, and what it does.
#pragma once

#include <string_view>

namespace gs {

struct HelpLine {
  std::string_view usage;  // "--seed N", "press [CLASS.]OPERATION [INT]"
  std::string_view text;   // what it does, one line
};

}  // namespace gs
