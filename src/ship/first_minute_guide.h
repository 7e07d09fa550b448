// first_minute_guide.h: a few pointers for a new colony's first minute, in
// order: go inside, make energy, extract materials, buy a first upgrade, open
// the galaxy map. Each step ends when the player has done it, not after a
// time; the bubble stands where it covers no button and has a Skip button,
// and a ring blinks on the button the step is about. Seen once (guide_memory.h),
// replayable from the how-to-play card. No game rule is involved.
//
//   {"class": "FirstMinuteGuide", "fields": {"ship": "ShipController", "bubbles": [exterior, interior],
//    "texts": [2 labels], "rings": [...], "ringSteps": [step of each ring], "helpCard": "HowToPlayCard"}}
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class SpaceShipManager;

enum class GuideStep : int { Inside, Energy, Extract, Upgrade, GalaxyMap, Count };

// Where the bubble stands: over the exterior or over the interior. Over the panels and maps,
// whose buttons fill the screen, only the rings show.
enum GuidePlace : int { kGuideOverExterior, kGuideOverInterior, kGuidePlaces };

class FirstMinuteGuide : public Behaviour {
 public:
  ObjectRef ship;                 // the object of the ship's controller, whose views the guide watches
  std::vector<ObjectRef> bubbles;  // by GuidePlace
  std::vector<LabelRef> texts;     // by GuidePlace
  std::vector<ObjectRef> rings;    // rings around the buttons of the steps
  std::vector<int> ringSteps;      // the GuideStep of each ring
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
  void hideAll();

  float energyAtStart_ = 0, cargoAtStart_ = 0;
  long long pricesAtStart_ = 0;
  bool showing_ = false;
  std::string text_;
};

}  // namespace gs
