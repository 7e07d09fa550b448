// colony_fields.h: the one table of the colony's class-wide fields.
//
// Each row names a field as its owner class calls it (SpaceShipManager.counter),
// says where it lives in the colony state and whether a lost colony keeps it,
// and, when the save keeps it, its member of the save record. The saved rows
// stand in the order of the save stream. An array field has the slots of its
// new-game value: the game indexes those, a runner may not shorten it below
// them and a stored one must cover them, except a price array: it grows with
// the upgrade catalogue, so a save made before an upgrade was added holds it
// shorter, and the load gives the missing entries their new-game values.
// Everything that walks the fields is a loop over this table:
//   registerColonyFields   the runner reaches them by owner and name
//   playerDataMembers()    the save record's layout (save_layout.cpp)
//   capturePlayerData / applyPlayerData   copies to and from the record
//   applyColonyLoss        the colony-loss reset
//
// Adding a saved field: declare it in colony_state.h and in PlayerData (at its
// place in the stream), then add its row here.
#pragma once

#include <cstddef>
#include <span>

#include "state/colony_state.h"
#include "state/player_data.h"
#include "state/save_layout.h"

namespace gs {

class ClassRegistry;

struct ColonyField {
  const char* owner;  // class in the game's vocabulary
  const char* name;
  const char* saveName;       // its member of the save record; null when the save does not keep it
  save::MemberField record;   // that member (saved rows only)
  bool keptByColonyLoss;
  std::size_t (*slots)();     // the new game's length of an array field, 0 for the others
  bool grownByCatalogue;      // a price array: a stored one may be shorter than the new game's
  void (*registerIn)(ClassRegistry& registry, const ColonyField& row);
  void (*resetFrom)(ColonyState& state, const ColonyState& fresh);
  void (*capture)(const ColonyState& state, PlayerData& record);  // saved rows only
  // Saved rows only; a stored array shorter than the new game's takes the rest from `newGame`.
  void (*apply)(const PlayerData& record, ColonyState& state, const ColonyState& newGame);
};

// Every class-wide field, per owner in declaration order; the saved ones in stream order.
std::span<const ColonyField> colonyFields();

// Publishes every field under its owner's class name (SpaceShipManager.resourcesQuant, ...).
void registerColonyFields(ClassRegistry& registry);

}  // namespace gs
