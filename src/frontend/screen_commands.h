// screen_commands.h: the runner's screen commands, in logical coordinates of
// the 1280 x 720 reference layout from the top-left corner:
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
