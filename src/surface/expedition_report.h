// expedition_report.h: the cards that end an expedition. When the astronaut
// dies, a card over the whole scene (it takes every touch) says what the
// death took: every cargo material in the hold, half the science data and one
// colonist. When the astronaut returns, a card says what the expedition
// brought back: the hold and the science data against what they were when
// the landing had been paid. Either card stays until the player taps it away:
// the ship's scene loads on time behind it and holds the same cards, which
// show the news the surface left (expeditionNews). No game rule is involved.
//
//   {"class": "ExpeditionReport", "fields": {"astronaut": "Astronaut", "deathCard": "DeathCard",
//    "lost": [6 labels], "science": "DeathScience", "colonists": "DeathColonists",
//    "returnCard": "ReturnCard", "brought": [6 labels], "broughtScience": "ReturnScience"}}
// On the ship, without an astronaut: it only shows the news.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "state/colony_state.h"

namespace gs {

// How the last expedition ended, until the player has read it. It outlives the
// scene load that follows, not the program.
struct ExpeditionNews {
  enum class Kind { None, Death, Return };
  Kind kind = Kind::None;
  std::array<float, DadosCientificos> materials{};  // death: what the hold held; return: what was brought
  float science = 0.0f;     // death: the science data before it was halved; return: what was gathered
  float population = 0.0f;  // death: the colonists before the one lost
};
ExpeditionNews& expeditionNews();

class ExpeditionReport : public Behaviour {
 public:
  ObjectRef astronaut;  // none on the ship
  ObjectRef deathCard;
  std::vector<LabelRef> lost;  // by cargo material
  LabelRef science;            // "Science data halved: 7 to 3.5"
  LabelRef colonists;          // "One colonist lost: 75 to 74"
  ObjectRef returnCard;
  std::vector<LabelRef> brought;  // by cargo material: "+12"
  LabelRef broughtScience;

  // Notes the stocks as the landing left them; shows news that waits.
  void onStart() override;
  void onFrame() override;
  // The card's button: the news is read.
  void Dismiss();

  static void describe(ClassBuilder<ExpeditionReport>& c);

 private:
  void noteEnd(const GameObject& astronaut);
  void show();

  std::array<float, kRawResourceSlots> atLanding_{};
  bool ended_ = false;  // this expedition's end is noted
  bool shown_ = false;  // the news is on its card
  std::string text_;
};

}  // namespace gs
