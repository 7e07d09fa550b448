// colony_state.cpp: the single colony state and the two operations that keep
// the cargo total consistent.
#include "state/colony_state.h"

namespace gs {

ColonyState& colony() {
  static ColonyState state;
  return state;
}

void resetColonyToNewGame() { colony() = ColonyState{}; }

void applyColonyLoss(ColonyState& state) {
  const ColonyState fresh;
  ShipState& ship = state.ship;
  // Every array is replaced by a new one, so a loaded array of another length does not survive.
  ship.resourcesQuant = fresh.ship.resourcesQuant;
  ship.maxResourcesQuant = fresh.ship.maxResourcesQuant;
  ship.increasedPerSecondEnergia = 0.0f;
  ship.increasedPerSecondConsumivel = 0.0f;
  ship.rawResources = fresh.ship.rawResources;
  ship.HowMuchRawResourcesCarbono = fresh.ship.HowMuchRawResourcesCarbono;
  ship.HowMuchRawResourcesAgua = fresh.ship.HowMuchRawResourcesAgua;
  ship.HowMuchRawResourcesHidrogenio = fresh.ship.HowMuchRawResourcesHidrogenio;
  ship.HowMuchRawResourcesMetal = fresh.ship.HowMuchRawResourcesMetal;
  ship.HowMuchRawResourcesHelio3 = fresh.ship.HowMuchRawResourcesHelio3;
  ship.HowMuchRawResourcesUranio = fresh.ship.HowMuchRawResourcesUranio;
  ship.HowMuchDadosCientificos = {5, 200, 200, 300, 500, 550};  // a lost colony makes science dearer
  ship.HowMuchResourcesEnergia = fresh.ship.HowMuchResourcesEnergia;
  ship.HowMuchResourcesConsumivel = fresh.ship.HowMuchResourcesConsumivel;
  ship.cargaRandom = fresh.ship.cargaRandom;
  ship.populationIsHealthy = true;
  ship.populationIsInConflict = false;
  ship.counter = 0.0f;
  ship.counterOne = 0.0f;
  ship.integerr = 1;
  ship.pontosDeInsatifacao = fresh.ship.pontosDeInsatifacao;
  ship.indexDoSistema = 0;
  ship.maisUmIndex = 0;
  ship.nomeDoSistema = "Rigel";

  state.player.maxHealth = fresh.player.maxHealth;
  state.player.suitRad = 0.0f;
  state.player.suitTemperature = fresh.player.suitTemperature;

  state.body.doencaMenosMenos = 0.0f;
  state.npc.inimigosMortos = 0;
  state.spawner.maximo = 0;
}

void AtualizarCarga() {
  ShipState& ship = colony().ship;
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
