// first_minute_guide.cpp: the guide's steps and where its bubble stands.
#include "ship/first_minute_guide.h"

#include <array>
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

// Count follows the last real step, so this is 5, and a stored step of 5 means the guide is
// finished.
constexpr int kSteps = static_cast<int>(GuideStep::Count);
// Indexed by the step number, so the order must match GuideStep.
constexpr std::array<std::string_view, kSteps> kStepTexts = {"guide.inside", "guide.energy", "guide.extract",
                                                             "guide.upgrade", "guide.galaxy"};

// Every price entry of every upgrade: a purchase raises the ones it paid.
long long pricesTotal(ColonyState& state) {
  long long total = 0;
  for (const UpgradeRow& row : upgradeCatalog())
    for (int i = 0; i < row.partCount; ++i) total += costOf(state, row.parts[i]);
  return total;
}

// A reference without an object counts as not shown, and so does an active object under a hidden
// parent.
bool isShown(const World& w, ObjectRef ref) {
  const GameObject* o = w.get(ref);
  return o && o->activeInHierarchy();
}

}  // namespace

void FirstMinuteGuide::describe(ClassBuilder<FirstMinuteGuide>& c) {
  c.field("ship", &FirstMinuteGuide::ship)
      .field("bubbles", &FirstMinuteGuide::bubbles, kGuidePlaces)
      .field("texts", &FirstMinuteGuide::texts, kGuidePlaces)
      .field("rings", &FirstMinuteGuide::rings)
      .field("ringSteps", &FirstMinuteGuide::ringSteps)
      .field("helpCard", &FirstMinuteGuide::helpCard)
      .op("Skip", &FirstMinuteGuide::Skip)
      .op("Replay", &FirstMinuteGuide::Replay);
}

GuideStep FirstMinuteGuide::step() const { return static_cast<GuideStep>(guideProgress().step); }

void FirstMinuteGuide::onStart() {
  hideAll();
  // Resumes the stored step but takes fresh baselines, so gains made before this start do not
  // count toward it.
  begin(guideProgress().step);
  onFrame();
}

// A step's baselines are what the stocks were when it began.
void FirstMinuteGuide::begin(int step) {
  guideProgress().step = step;
  const ShipState& s = colony().ship;
  energyAtStart_ = s.resourcesQuant[Energia];
  cargoAtStart_ = s.resourcesQuant[Carga];
  pricesAtStart_ = pricesTotal(colony());
}

const SpaceShipManager* FirstMinuteGuide::manager() const {
  const GameObject* o = world().get(ship);
  return o ? o->behaviour<SpaceShipManager>() : nullptr;
}

// Without the ship's controller no step can end, so the guide waits where it is.
bool FirstMinuteGuide::stepDone() const {
  const World& w = world();
  const ShipState& s = colony().ship;
  const SpaceShipManager* m = manager();
  if (!m) return false;
  switch (step()) {
    case GuideStep::Inside: return isShown(w, m->objects[kShipInterior]);
    case GuideStep::Energy:
      // The second test ends the step for a store that is full from the start: at 100 of 100 there
      // is no gain to wait for.
      return s.resourcesQuant[Energia] > energyAtStart_ ||
             s.resourcesQuant[Energia] >= static_cast<float>(s.maxResourcesQuant[Energia]);
    case GuideStep::Extract: return s.resourcesQuant[Carga] > cargoAtStart_;
    case GuideStep::Upgrade: return pricesTotal(colony()) > pricesAtStart_;
    case GuideStep::GalaxyMap: return isShown(w, m->objects[kGalaxyMapView]);
    case GuideStep::Count: return true;
  }
  return true;
}

void FirstMinuteGuide::onFrame() {
  World& w = world();
  GuideProgress& progress = guideProgress();
  const bool wanted = progress.replaying || !guideSeen(w);
  if (!wanted) {
    // showing_ keeps the hiding to the one frame after the guide was up.
    if (showing_) hideAll();
    return;
  }
  while (progress.step < kSteps && stepDone()) begin(progress.step + 1);
  // The loop above may pass several steps in one frame, each with baselines taken at that moment.
  // Past the last step, the reset also clears a replay, so the remembered flag decides from the
  // next frame.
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
  // Both bubbles are set each frame, so moving between interior and exterior hides the one left
  // behind. The loop and texts[place] need an entry for each place.
  for (int p = 0; p < kGuidePlaces; ++p) w.setActive(bubbles[p].id, !covered && p == place);
  text_.clear();
  // Steps count from 0 but are shown from 1: step 1 gives "2/5" before its text.
  appendIntText(text_, progress.step + 1);
  text_ += '/';
  appendIntText(text_, kSteps);
  text_ += "  ";
  text_ += translatedText(w, kStepTexts[progress.step]);
  w.setText(texts[place], text_);
  // The two lists are paired by index and stop at the shorter one. Rings ignore `covered`, so they
  // still mark buttons on panels and maps.
  for (std::size_t i = 0; i < rings.size() && i < ringSteps.size(); ++i)
    w.setActive(rings[i].id, ringSteps[i] == progress.step);
  showing_ = true;
}

void FirstMinuteGuide::hideAll() {
  World& w = world();
  for (ObjectRef b : bubbles) w.setActive(b.id, false);
  for (ObjectRef r : rings) w.setActive(r.id, false);
  showing_ = false;
}

void FirstMinuteGuide::Skip() {
  guideProgress() = {};
  rememberGuideSeen(world());
  hideAll();
}

// The replaying flag gets onFrame past the remembered "seen" state; it must be set before that
// call, which shows the first step at once.
void FirstMinuteGuide::Replay() {
  guideProgress() = {0, true};
  begin(0);
  world().setActive(helpCard.id, false);
  onFrame();
}

}  // namespace gs
