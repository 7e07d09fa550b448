// command_line.cpp: option parsing and the headless run.
#include "runner/command_line.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "game_classes.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/world.h"
#include "runner/runner.h"
#include "runner/scratch_directory.h"

namespace gs {

namespace {

// Text for --help only: parseProgramOptions compares against its own literals, so a new option or
// a changed default has to be entered in both places.
constexpr HelpLine kOptionHelp[] = {
    {"--headless", "run without a window, playing the runner commands that --help lists"},
    {"--script FILE", "play the runner commands in FILE (default: standard input)"},
    {"--start SCENE", "open SCENE first (default: GenerationShip in a window, none with --headless)"},
    {"--scenes DIR", "read the scenes from DIR instead of the shipped ones"},
    {"--seed N", "seed the game's random numbers with N (default: 0 with --headless, a fresh seed at every start in a window)"},
    {"--dt SECONDS", "game time of one fixed frame step (default 1/60)"},
    {"--soak HOURS",
     "press random buttons for HOURS of game time, checking the game after every frame (a --data-dir for it must be "
     "empty or missing)"},
    {"--data-dir DIR",
     "keep the save file playerInfo.dat in DIR (default in a window $XDG_DATA_HOME/generation-ship, else "
     "$HOME/.local/share/generation-ship, each only when absolute; --headless and --soak play in a fresh temporary "
     "directory, removed at the end, so that they never touch your save)"},
    {"--assets DIR", "read the game's own files from DIR (default $GENERATION_SHIP_ASSETS, else found beside the program)"},
};

}  // namespace

std::span<const HelpLine> programOptionHelp() { return kOptionHelp; }

// Goes through the arguments once, left to right. An option given twice keeps its last value, and
// the first malformed one ends the parse with `error` set; on success `error` is left as the
// caller passed it.
std::optional<ProgramOptions> parseProgramOptions(const std::vector<std::string>& args, std::string& error) {
  ProgramOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves `i` onto it, so the loop's own increment steps
    // past the value. What follows is taken as it stands, even another option: --script --soak
    // makes the script's name "--soak".
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir" || a == "--script" || a == "--start" || a == "--scenes" || a == "--assets") {
      const std::string* v = value();
      // The conditionals yield the chosen member itself, not a copy, because all five are
      // std::string lvalues; a member of another type would break the assignment.
      if (!v) return std::nullopt;
      (a == "--data-dir" ? o.dataDirectory
       : a == "--script" ? o.script
       : a == "--start"  ? o.startScene
       : a == "--scenes" ? o.scenesDirectory
                         : o.assetsDirectory) = *v;
    } else if (a == "--seed") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      char* end = nullptr;
      o.seed = std::strtoull(v->c_str(), &end, 10);
      // strtoull stops at the first character it cannot use, so 12x leaves `end` on the x and is
      // refused. An empty value leaves `end` on the terminator and needs its own test, and -1
      // would otherwise wrap to the largest seed.
      if (v->empty() || *end != '\0' || (*v)[0] == '-') {
        error = "--seed needs a whole number, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--soak") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      char* end = nullptr;
      o.soakHours = std::strtod(v->c_str(), &end);
      // Written as !(hours > 0) so that nan, which strtod accepts and which fails the comparison,
      // is refused along with 0 and negatives; inf passes that test and is caught by isfinite.
      if (v->empty() || *end != '\0' || !(o.soakHours > 0.0) || !std::isfinite(o.soakHours)) {
        error = "--soak needs a positive number of hours, not '" + *v + "'";
        return std::nullopt;
      }
      o.headless = true;
    } else if (a == "--dt") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      char* end = nullptr;
      o.dt = std::strtof(v->c_str(), &end);
      if (v->empty() || *end != '\0' || !(o.dt > 0.0f) || !std::isfinite(o.dt)) {
        error = "--dt needs a positive number of seconds, not '" + *v + "'";
        return std::nullopt;
      }
    } else {
      error = std::string(kUnknownOption) + " '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

WorldDesc gameWorldDesc(const ProgramOptions& options, std::string& warning) {
  WorldDesc desc;
  desc.classes = &gameClasses();
  const DataDirectoryChoice data = chooseDataDirectory(options.dataDirectory);
  if (!data.error.empty()) throw LoadError(data.error);
  warning = data.warning;
  desc.dataDirectory = data.path;
  desc.scenesDir = options.scenesDirectory;
  // The shipped scenes were checked when they were written; others are checked as they are read.
  desc.compactScenes = options.scenesDirectory.empty();
  desc.seed = options.seed.value_or(0);  // scripts replay the same game; a window draws a fresh one
  return desc;
}

int runHeadless(const ProgramOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
                const RunnerSetup& setup) {
  try {
    // A replayed script never touches the player's save: without --data-dir it plays in
    // a fresh directory of its own, removed at the end.
    ProgramOptions o = options;
    // Declared before `world`, so it is destroyed after it and the directory outlives the world
    // that plays in it.
    std::optional<ScratchDirectory> scratch;
    if (o.dataDirectory.empty()) {
      scratch.emplace("gs_headless_");
      if (scratch->path().empty()) throw LoadError(scratch->error());
      o.dataDirectory = scratch->path();
    }
    std::string warning;
    World world(gameWorldDesc(o, warning));
    if (!warning.empty()) logFault(err, warning);
    // Every shipped scene is checked up front, so a broken file stops the game before play starts.
    for (const std::string& name : world.scenes().names()) world.sceneDesc(name);
    Runner runner(world, options.dt, out);
    // Runs after the built-in commands are registered, so a command of the same name replaces the
    // built-in one, and before --start.
    if (setup) setup(runner, world);
    if (!o.startScene.empty()) runner.execute("scene " + o.startScene);
    if (o.script.empty()) return runner.run(in, "stdin", err);
    // A directory opens as a stream that reads nothing, so it is refused by name.
    std::error_code ec;
    std::ifstream file;
    // With `ec` given, a path that cannot be examined counts as no directory instead of throwing;
    // open then fails, so a missing file and a directory share the message below.
    if (!std::filesystem::is_directory(options.script, ec)) file.open(options.script);
    if (!file.is_open()) {
      logFault(err, "cannot read the script " + options.script);
      return 2;
    }
    const int status = runner.run(file, options.script, err);
    // run ends its loop on a read error just as at the end of the file, so without this test a
    // script cut short would return its status as if played to the end.
    if (file.bad()) {
      logFault(err, "reading the script " + options.script + " failed");
      return 2;
    }
    return status;
  } catch (const std::exception& e) {
    logFault(err, e.what());
    return 2;
  }
}

}  // namespace gs
