// soak.h: a long seeded headless run that presses random buttons of whatever
// scene is showing, starts the program again after a quit and at each leg (from
// its save, as a new game, or as a new game with a full stock), and checks the
// game after every frame: no colony float is NaN or infinite, no colony array
// loses slots, no object position goes bad, the save file on disk always reads
// back, and objects, delayed calls and heap do not grow from the first half of
// the run to the second. Each leg pursues a goal (soak_play.h) that leans the
// presses toward a riot fought and calmed, a journey or a lost colony, and the
// run counts what it reached; a run of ten hours or more fails when it missed
// any of it.
//
//   SoakOptions o;  o.gameSeconds = 600;  o.seed = 7;  o.dataDirectory = dir;
//   const SoakReport r = runSoak(o, std::cout);
//   if (!r.ok()) for (const auto& f : r.faults) std::cerr << f << "\n";
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace gs {

class ClassRegistry;
struct ProgramOptions;

struct SoakOptions {
  double gameSeconds = 600.0;
  std::uint64_t seed = 1;
  float dt = 1.0f / 60.0f;
  std::string dataDirectory;    // must exist; the run saves there
  std::string scenesDirectory;  // empty: the shipped scenes
  const ClassRegistry* classes = nullptr;  // empty: the game's classes
  std::string startScene;       // empty: the ship, else the first scene shipped
  float pressesPerSecond = 3.0f;
  double saveEverySeconds = 30.0;  // the run asks the save manager to save this often
  double progressEverySeconds = 3600.0;  // a progress line on the log this often
  // A new leg starts this often (0: never), or a minute after its goal was reached.
  double legSeconds = 1200.0;
  // Fail when the run missed a journey to any system, a landing in a riot, a kill, a
  // calmed riot, a death or a lost colony (runSoakProgram asks it of ten hours or more).
  bool requireEveryOutcome = false;
};

// What the run reached, counted as the game's own events happened.
struct SoakOutcomes {
  std::map<std::string, std::uint64_t> journeys;  // arrivals, by star system
  std::uint64_t landings = 0;
  std::uint64_t riotLandings = 0;  // landings while the colony was in conflict
  std::uint64_t kills = 0;         // hostiles killed
  std::uint64_t calmedRiots = 0;
  std::uint64_t deaths = 0;        // of the astronaut
  std::uint64_t colonyLosses = 0;
};

struct SoakReport {
  std::uint64_t frames = 0;
  std::uint64_t presses = 0;
  std::uint64_t saves = 0;
  std::uint64_t sceneChanges = 0;
  std::uint64_t restarts = 0;  // start scene reloaded after a fault or a scene without buttons
  std::uint64_t legs = 1;      // program starts: the first, each quit and each new leg
  std::uint64_t stockedLegs = 0;
  SoakOutcomes outcomes;
  std::map<std::string, std::uint64_t> framesPerScene;
  std::size_t peakObjects = 0;
  std::size_t peakInvokes = 0;
  std::size_t peakHeapBytes = 0;
  // Buttons that were pressed right before a scene change or a quit; they wait
  // a while into each stay in a scene.
  std::set<std::string, std::less<>> leavingButtons;
  std::vector<std::string> faults;  // each distinct fault once, with the frame that first showed it

  bool ok() const { return faults.empty(); }
};

// Runs the soak; progress lines go to `log`.
SoakReport runSoak(const SoakOptions& options, std::ostream& log);

// What the run never reached, among the outcomes a long run must reach; `systems` are the star systems.
std::vector<std::string> missingOutcomes(const SoakOutcomes& outcomes, const std::vector<std::string>& systems);

// Writes the report's figures and faults, a few lines.
void printSoakReport(const SoakReport& report, std::ostream& out);

// The --soak program: options.soakHours of game time in a fresh data directory, removed at the
// end, unless one is given, which must be empty or missing (a directory holding a player's save
// or settings is refused with one line, status 2); status 0 when no fault was found, and a save
// that could not be written is a fault.
int runSoakProgram(const ProgramOptions& options, std::ostream& out, std::ostream& err);

}  // namespace gs
