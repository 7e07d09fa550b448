// screen_commands.h: the runner's screen commands, in CSS pixels from the
// screen's top-left corner (a 1280 x 720 window unless `screen` says otherwise):
//   screen W H [RATIO]   the screen from here on: W x H CSS pixels, RATIO buffer pixels each (1)
//   tap X Y      press and release at a point (a click when it hits a button)
//   hold X Y     press at a point and keep holding
//   release      let go of the held point there
//   key NAME     press and release a key ("Left", "Space", "E", "Escape" ...)
//   screenshot FILE   a PNG of the current frame (needs a display: run under xvfb-run)
#pragma once

#include <span>

#include "runner/help_line.h"

namespace gs {

class Runner;
class World;

// The --help lines of these commands.
std::span<const HelpLine> screenCommandHelp();

// Adds the commands to a runner over `world`; they live as long as the runner.
void addScreenCommands(Runner& runner, World& world);

}  // namespace gs
