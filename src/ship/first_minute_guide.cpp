// first_minute_guide.cpp: the guide's steps and where its bubble stands.
#include "ship/first_minute_guide.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/message.h"
#include "platform/number_text.h"
#include "platform/world.h"
#include "ship/guide_memory.h"
#include "ship/ship_slots.h"
#include "ship/space_ship_manager.h"
#include "ship/upgrade_catalog.h"

namespace gs {

namespace {

// Leads a new player through a fixed series of tasks, moving on when the game state shows that a
// task is done. Each frame decides whether the guide is wanted, advances past finished steps, then
// picks the bubble, writes its text and switches the rings. The step number lives in the shared
// guideProgress(), but the stock baselines belong to the behaviour, so advancing goes through
// begin(), which sets both. guideFigures() feeds the completion test as well as the text, so the
// amounts asked for are the amounts checked.
constexpr int kSteps = static_cast<int>(GuideStep::Count);
// Indexed by step number, so the order has to follow GuideStep.
constexpr std::array<std::string_view, kSteps> kStepTexts = {
    "guide.inside", "guide.energy", "guide.extract", "guide.charge", "guide.upgrade", "guide.automation",
    "guide.nextGoal"};
constexpr const char* kFirstUpgrade = "AutomatizarConsumivel";  // the one the guide leads to
constexpr int kRoundedTo = 5;                                   // the guide asks for round figures

// If no row has that operation, the first row of the catalog stands in, which requires a catalog
// that is not empty.
const UpgradeRow& firstUpgrade() {
  for (const UpgradeRow& row : upgradeCatalog())
    if (std::strcmp(row.operation, kFirstUpgrade) == 0) return row;
  return upgradeCatalog().front();
}

// Goes up to the next multiple of 5: 41 becomes 45, while 40 stays 40.
float roundedUp(float v) { return std::ceil(v / kRoundedTo) * kRoundedTo; }

// A quarter of a capacity, as the frame step judges it (integer division).
float quarterOf(int capacity) { return static_cast<float>(capacity / 4); }

// An object that is active itself still counts as hidden when a parent is inactive, and so does a
// reference that finds no object.
bool isShown(const World& w, ObjectRef ref) {
  const GameObject* o = w.get(ref);
  return o && o->activeInHierarchy();
}

}  // namespace

GuideFigures guideFigures(ColonyState& state) {
  const UpgradeRow& row = firstUpgrade();
  const ShipState& s = state.ship;
  int materials = 0;
  // Counts the raw materials in the price; the max with 1 below avoids a division by zero when
  // there are none.
  for (int i = 0; i < row.partCount; ++i) materials += row.parts[i].stock == Stock::Raw;
  // The hold's quarter stays after the purchase, shared between the materials it takes.
  const float keptEach = quarterOf(s.maxResourcesQuant[Carga]) / static_cast<float>(std::max(materials, 1));
  GuideFigures f;
  for (int i = 0; i < row.partCount; ++i) {
    const CostPart& p = row.parts[i];
    const float price = static_cast<float>(costOf(state, p));
    // With a hold of 200 and two raw materials, each keeps 50 / 2 = 25, so a price of 38 asks for
    // 63, rounded up to 65.
    if (p.stock == Stock::Raw && p.slot == Carbono) f.carbon = roundedUp(price + keptEach);
    if (p.stock == Stock::Raw && p.slot == Agua) f.water = roundedUp(price + keptEach);
    // Energy has a capacity of its own, so its whole quarter is added, and the sum is not rounded.
    if (p.stock == Stock::Ship && p.slot == Energia) f.energy = price + quarterOf(s.maxResourcesQuant[Energia]);
  }
  return f;
}

void FirstMinuteGuide::describe(ClassBuilder<FirstMinuteGuide>& c) {
  c.field("ship", &FirstMinuteGuide::ship)
      .field("bubbles", &FirstMinuteGuide::bubbles, kGuidePlaces)
      .field("texts", &FirstMinuteGuide::texts, kGuidePlaces)
      .field("skipWords", &FirstMinuteGuide::skipWords, kGuidePlaces)
      .field("rings", &FirstMinuteGuide::rings)
      .field("ringSteps", &FirstMinuteGuide::ringSteps)
      .field("helpCard", &FirstMinuteGuide::helpCard)
      .op("Skip", &FirstMinuteGuide::Skip)
      .op("Replay", &FirstMinuteGuide::Replay);
}

GuideStep FirstMinuteGuide::step() const { return static_cast<GuideStep>(guideProgress().step); }

// onFrame() hides things only when showing_ is set, so whatever the scene starts with active is
// put away here first. A reload resumes the stored step but takes fresh baselines.
void FirstMinuteGuide::onStart() {
  hideAll();
  begin(guideProgress().step);
  onFrame();
}

// A step's baselines are what the stocks were when it began.
void FirstMinuteGuide::begin(int step) {
  guideProgress().step = step;
  const ShipState& s = colony().ship;
  energyAtStart_ = s.resourcesQuant[Energia];
  automationAtStart_ = s.increasedPerSecondConsumivel;
}

const SpaceShipManager* FirstMinuteGuide::manager() const {
  const GameObject* o = world().get(ship);
  return o ? o->behaviour<SpaceShipManager>() : nullptr;
}

bool FirstMinuteGuide::stepDone() const {
  const World& w = world();
  const ShipState& s = colony().ship;
  const SpaceShipManager* m = manager();
  // Without the ship's controller no step counts as done, so the guide waits where it is.
  if (!m) return false;
  const GuideFigures f = guideFigures(colony());
  switch (step()) {
    case GuideStep::Inside: return isShown(w, m->objects[kShipInterior]);
    case GuideStep::Energy:
      // Any rise above the baseline is enough. A stock already at capacity passes too, since a
      // full ship could show no gain.
      return s.resourcesQuant[Energia] > energyAtStart_ ||
             s.resourcesQuant[Energia] >= static_cast<float>(s.maxResourcesQuant[Energia]);
    case GuideStep::Extract:
      return s.rawResources[Carbono] >= f.carbon && s.rawResources[Agua] >= f.water;
    case GuideStep::Charge: return s.resourcesQuant[Energia] >= f.energy;
    // Compared with the rate at the start of the step, so automation bought earlier does not
    // complete it.
    case GuideStep::Upgrade: return s.increasedPerSecondConsumivel > automationAtStart_;
    case GuideStep::Automation: return s.integerr != 1;
    case GuideStep::NextGoal: return false;  // its OK ends the guide
    case GuideStep::Count: return true;
  }
  return true;
}

// The step's words, with the figures it names.
void FirstMinuteGuide::writeStep(int place) {
  World& w = world();
  const ShipState& s = colony().ship;
  const GuideFigures f = guideFigures(colony());
  Message m(kStepTexts[guideProgress().step]);
  switch (step()) {
    case GuideStep::Extract: m.whole(f.carbon).whole(f.water); break;
    // Names the target and then the price alone, found by taking the kept quarter off again: a
    // price of 40 and a quarter of 50 give 90 and 40.
    case GuideStep::Charge: m.whole(f.energy).whole(f.energy - quarterOf(s.maxResourcesQuant[Energia])); break;
    case GuideStep::Automation:
      m.number(s.increasedPerSecondConsumivel).whole(static_cast<float>(s.maxResourcesQuant[Consumivel]));
      break;
    default: break;
  }
  renderMessage(w, m, words_);
  text_.clear();
  // Steps count from 0 but are shown from 1, so step 1 reads "2/7".
  appendIntText(text_, guideProgress().step + 1);
  text_ += '/';
  appendIntText(text_, kSteps);
  text_ += "  ";
  text_ += words_;
  w.setText(texts[place], text_);
  w.setText(skipWords[place], translatedText(w, step() == GuideStep::NextGoal ? "session.ok" : "guide.skip"));
}

void FirstMinuteGuide::onFrame() {
  World& w = world();
  GuideProgress& progress = guideProgress();
  // A replay overrides the seen flag, which stays set from the first time through.
  const bool wanted = progress.replaying || !guideSeen(w);
  if (!wanted) {
    if (showing_) hideAll();
    return;
  }
  while (progress.step < kSteps && stepDone()) begin(progress.step + 1);
  if (progress.step >= kSteps) {
    progress = {};
    rememberGuideSeen(w);
    hideAll();
    return;
  }
  // The bubble over the interior or the exterior; none while a panel or a map fills the screen.
  const SpaceShipManager* m = manager();
  if (!m) return;
  const int place = isShown(w, m->objects[kShipInterior]) ? kGuideOverInterior : kGuideOverExterior;
  const bool covered = isShown(w, m->upgradeSetActiveOnOff[kUpgradePanel]) || isShown(w, m->objects[kSystemMapView]) ||
                       isShown(w, m->objects[kGalaxyMapView]);
  // A covering panel or map hides both bubbles, but the code below still writes the text and
  // updates the rings.
  for (int p = 0; p < kGuidePlaces; ++p) w.setActive(bubbles[p].id, !covered && p == place);
  writeStep(place);
  // Each ring's number is a bit mask: 6, binary 110, lights the ring in steps 1 and 2.
  for (std::size_t i = 0; i < rings.size() && i < ringSteps.size(); ++i)
    w.setActive(rings[i].id, (ringSteps[i] >> progress.step & 1) != 0);
  showing_ = true;
}

void FirstMinuteGuide::hideAll() {
  World& w = world();
  for (ObjectRef b : bubbles) w.setActive(b.id, false);
  for (ObjectRef r : rings) w.setActive(r.id, false);
  showing_ = false;
}

// Clearing the progress also drops replaying; were it left true, the next frame would show the
// guide again despite the seen flag.
void FirstMinuteGuide::Skip() {
  guideProgress() = {};
  rememberGuideSeen(world());
  hideAll();
}

// begin(0) retakes the baselines, so energy made before the replay is not taken for progress. The
// direct onFrame() call brings the guide up at once and may pass steps that are already met.
void FirstMinuteGuide::Replay() {
  guideProgress() = {0, true};
  begin(0);
  world().setActive(helpCard.id, false);
  onFrame();
}

}  // namespace gs
