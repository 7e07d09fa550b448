// soak.cpp: the soak driver: random button presses, program starts, the
// checks after every frame (soak_checks.h) and the growth comparison between
// the two halves of the run.
#include "runner/soak.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <unistd.h>

#include "platform/random.h"
#include "platform/world.h"
#include "runner/command_line.h"
#include "runner/soak_checks.h"
#include "state/colony_state.h"
#include "state/game_manager.h"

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
constexpr const char* kShipScene = "GenerationShip";
constexpr double kLeaveWindow = 2.5;  // seconds from a press to the scene change it may have caused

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
        checks_(newGameChecks(world_->classes(), options.dataDirectory + "/playerInfo.dat",
                              [this](const std::string& what) { fault(what); })) {}

  SoakReport run();

 private:
  struct Held {
    ObjectId button;
    double releaseAt;
  };

  WorldDesc worldDesc(std::uint64_t leg) const;
  void startLeg(bool stockedNewGame);
  void stockColony();
  const std::string& landingScene();
  bool chooseStartScene();
  void frame();
  void press();
  void releaseDue();
  void callButton(ObjectId button, const std::string& operation);
  void sample();
  void newVisit();
  void markLeaving();
  void compareHalves();
  void restart(const std::string& why);
  void fault(const std::string& what);

  SoakOptions o_;
  std::ostream& log_;
  std::unique_ptr<World> world_;
  Random random_;
  SoakReport report_;
  SoakChecks checks_;
  std::string start_;
  std::vector<std::string> others_;  // the scenes besides the start scene

  std::vector<ObjectId> buttons_;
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
};

