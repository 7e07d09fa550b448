// soak_play.h: the purpose behind the soak's random presses.
//
// Random presses alone rarely leave the ship: a journey needs stocks that
// chance never gathers, and a riot is calmed only by a fight far from the
// landing site. Each leg of a soak run therefore pursues one goal, and the
// goal leans the choice among the shown buttons toward what a player with
// that aim would press, and away from what would undo it. Every other button
// keeps its chance, so the run still tries everything.
//   Riot     let the stocks run short until the colony rises, land where hostiles
//            come, fight them until 20 are down, return and put every stock in order
//   Journey  open the galaxy map, choose the leg's star and travel there
//   Neglect  spend the energy into the hold and let the colony starve until it is lost
//   Wander   no lean at all
//
//   play.begin(SoakGoal::Riot, 0);
//   play.look(world);                      // once before each press
//   weight *= play.lean(button).weight;    // for each shown button
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/vec3.h"

namespace gs {

class GameObject;
class World;

enum class SoakGoal { Wander, Riot, Journey, Neglect };

// How the goal leans on one shown button.
struct SoakLean {
  float weight = 1.0f;       // 0 leaves it alone, 1 as chance has it, more prefers it
  float longestHold = 3.0f;  // seconds a held button (an arrow) stays down at most
};

class SoakPlay {
 public:
  // Starts a goal; `star` is the star index a journey heads for.
  void begin(SoakGoal goal, int star);
  SoakGoal goal() const { return goal_; }
  // The goal was reached: the journey arrived, the riot was calmed or the colony lost.
  bool reached() const { return reached_; }

  // Looks at the scene before a press: the astronaut, the hostiles, the open maps.
  void look(const World& world);
  // The lean on one shown button, from the last look.
  SoakLean lean(const GameObject& button) const;
  // Notes a press, so that a choice made (a star, a body) is followed up.
  void pressed(const GameObject& button);
  // Another scene started: the choices made on the last one are gone.
  void sceneChanged();
  // Told each delayed operation of the game right before it runs.
  void heard(std::string_view operation);

 private:
  SoakLean onSurface(std::string_view op) const;
  float onShip(std::string_view op, int arg) const;
  float riot(std::string_view op, int arg) const;
  float landing(std::string_view op, int arg) const;
  float neglect(std::string_view op) const;
  float remedy(std::string_view op, bool populationOnly) const;

  SoakGoal goal_ = SoakGoal::Wander;
  int star_ = 0;
  bool reached_ = false;
  bool starChosen_ = false;
  bool bodyChosen_ = false;

  // What the last look saw.
  bool onSurface_ = false;
  bool galaxyOpen_ = false;
  bool systemMapOpen_ = false;
  bool hostilesHere_ = false;
  bool enemyInRange_ = false;
  Vec3 walk_;  // where the astronaut should go, from where it stands

  // The bodies landed on, by system scene and body number: true when hostiles came there.
  std::map<std::pair<std::string, int>, bool> hostileBodies_;
};

}  // namespace gs
