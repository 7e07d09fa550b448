// soak.cpp: the soak driver: random button presses leaned by each leg's goal
// (soak_play.h), program starts, the checks after every frame (soak_checks.h),
// the count of what the run reached and the growth comparison between the two
// halves of the run.
#include "runner/soak.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include "game_classes.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/world.h"
#include "platform/app_paths.h"
#include "runner/command_line.h"
#include "runner/scratch_directory.h"
#include "runner/soak_checks.h"
#include "runner/soak_play.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "state/shared_names.h"

namespace gs {
namespace {

constexpr double kStuckSeconds = 60.0;  // a scene without buttons this long is left for the start scene
constexpr std::size_t kMostFaults = 20;
// Far above what any scene needs; more means something piles up within a scene.
constexpr std::size_t kMostObjects = 5000;
constexpr std::size_t kMostInvokes = 5000;
// A state seen only late in the run (a few seconds of a delayed call per frame) may
// rightly add a few hundred; a leak over the run adds far more.
constexpr std::size_t kGrowthSlack = 256;
constexpr double kLeaveWindow = 2.5;  // seconds from a press to the scene change it may have caused
constexpr double kAfterGoal = 60.0;   // a leg goes on this long once its goal is reached
constexpr int kJourneyStock = 600;    // capacities of a colony stocked for the dearest journey

// How a leg starts: the program started again from its save, or as a new game
// (the save removed, as on a fresh install), perhaps handed a full stock, and
// perhaps landed at once on a body of another scene.
enum class LegStart { FromSave, NewGame, Stocked, StockedLanding };

struct Leg {
  LegStart start;
  SoakGoal goal;
};

// The legs of a run, in turn; the program's first start is the first leg.
constexpr Leg kLegs[] = {
    {LegStart::NewGame, SoakGoal::Riot},    {LegStart::Stocked, SoakGoal::Journey},
    {LegStart::NewGame, SoakGoal::Neglect}, {LegStart::StockedLanding, SoakGoal::Wander},
    {LegStart::FromSave, SoakGoal::Wander}, {LegStart::Stocked, SoakGoal::Journey},
};

// The checks, with the array slots noted from a new game.
SoakChecks newGameChecks(const ClassRegistry& classes, std::string savePath, SoakChecks::FaultSink fault) {
  resetColonyToNewGame();
  return SoakChecks(classes, std::move(savePath), std::move(fault));
}

// Highest counts seen while a scene was showing.
struct Peaks {
  std::size_t objects = 0;
  std::size_t invokes = 0;
};

// True when `later` grew past what `earlier` allows: a quarter more plus some slack.
bool grew(std::size_t earlier, std::size_t later, std::size_t slack) { return later > earlier + earlier / 4 + slack; }

class Soak {
 public:
  Soak(const SoakOptions& options, std::ostream& log)
      : o_(options),
        log_(log),
        world_(std::make_unique<World>(worldDesc(0))),
        random_(options.seed ^ 0x9e3779b97f4a7c15ull),
        checks_(newGameChecks(world_->classes(), saveFileIn(options.dataDirectory),
                              [this](const std::string& what) { fault(what); })) {}

  SoakReport run();

 private:
  struct Held {
    ObjectId button;
    double releaseAt;
  };

  WorldDesc worldDesc(std::uint64_t leg) const;
  void startLeg();
  void startProgram(LegStart start);
  void stockColony(bool forJourneys);
  const std::string& landingScene();
  void observe();
  void heard(std::string_view operation);
  void countKills();
  bool chooseStartScene();
  void frame();
  void press();
  void releaseDue();
  void sample();
  void newVisit();
  void markLeaving();
  void compareHalves();
  void restart(const std::string& why);
  void noteFailedSaves();
  void fault(const std::string& what);

  SoakOptions o_;
  std::ostream& log_;
  std::unique_ptr<World> world_;
  Random random_;
  SoakReport report_;
  SoakChecks checks_;
  std::string start_;
  std::vector<std::string> others_;  // the scenes besides the start scene