// The world of one leg: a program start with its own seed.
WorldDesc Soak::worldDesc(std::uint64_t leg) const {
  return WorldDesc{o_.classes, o_.scenesDirectory, {}, o_.dataDirectory, o_.seed + leg};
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
  try {
    world_->loadSceneNow(start_);
  } catch (const std::exception& e) {
    fault(std::string("the start scene does not load: ") + e.what());
    return report_;
  }
  nextSave_ = o_.saveEverySeconds;
  nextProgress_ = o_.progressEverySeconds;
  const auto frames = static_cast<std::uint64_t>(std::llround(o_.gameSeconds / o_.dt));
  const auto legFrames = o_.legSeconds > 0.0 ? static_cast<std::uint64_t>(std::llround(o_.legSeconds / o_.dt)) : 0;
  while (report_.frames < frames && report_.faults.size() < kMostFaults) {
    if (legFrames && report_.frames > 0 && report_.frames % legFrames == 0) startLeg(report_.frames / legFrames % 2 == 1);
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
  return report_;
}

// Ends the program and starts it again: from its save, or as a new game (the
// save removed, as on a fresh install) handed a full stock, so that journeys,
// landings and purchases come within reach of random presses.
void Soak::startLeg(bool stockedNewGame) {
  ++report_.legs;
  held_.clear();
  lastScene_.clear();
  lastButtonsSeen_ = elapsed_;
  newVisit();
  world_.reset();
  resetColonyToNewGame();
  if (stockedNewGame) {
    checks_.removeSave();
  }
  try {
    world_ = std::make_unique<World>(worldDesc(report_.legs));
    world_->loadSceneNow(stockedNewGame ? landingScene() : start_);
    if (stockedNewGame) stockColony();
  } catch (const std::exception& e) {
    fault(std::string("the game does not start again: ") + e.what());
  }
}

// Every other stocked new game lands at once on a random body of the next
// other scene in turn, so that every system's surface gets played.
const std::string& Soak::landingScene() {
  if (report_.stockedLegs % 2 == 0 || others_.empty()) return start_;
  colony().ship.bodySelection = random_.rangeInt(1, 4);
  return others_[(report_.stockedLegs / 2) % others_.size()];
}

// Fills the ship's resources to their capacities and gives it raw materials and science.
void Soak::stockColony() {
  ShipState& s = colony().ship;
  for (std::size_t i = 0; i < s.resourcesQuant.size() && i < s.maxResourcesQuant.size(); ++i)
    s.resourcesQuant[i] = static_cast<float>(s.maxResourcesQuant[i]);
  for (std::size_t i = 0; i + 1 < s.rawResources.size(); ++i) s.rawResources[i] = 15.0f;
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
    if (world_->quitRequested()) {
      markLeaving();
      startLeg(false);  // the player starts the game again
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

// Presses one of the buttons shown, favouring the less pressed; a button with a release holds for a while first.
void Soak::press() {
  buttons_.clear();
  bool shown = false;
  for (ObjectId id : world_->objects()) {
    const GameObject* o = world_->get(id);
    if (!o || !o->button || o->isTemplate() || o->destroyPending() || !o->activeInHierarchy()) continue;
    shown = true;
    if (elapsed_ - visitStart_ < dwell_ && report_.leavingButtons.count(o->name)) continue;
    buttons_.push_back(id);
  }
  if (shown) lastButtonsSeen_ = elapsed_;
  if (!shown && elapsed_ - lastButtonsSeen_ > kStuckSeconds) restart("no button for a minute in " + world_->currentScene());
  if (buttons_.empty()) return;
  // A button pressed less often so far is likelier, so that buttons shown only briefly
  // (a landing, a purchase) get their turn among the ones always there.
  weights_.clear();
  float total = 0.0f;
  for (ObjectId b : buttons_) {
    total += 1.0f / static_cast<float>(1 + pressCounts_[world_->get(b)->name]);
    weights_.push_back(total);
  }
  const float pick = random_.rangeFloat(0.0f, total);
  const auto chosen = std::lower_bound(weights_.begin(), weights_.end(), pick) - weights_.begin();
  const ObjectId id = buttons_[std::min(static_cast<std::size_t>(chosen), buttons_.size() - 1)];
  for (const Held& h : held_)
    if (h.button == id) return;  // already held down
  const Button& b = *world_->get(id)->button;
  ++report_.presses;
  ++pressCounts_[world_->get(id)->name];
  lastPressed_ = world_->get(id)->name;
  lastPressedAt_ = elapsed_;
  if (b.press.empty() && b.release.empty()) return callButton(id, b.click);
  callButton(id, b.press);
  held_.push_back({id, elapsed_ + random_.rangeFloat(0.05f, 3.0f)});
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
      callButton(id, b.release);
      callButton(id, b.click);
    }
  }
}

// Calls a button's operation on the first behaviour of its target that offers it, as a tap does.
void Soak::callButton(ObjectId button, const std::string& operation) {
  const GameObject* b = world_->get(button);
  if (!b || !b->button || operation.empty()) return;
  GameObject* target = b->button->target.valid() ? world_->get(b->button->target) : world_->get(button);
  if (!target) return;
  const std::optional<int> arg = b->button->hasArg ? std::optional<int>(b->button->arg) : std::nullopt;
  for (const auto& behaviour : target->behaviours())
    if (world_->call(*behaviour, operation, arg)) return;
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

void printSoakReport(const SoakReport& r, std::ostream& out) {
  out << "soak: " << r.frames << " frames, " << r.presses << " presses, " << r.saves << " saves, " << r.sceneChanges
      << " scene changes, " << r.legs << " program starts (" << r.stockedLegs << " stocked), " << r.restarts
      << " restarts\n";
  out << "soak: frames per scene:";
  for (const auto& [scene, frames] : r.framesPerScene) out << " " << scene << "=" << frames;
  out << "\nsoak: peaks: " << r.peakObjects << " objects, " << r.peakInvokes << " delayed calls, "
      << r.peakHeapBytes / 1024 << " KiB heap\n";
  out << "soak: buttons that left a scene:";
  for (const std::string& b : r.leavingButtons) out << " " << b;
  out << "\nsoak: " << r.faults.size() << " faults\n";
  for (const std::string& f : r.faults) out << "soak: fault: " << f << "\n";
}

int runSoakProgram(const ProgramOptions& options, std::ostream& out, std::ostream& err) {
  namespace fs = std::filesystem;
  SoakOptions o;
  o.gameSeconds = options.soakHours * 3600.0;
  o.seed = options.seed.value_or(0);
  o.dt = options.dt;
  o.scenesDirectory = options.scenesDirectory;
  o.startScene = options.startScene;
  o.dataDirectory = options.dataDirectory;
  // A fresh directory unless one is given, so a soak never touches the player's save.
  std::string temporary;
  if (o.dataDirectory.empty()) {
    temporary = (fs::temp_directory_path() / "gs_soak_XXXXXX").string();
    if (!::mkdtemp(temporary.data())) {
      err << "generation-ship: cannot create a data directory for the soak\n";
      return 2;
    }
    o.dataDirectory = temporary;
  }
  int status = 2;
  try {
    const SoakReport report = runSoak(o, out);
    printSoakReport(report, out);
    status = report.ok() ? 0 : 1;
  } catch (const std::exception& e) {
    err << "generation-ship: " << e.what() << "\n";
  }
  if (!temporary.empty()) {
    std::error_code ec;
    fs::remove_all(temporary, ec);
  }
  return status;
}

}  // namespace gs
