// creature_kinds.h: what each kind of creature means to the colony, one row
// per tag.
//
// A creature's tag decides its part: whether its death counts as a kill of
// the conflict or costs a colonist, and whether it stays when the colony is at
// peace. A tag of no row (a dead creature is tagged "Dead") counts for nothing
// and does not stay.
#pragma once

#include <string_view>

#include "state/shared_names.h"

namespace gs {

// What a creature's death costs or brings, paid once as it dies.
enum class DeathToll {
  None,
  Kill,      // counts as a kill: heals the astronaut, frees a spawn, counts toward clearing the
             // unrest and costs a colonist; the creature is tagged "Dead"
  Colonist,  // costs a colonist; the creature takes its own dead name (NPC.nomeMorto)
};

struct CreatureKind {
  std::string_view tag;
  DeathToll toll;
  bool staysOutsideConflict;  // lives on while the colony is at peace
};

inline constexpr CreatureKind kCreatureKinds[] = {
    {kEnemyTag, DeathToll::Kill, false},  // the conflict's creatures
    {kAllyTag, DeathToll::Colonist, true},
    {kAlienTag, DeathToll::None, true},  // the body's wildlife
};

// The kind a tag names, or null.
inline const CreatureKind* creatureKind(std::string_view tag) {
  for (const CreatureKind& kind : kCreatureKinds)
    if (kind.tag == tag) return &kind;
  return nullptr;
}

}  // namespace gs
