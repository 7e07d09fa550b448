// expedition_report.h: the cards that end an expedition. When the astronaut
// dies, a card over the whole scene (it takes every touch) says what the
// death took: every cargo material in the hold, half the science data and one
// colonist, until the ship loads. When the astronaut returns, a card says
// what the expedition brought back: the hold and the science data against
// what they were when the landing had been paid. No game rule is involved.
//
//   {"class": "ExpeditionReport", "fields": {"astronaut": "Astronaut", "deathCard": "DeathCard",
//    "lost": [6 labels], "science": "DeathScience", "colonists": "DeathColonists",
//    "returnCard": "ReturnCard", "brought": [6 labels], "broughtScience": "ReturnScience"}}
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "state/colony_state.h"

namespace gs {

class ExpeditionReport : public Behaviour {
 public:
  ObjectRef astronaut;
  ObjectRef deathCard;
  std::vector<LabelRef> lost;  // by cargo material
  LabelRef science;            // "Science data halved: 7 -> 3.5"
  LabelRef colonists;          // "One colonist lost: 75 -> 74"
  ObjectRef returnCard;
  std::vector<LabelRef> brought;  // by cargo material: "+12"
  LabelRef broughtScience;

  // Notes the stocks as the landing left them.
  void onStart() override;
  void onFrame() override;

  static void describe(ClassBuilder<ExpeditionReport>& c);

 private:
  void writeDeath();
  void writeReturn();

  std::array<float, kRawResourceSlots> atLanding_{};
  bool told_ = false;
  std::string text_;
};

}  // namespace gs
