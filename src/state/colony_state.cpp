// colony_state.cpp: the single colony state and the two operations that keep
// the cargo total consistent.
#include "state/colony_state.h"

#include "state/colony_fields.h"

namespace gs {

ColonyState& colony() {
  static ColonyState state;
  return state;
}

void resetColonyToNewGame() { colony() = ColonyState{}; }

void applyColonyLoss(ColonyState& state) {
  const ColonyState fresh;
  // Every array is replaced by a new one, so a loaded array of another length does not survive.
  for (const ColonyField& row : colonyFields())
    if (!row.keptByColonyLoss) row.resetFrom(state, fresh);
  for (int entry : kScienceDoubledByColonyLoss) state.ship.HowMuchDadosCientificos[entry] *= 2;
}

void AtualizarCarga(ShipState& ship) {
  const std::vector<float>& raw = ship.rawResources;
  float sum = raw[Carbono];
  sum += raw[Agua];
  sum += raw[Hidrogenio];
  sum += raw[Metal];
  sum += raw[Helio3];
  sum += raw[Uranio];
  ship.resourcesQuant[Carga] = sum;
}

void ZerarNegativos() {
  ShipState& ship = colony().ship;
  for (float& amount : ship.resourcesQuant) {
    if (amount < 0.0f) amount = 0.0f;
  }
  for (float& amount : ship.rawResources) {
    if (amount < 0.0f) {
      amount = 0.0f;
      AtualizarCarga();
    }
  }
}

}  // namespace gs
