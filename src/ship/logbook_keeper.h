// logbook_keeper.h: keeps the voyage's logbook (platform/logbook.h) up to
// date from what it sees of the colony, in the ship scene and on every
// surface: the game time played, each star reached (as the ship scene starts
// in it), each landing (as a surface starts), the raw materials and science
// data gathered, each riot that breaks out and its seconds, the colonists
// lost (a journey's passengers are not lost) and the astronaut's deaths. It
// stands after the scene's other behaviours, so it sees each frame's changes
// in that frame. No game rule reads the logbook.
//
//   {"class": "LogbookKeeper", "fields": {"astronaut": "Astronaut"}}   on a surface; no field on the ship
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "state/colony_state.h"

namespace gs {

class Session;
class SpaceShipManager;

class LogbookKeeper : public Behaviour {
 public:
  ObjectRef astronaut;  // on a surface: the astronaut, whose tag turns "Dead" when it dies

  void onStart() override;
  void onFrame() override;

  static void describe(ClassBuilder<LogbookKeeper>& c);

 private:
  void look();  // notes what the next frame is compared with

  const SpaceShipManager* ship_ = nullptr;  // the ship's controller, in the ship scene
  std::array<float, kRawResourceSlots> raw_{};
  float population_ = 0;
  bool rioting_ = false;
  bool alive_ = false;
  bool travelling_ = false;
};

// The colony is lost: its voyage's record waits to be shown, and a new voyage begins.
void recordColonyLost(Session& session);

}  // namespace gs
