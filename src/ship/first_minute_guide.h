// first_minute_guide.h: a few pointers for a new colony's first minutes, in
// order, that leave the colony in order: go inside; make energy, and keep
// every stock between a quarter of its capacity and all of it (three out of
// order start a riot); extract carbon and water to enough for the first
// upgrade with the hold still a quarter full; make energy to pay for it and
// keep a quarter; buy consumables automation; switch the automation off until
// consumables run low (past their capacity they drain energy); then, in the
// bubble's place, the next-goal line takes over (next_goal.h) once the player
// taps OK. The figures come from the upgrade's price and the capacities. Each
// step ends when the player has done it, not after a time; the bubble stands
// where it covers no button and has a Skip button (OK on the last step), and a
// ring blinks on the buttons the step is about. Seen once (guide_memory.h),
// replayable from the how-to-play card. No game rule is involved.
//
//   {"class": "FirstMinuteGuide", "fields": {"ship": "ShipController", "bubbles": [exterior, interior],
//    "texts": [2 labels], "skipWords": [2 labels], "rings": [...],
//    "ringSteps": [the steps of each ring, bit k for step k], "helpCard": "HowToPlayCard"}}
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class SpaceShipManager;
struct ColonyState;

enum class GuideStep : int { Inside, Energy, Extract, Charge, Upgrade, Automation, NextGoal, Count };

// Where the bubble stands: over the exterior or over the interior. Over the panels and maps,
// whose buttons fill the screen, only the rings show.
enum GuidePlace : int { kGuideOverExterior, kGuideOverInterior, kGuidePlaces };

// What the guide asks for before the first upgrade: carbon and water to pay for it with the hold
// still a quarter full, and energy to pay for it with a quarter left.
struct GuideFigures {
  float carbon = 0, water = 0, energy = 0;  // whole numbers (prices and capacities may be any int)
};
GuideFigures guideFigures(ColonyState& state);

class FirstMinuteGuide : public Behaviour {
 public:
  ObjectRef ship;                 // the object of the ship's controller, whose views the guide watches
  std::vector<ObjectRef> bubbles;  // by GuidePlace
  std::vector<LabelRef> texts;     // by GuidePlace
  std::vector<LabelRef> skipWords;  // the Skip buttons' words, by GuidePlace
  std::vector<ObjectRef> rings;    // rings around the buttons of the steps
  std::vector<int> ringSteps;      // the steps of each ring: bit k for GuideStep k
  ObjectRef helpCard;              // closed when the guide is asked for again

  void onStart() override;
  void onFrame() override;
  // Ends the guide for good.
  void Skip();
  // Starts it again from the first step (the how-to-play card's button).
  void Replay();

  GuideStep step() const;
  bool showing() const { return showing_; }

  static void describe(ClassBuilder<FirstMinuteGuide>& c);

 private:
  // The ship's controller whose views the guide watches, or null.
  const SpaceShipManager* manager() const;
  void begin(int step);
  bool stepDone() const;
  void writeStep(int place);
  void hideAll();

  float energyAtStart_ = 0, automationAtStart_ = 0;
  bool showing_ = false;
  std::string text_, words_;
};

}  // namespace gs
