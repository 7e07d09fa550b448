// colony_fields.h: the one table of the colony's class-wide fields.
//
// Each row names a field as its owner class calls it (SpaceShipManager.counter),
// says where it lives in the colony state and whether a lost colony keeps it,
// and, when the save keeps it, its member of the save record with the slots a
// stored array must cover. The saved rows stand in the order of the save
// stream. Everything that walks the fields is a loop over this table:
//   registerColonyFields   the runner reaches them by owner and name
//   playerDataMembers()    the save record's layout (save_layout.cpp)
//   capturePlayerData / applyPlayerData   copies to and from the record
//   applyColonyLoss        the colony-loss reset
//
// Adding a saved field: declare it in colony_state.h and in PlayerData (at its
// place in the stream), then add its row here.
#pragma once

#include <optional>
#include <span>

#include "state/colony_state.h"
#include "state/player_data.h"
#include "state/save_layout.h"

namespace gs {

class ClassRegistry;

struct ColonyField {
  const char* owner;  // class in the game's vocabulary
  const char* name;
  std::optional<save::MemberLayout> saved;  // its member of the save record; none when not saved
  bool keptByColonyLoss;
  void (*registerIn)(ClassRegistry& registry, const ColonyField& row);
  void (*resetFrom)(ColonyState& state, const ColonyState& fresh);
  void (*capture)(const ColonyState& state, PlayerData& record);  // saved rows only
  void (*apply)(const PlayerData& record, ColonyState& state);    // saved rows only
};

// Every class-wide field, per owner in declaration order; the saved ones in stream order.
std::span<const ColonyField> colonyFields();

// Publishes every field under its owner's class name (SpaceShipManager.resourcesQuant, ...).
void registerColonyFields(ClassRegistry& registry);

}  // namespace gs
