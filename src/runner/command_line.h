// command_line.h: the program's options and the headless run they start.
//
//   generation-ship --headless [--data-dir DIR] [--seed N] [--dt SECONDS]
//                   [--script FILE] [--start SCENE] [--scenes DIR] [--assets DIR]
//   generation-ship --soak HOURS [--seed N] [--data-dir DIR] [--start SCENE] [--scenes DIR]
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runner/help_line.h"

namespace gs {

struct ProgramOptions {
  bool headless = false;
  std::string dataDirectory;  // empty: the platform's default
  std::optional<std::uint64_t> seed;  // none: 0 with --headless, a fresh one in a window
  float dt = 1.0f / 60.0f;
  std::string script;         // empty: standard input
  std::string startScene;     // loaded before the script's first line
  std::string scenesDirectory;  // empty: the shipped scenes
  std::string assetsDirectory;  // empty: found beside the program (platform/asset_paths.h)
  double soakHours = 0.0;       // above 0: a soak of this much game time instead of a script
};

// Reads the command line; an error message instead when it is malformed.
std::optional<ProgramOptions> parseProgramOptions(const std::vector<std::string>& args, std::string& error);

// The --help lines of the options above, in the order shown.
std::span<const HelpLine> programOptionHelp();

// The start of the message for an option parseProgramOptions does not know.
inline constexpr std::string_view kUnknownOption = "unknown option";

class Runner;
class World;
struct WorldDesc;

// The game's world as the options ask for it: the game's classes, the data
// directory (made when missing; a warning in `warning`, for the caller to log,
// when there is none to save in), the scenes and the seed; throws LoadError
// when the data directory cannot be used. (The page's program logs without
// streams, so the warning does not go to one here.)
WorldDesc gameWorldDesc(const ProgramOptions& options, std::string& warning);

// Adds commands to the runner before the script starts (the front end's screen commands).
using RunnerSetup = std::function<void(Runner&, World&)>;

// Runs the game without a window and returns the process exit status (a soak,
// --soak, is the soak library's own program: runSoakProgram in soak.h). Without
// a data directory in the options it plays in a fresh temporary one, removed at
// the end: a replayed script never touches the player's save.
int runHeadless(const ProgramOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
                const RunnerSetup& setup = {});

}  // namespace gs