  SoakPlay play_;
  std::size_t legIndex_ = 0;
  std::uint64_t journeyLegs_ = 0;
  std::uint64_t landingLegs_ = 0;
  double nextLegAt_ = 0.0;
  double reachedAt_ = -1.0;  // when the leg's goal was reached, or -1
  int lastKills_ = 0;

  std::vector<ObjectId> buttons_;
  std::vector<SoakLean> leans_;
  std::vector<float> weights_;  // running sums of the buttons' weights
  std::map<std::string, std::uint32_t, std::less<>> pressCounts_;  // by button name, over the whole run
  std::vector<Held> held_;
  std::set<std::string> faultKeys_;
  std::map<std::string, Peaks> halves_[2];
  std::size_t heapPeak_[2] = {0, 0};
  std::string lastScene_;
  std::string lastPressed_;
  double lastPressedAt_ = -1e9;
  double visitStart_ = 0.0;
  double dwell_ = 0.0;
  double elapsed_ = 0.0;  // game time of the whole run; a restart sets the world's clock back
  double lastButtonsSeen_ = 0.0;
  double nextSave_ = 0.0;
  double nextProgress_ = 0.0;
  std::uint64_t failedSaves_ = 0;  // of the world now playing, reported already
};

// The world of one leg: a program start with its own seed.
WorldDesc Soak::worldDesc(std::uint64_t leg) const {
  return WorldDesc{o_.classes ? o_.classes : &gameClasses(), o_.scenesDirectory, {}, o_.dataDirectory, o_.seed + leg};
}

// The ship when the game ships it, else the first scene; false when there is none.
bool Soak::chooseStartScene() {
  const std::vector<std::string> names = world_->scenes().names();
  if (!o_.startScene.empty()) {
    start_ = o_.startScene;
  } else if (std::find(names.begin(), names.end(), kShipScene) != names.end()) {
    start_ = kShipScene;
  } else if (!names.empty()) {
    start_ = names.front();
  }
  for (const std::string& n : names)
    if (n != start_) others_.push_back(n);
  return !start_.empty() && world_->scenes().fileOf(start_) != nullptr;
}

SoakReport Soak::run() {
  if (!chooseStartScene()) {
    fault(start_.empty() ? "no scene to start: the game ships none" : "no scene called '" + start_ + "' to start");
    return report_;
  }
  observe();
  play_.begin(kLegs[0].goal, 0);
  try {
    world_->loadSceneNow(start_);
  } catch (const std::exception& e) {
    fault(std::string("the start scene does not load: ") + e.what());
    return report_;
  }
  lastKills_ = colony().npc.inimigosMortos;
  nextSave_ = o_.saveEverySeconds;
  nextProgress_ = o_.progressEverySeconds;
  nextLegAt_ = o_.legSeconds;
  const auto frames = static_cast<std::uint64_t>(std::llround(o_.gameSeconds / o_.dt));
  while (report_.frames < frames && report_.faults.size() < kMostFaults) {
    if (play_.reached() && reachedAt_ < 0.0) reachedAt_ = elapsed_;
    const bool goalLongReached = reachedAt_ >= 0.0 && elapsed_ - reachedAt_ >= kAfterGoal;
    if (o_.legSeconds > 0.0 && (elapsed_ >= nextLegAt_ || goalLongReached)) startLeg();
    frame();
    checks_.colony();
    checks_.objects(*world_);
    checks_.saveFile();
    sample();
    if (elapsed_ >= nextProgress_) {
      nextProgress_ += o_.progressEverySeconds;
      log_ << "soak: " << elapsed_ / 3600.0 << " h of game time, " << report_.presses << " presses, "
           << report_.sceneChanges << " scene changes, " << report_.faults.size() << " faults, scene "
           << world_->currentScene() << "\n";
    }
  }
  compareHalves();
  if (o_.requireEveryOutcome) {
    std::string missing;
    for (const std::string& m : missingOutcomes(report_.outcomes, others_)) missing += (missing.empty() ? "" : ", ") + m;
    if (!missing.empty()) fault("the run never reached " + missing);
  }
  return report_;
}

// The next leg of the turn, with its goal; a journey heads for the next star in turn.
void Soak::startLeg() {
  const Leg& leg = kLegs[++legIndex_ % std::size(kLegs)];
  const std::uint64_t stars = std::max<std::size_t>(others_.size(), 1);
  play_.begin(leg.goal, leg.goal == SoakGoal::Journey ? static_cast<int>(journeyLegs_++ % stars) : 0);
  reachedAt_ = -1.0;
  nextLegAt_ = elapsed_ + o_.legSeconds;
  startProgram(leg.start);
}

// The soak hears the game's delayed operations, which carry out its events.
void Soak::observe() {
  world_->observeDelayedCalls([this](std::string_view operation) { heard(operation); });
}

// Counts an event by the delayed operation that carries it out (it runs right after), and tells the goal.
void Soak::heard(std::string_view operation) {
  SoakOutcomes& out = report_.outcomes;
  const ShipState& s = colony().ship;
  if (operation == "Star") {
    ++out.journeys[s.nomeDoSistema];
  } else if (operation == "Body") {
    ++out.landings;
    if (s.populationIsInConflict) ++out.riotLandings;
  } else if (operation == "ResetarCena" && s.populationIsInConflict) {
    ++out.calmedRiots;
  } else if (operation == "CallPlayer") {
    ++out.deaths;
  } else if (operation == "TodosMorrem") {
    ++out.colonyLosses;
  }
  play_.heard(operation);
}

// Hostiles killed since the last frame; the count goes back to 0 when a riot is calmed or the colony lost.
void Soak::countKills() {
  const int kills = colony().npc.inimigosMortos;
  if (kills > lastKills_) report_.outcomes.kills += static_cast<std::uint64_t>(kills - lastKills_);
  lastKills_ = kills;
}

// Ends the program and starts it again, as a leg asks; a stock puts journeys,
// landings and purchases within reach of the presses.
void Soak::startProgram(LegStart start) {
  ++report_.legs;
  held_.clear();
  lastScene_.clear();
  lastButtonsSeen_ = elapsed_;
  newVisit();
  noteFailedSaves();
  world_.reset();
  failedSaves_ = 0;
  resetColonyToNewGame();
  if (start != LegStart::FromSave) checks_.removeSave();
  try {
    world_ = std::make_unique<World>(worldDesc(report_.legs));
    observe();
    world_->loadSceneNow(start == LegStart::StockedLanding ? landingScene() : start_);
    if (start == LegStart::Stocked || start == LegStart::StockedLanding) stockColony(start == LegStart::Stocked);
  } catch (const std::exception& e) {
    fault(std::string("the game does not start again: ") + e.what());
  }
  lastKills_ = colony().npc.inimigosMortos;
}

// A landing leg lands on a random body of the next other scene in turn, so that every system's surface gets played.
const std::string& Soak::landingScene() {
  if (others_.empty()) return start_;
  colony().ship.bodySelection = random_.rangeInt(1, 5);
  return others_[landingLegs_++ % others_.size()];
}

// Fills the ship's resources to their capacities and gives it raw materials and
// science. For a journey the capacities are raised first and the hold filled,
// so that even the dearest star can be paid for.
void Soak::stockColony(bool forJourneys) {
  ShipState& s = colony().ship;
  if (forJourneys)
    for (int& capacity : s.maxResourcesQuant) capacity = std::max(capacity, kJourneyStock);
  for (std::size_t i = 0; i < s.resourcesQuant.size() && i < s.maxResourcesQuant.size(); ++i)
    s.resourcesQuant[i] = static_cast<float>(s.maxResourcesQuant[i]) * (forJourneys ? 0.85f : 1.0f);
  for (std::size_t i = 0; i + 1 < s.rawResources.size(); ++i) s.rawResources[i] = forJourneys ? 85.0f : 15.0f;
  s.rawResources[DadosCientificos] = 500.0f;
  AtualizarCarga();
  ++report_.stockedLegs;
  // Saved at once, so that the stock outlives the next quit.
  if (GameManager::gm) GameManager::gm->Save();
}

// One frame of play: releases, perhaps a press and a save, then the world's step.
void Soak::frame() {
  try {
    releaseDue();
    if (random_.rangeFloat(0.0f, 1.0f) < o_.pressesPerSecond * o_.dt) press();
    if (elapsed_ >= nextSave_ && GameManager::gm) {
      nextSave_ += o_.saveEverySeconds;
      GameManager::gm->Save();
      ++report_.saves;
    }
    world_->step(o_.dt);
    noteFailedSaves();
    countKills();
    if (world_->quitRequested()) {
      markLeaving();
      startProgram(LegStart::FromSave);  // the player starts the game again
    }
  } catch (const std::exception& e) {
    fault(std::string("exception: ") + e.what());
    restart("after an exception");
  }
  ++report_.frames;
  elapsed_ = static_cast<double>(report_.frames) * o_.dt;
  ++report_.framesPerScene[world_->currentScene()];
  if (world_->currentScene() != lastScene_) {
    if (!lastScene_.empty()) {
      ++report_.sceneChanges;
      markLeaving();
    }
    lastScene_ = world_->currentScene();
    newVisit();
    play_.sceneChanged();
  }
}

// A new stay in a scene: the buttons known to leave it wait a while, as a player looks around first.
void Soak::newVisit() {
  visitStart_ = elapsed_;
  dwell_ = random_.rangeFloat(10.0f, 120.0f);
}

// The last button pressed, if recent, is taken for the one that left the scene or quit.
void Soak::markLeaving() {
  if (!lastPressed_.empty() && elapsed_ - lastPressedAt_ < kLeaveWindow) report_.leavingButtons.insert(lastPressed_);
}

// Presses one of the buttons shown, as the leg's goal leans and favouring the less pressed;
// a button with a release holds for a while first.
void Soak::press() {
  buttons_.clear();
  leans_.clear();
  play_.look(*world_);
  bool shown = false;
  for (ObjectId id : world_->objects()) {
    const GameObject* o = world_->get(id);
    if (!o || !o->button || o->isTemplate() || o->destroyPending() || !o->activeInHierarchy()) continue;
    shown = true;
    const SoakLean lean = play_.lean(*o);
    if (lean.weight <= 0.0f) continue;
    // Buttons known to leave a scene wait a while into each stay, unless the goal wants them.
    if (lean.weight <= 1.0f && elapsed_ - visitStart_ < dwell_ && report_.leavingButtons.count(o->name)) continue;
    buttons_.push_back(id);
    leans_.push_back(lean);
  }
  if (shown) lastButtonsSeen_ = elapsed_;
  if (!shown && elapsed_ - lastButtonsSeen_ > kStuckSeconds) restart("no button for a minute in " + world_->currentScene());
  if (buttons_.empty()) return;
  // A button pressed less often so far is likelier, so that buttons shown only briefly
  // (a landing, a purchase) get their turn among the ones always there; one the goal wants
  // keeps its full weight however often it was pressed.
  weights_.clear();
  float total = 0.0f;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const float w = leans_[i].weight;
    total += w > 1.0f ? w : w / static_cast<float>(1 + pressCounts_[world_->get(buttons_[i])->name]);
    weights_.push_back(total);
  }
  const float pick = random_.rangeFloat(0.0f, total);
  const auto chosen = std::min(static_cast<std::size_t>(std::lower_bound(weights_.begin(), weights_.end(), pick) -
                                                        weights_.begin()),
                               buttons_.size() - 1);
  const ObjectId id = buttons_[chosen];
  for (const Held& h : held_)
    if (h.button == id) return;  // already held down
  const Button& b = *world_->get(id)->button;
  ++report_.presses;
  ++pressCounts_[world_->get(id)->name];
  lastPressed_ = world_->get(id)->name;
  lastPressedAt_ = elapsed_;
  play_.pressed(*world_->get(id));
  if (b.press.empty() && b.release.empty()) return world_->callButton(id, b.click);
  world_->callButton(id, b.press);
  held_.push_back({id, elapsed_ + random_.rangeFloat(0.05f, std::max(0.05f, leans_[chosen].longestHold))});
}

// Lets go of the buttons whose hold is over: their release, then their click.
void Soak::releaseDue() {
  for (std::size_t i = 0; i < held_.size();) {
    if (held_[i].releaseAt > elapsed_) {
      ++i;
      continue;
    }
    const ObjectId id = held_[i].button;
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
    if (const GameObject* o = world_->get(id); o && o->button) {
      const Button b = *o->button;
      world_->callButton(id, b.release);
      world_->callButton(id, b.click);
    }
  }
}

// Notes the counts of this frame against its scene and half of the run; too many is a fault at once.
void Soak::sample() {
  const int half = elapsed_ * 2 < o_.gameSeconds ? 0 : 1;
  Peaks& p = halves_[half][world_->currentScene()];
  p.objects = std::max(p.objects, world_->objects().size());
  p.invokes = std::max(p.invokes, world_->pendingInvokes());
  heapPeak_[half] = std::max(heapPeak_[half], heapBytes());
  if (world_->objects().size() > kMostObjects)
    fault("more than " + std::to_string(kMostObjects) + " objects in " + world_->currentScene());
  if (world_->pendingInvokes() > kMostInvokes)
    fault("more than " + std::to_string(kMostInvokes) + " delayed calls pending in " + world_->currentScene());
  report_.peakObjects = std::max(report_.peakObjects, p.objects);
  report_.peakInvokes = std::max(report_.peakInvokes, p.invokes);
  report_.peakHeapBytes = std::max(report_.peakHeapBytes, heapPeak_[half]);
}

// Objects and delayed calls of a scene, and the heap, must not grow from the first half to the second.
void Soak::compareHalves() {
  for (const auto& [scene, late] : halves_[1]) {
    const auto early = halves_[0].find(scene);
    if (early == halves_[0].end()) continue;
    if (grew(early->second.objects, late.objects, kGrowthSlack))
      fault("objects in " + scene + " grew from " + std::to_string(early->second.objects) + " to " +
            std::to_string(late.objects));
    if (grew(early->second.invokes, late.invokes, kGrowthSlack))
      fault("delayed calls in " + scene + " grew from " + std::to_string(early->second.invokes) + " to " +
            std::to_string(late.invokes));
  }
  if (heapPeak_[0] > 0 && grew(heapPeak_[0], heapPeak_[1], 4u << 20))
    fault("the heap grew from " + std::to_string(heapPeak_[0]) + " to " + std::to_string(heapPeak_[1]) + " bytes");
}

// Goes back to the start scene, as a player restarting the game would.
void Soak::restart(const std::string& why) {
  ++report_.restarts;
  log_ << "soak: back to " << start_ << " " << why << " at " << elapsed_ << " s\n";
  held_.clear();
  lastButtonsSeen_ = elapsed_;
  try {
    world_->loadSceneNow(start_);
  } catch (const std::exception& e) {
    fault(std::string("the start scene does not load again: ") + e.what());
  }
  lastKills_ = colony().npc.inimigosMortos;
}

// A save that could not be written is a fault: the run saves where it may.
void Soak::noteFailedSaves() {
  const Session& session = world_->session();
  if (session.failedWrites() == failedSaves_) return;
  failedSaves_ = session.failedWrites();
  fault("a save could not be written: " + session.lastWrite().detail);
}

// Records a fault once, with where and when it first showed.
void Soak::fault(const std::string& what) {
  if (!faultKeys_.insert(what).second || report_.faults.size() >= kMostFaults) return;
  std::ostringstream line;
  line << "frame " << report_.frames << " (" << elapsed_ << " s, " << world_->currentScene() << "): " << what;
  report_.faults.push_back(line.str());
  log_ << "soak: fault at " << line.str() << "\n";
}

}  // namespace

