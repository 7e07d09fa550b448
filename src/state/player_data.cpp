// player_data.cpp: copying between the colony state and the save record, row
// by row of the colony field table.
#include "state/player_data.h"

#include "state/colony_fields.h"

namespace gs {

PlayerData capturePlayerData(const ColonyState& state) {
  PlayerData record;
  for (const ColonyField& row : colonyFields())
    if (row.saveName) row.capture(state, record);
  return record;
}

void applyPlayerData(const PlayerData& record, ColonyState& state, const ColonyState& newGame) {
  for (const ColonyField& row : colonyFields())
    if (row.saveName) row.apply(record, state, newGame);
}

}  // namespace gs