SoakReport runSoak(const SoakOptions& options, std::ostream& log) { return Soak(options, log).run(); }

std::vector<std::string> missingOutcomes(const SoakOutcomes& o, const std::vector<std::string>& systems) {
  std::vector<std::string> missing;
  for (const std::string& system : systems)
    if (!o.journeys.count(system)) missing.push_back("a journey to " + system);
  const std::pair<std::uint64_t, const char*> counts[] = {{o.riotLandings, "a landing in a riot"},
                                                          {o.kills, "a hostile killed"},
                                                          {o.calmedRiots, "a calmed riot"},
                                                          {o.deaths, "an astronaut's death"},
                                                          {o.colonyLosses, "a lost colony"}};
  for (const auto& [count, what] : counts)
    if (count == 0) missing.push_back(what);
  return missing;
}

void printSoakReport(const SoakReport& r, std::ostream& out) {
  out << "soak: " << r.frames << " frames, " << r.presses << " presses, " << r.saves << " saves, " << r.sceneChanges
      << " scene changes, " << r.legs << " program starts (" << r.stockedLegs << " stocked), " << r.restarts
      << " restarts\n";
  out << "soak: frames per scene:";
  for (const auto& [scene, frames] : r.framesPerScene) out << " " << scene << "=" << frames;
  const SoakOutcomes& o = r.outcomes;
  out << "\nsoak: journeys:";
  for (const auto& [system, count] : o.journeys) out << " " << system << "=" << count;
  out << "\nsoak: " << o.landings << " landings (" << o.riotLandings << " in a riot), " << o.kills
      << " hostiles killed, " << o.calmedRiots << " riots calmed, " << o.deaths << " astronaut deaths, "
      << o.colonyLosses << " colonies lost";
  out << "\nsoak: peaks: " << r.peakObjects << " objects, " << r.peakInvokes << " delayed calls, "
      << r.peakHeapBytes / 1024 << " KiB heap\n";
  out << "soak: buttons that left a scene:";
  for (const std::string& b : r.leavingButtons) out << " " << b;
  out << "\nsoak: " << r.faults.size() << " faults\n";
  for (const std::string& f : r.faults) out << "soak: fault: " << f << "\n";
}

namespace {

// Why the soak will not play in `directory`, or empty: it plays only in an empty or missing one,
// so that it never replaces a player's save or settings.
std::string refusedDataDirectory(const std::string& directory) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(directory, ec)) return "";
  if (!fs::is_directory(directory, ec)) return directory + " is not a directory";
  for (const char* name : {kSaveFileName.data(), "settings.json"})
    if (fs::exists(fs::path(directory) / name, ec))
      return directory + " holds " + name + ", which the soak would replace";
  if (!fs::is_empty(directory, ec)) return directory + " is not empty";
  return "";
}

}  // namespace

int runSoakProgram(const ProgramOptions& options, std::ostream& out, std::ostream& err) {
  SoakOptions o;
  o.gameSeconds = options.soakHours * 3600.0;
  o.seed = options.seed.value_or(0);
  o.dt = options.dt;
  o.scenesDirectory = options.scenesDirectory;
  o.startScene = options.startScene;
  o.dataDirectory = options.dataDirectory;
  o.requireEveryOutcome = options.soakHours >= 10.0;
  // A fresh directory unless one is given, so a soak never touches the player's save.
  std::optional<ScratchDirectory> scratch;
  if (o.dataDirectory.empty()) {
    scratch.emplace("gs_soak_");
    if (scratch->path().empty()) {
      logFault(err, "cannot create a data directory for the soak: " + scratch->error());
      return 2;
    }
    o.dataDirectory = scratch->path();
  } else if (const std::string refused = refusedDataDirectory(o.dataDirectory); !refused.empty()) {
    logFault(err, "the soak plays only in an empty or missing data directory: " + refused);
    return 2;
  } else if (std::string reason; !ensureDirectory(o.dataDirectory, reason)) {
    logFault(err, "cannot use the data directory " + o.dataDirectory + ": " + reason);
    return 2;
  }
  try {
    const SoakReport report = runSoak(o, out);
    printSoakReport(report, out);
    return report.ok() ? 0 : 1;
  } catch (const std::exception& e) {
    logFault(err, e.what());
    return 2;
  }
}

}  // namespace gs
