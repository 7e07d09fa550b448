// player_data.cpp: copying between the colony state and the save record.
#include "state/player_data.h"

namespace gs {

PlayerData capturePlayerData(const ColonyState& state) {
  const ShipState& ship = state.ship;
  PlayerData d;
  d.resourcesQuantSave = ship.resourcesQuant;
  d.maxResourcesQuantSave = ship.maxResourcesQuant;
  d.increasedPerSecondEnergiaSave = ship.increasedPerSecondEnergia;
  d.increasedPerSecondConsumivelSave = ship.increasedPerSecondConsumivel;
  d.rawResourcesSave = ship.rawResources;
  d.HowMuchRawResourcesCarbonoSave = ship.HowMuchRawResourcesCarbono;
  d.HowMuchRawResourcesAguaSave = ship.HowMuchRawResourcesAgua;
  d.HowMuchRawResourcesHidrogenioSave = ship.HowMuchRawResourcesHidrogenio;
  d.HowMuchRawResourcesMetalSave = ship.HowMuchRawResourcesMetal;
  d.HowMuchRawResourcesHelio3Save = ship.HowMuchRawResourcesHelio3;
  d.HowMuchRawResourcesUranioSave = ship.HowMuchRawResourcesUranio;
  d.HowMuchDadosCientificosSave = ship.HowMuchDadosCientificos;
  d.HowMuchResourcesEnergiaSave = ship.HowMuchResourcesEnergia;
  d.HowMuchResourcesConsumivelSave = ship.HowMuchResourcesConsumivel;
  d.cargaRandomSave = ship.cargaRandom;
  d.populationIsHealthySave = ship.populationIsHealthy;
  d.populationIsInConflictSave = ship.populationIsInConflict;
  d.counterSave = ship.counter;
  d.counterOneSave = ship.counterOne;
  d.integerrSave = ship.integerr;
  d.pontosDeInsatifacaoSave = ship.pontosDeInsatifacao;
  d.indexDoSistemaSave = ship.indexDoSistema;
  d.maisUmIndexSave = ship.maisUmIndex;
  d.nomeDoSistemaSave = ship.nomeDoSistema;
  d.maxHealthSave = state.player.maxHealth;
  d.suitRadSave = state.player.suitRad;
  d.suitTemperatureSave = state.player.suitTemperature;
  d.doencaMenosMenosSave = state.body.doencaMenosMenos;
  d.inimigosMortosSave = state.npc.inimigosMortos;
  d.maximoSave = state.spawner.maximo;
  d.localeSave = ship.localInt;
  d.linguagemSave = ship.language;
  return d;
}

void applyPlayerData(const PlayerData& d, ColonyState& state) {
  ShipState& ship = state.ship;
  ship.resourcesQuant = d.resourcesQuantSave;
  ship.maxResourcesQuant = d.maxResourcesQuantSave;
  ship.increasedPerSecondEnergia = d.increasedPerSecondEnergiaSave;
  ship.increasedPerSecondConsumivel = d.increasedPerSecondConsumivelSave;
  ship.rawResources = d.rawResourcesSave;
  ship.HowMuchRawResourcesCarbono = d.HowMuchRawResourcesCarbonoSave;
  ship.HowMuchRawResourcesAgua = d.HowMuchRawResourcesAguaSave;
  ship.HowMuchRawResourcesHidrogenio = d.HowMuchRawResourcesHidrogenioSave;
  ship.HowMuchRawResourcesMetal = d.HowMuchRawResourcesMetalSave;
  ship.HowMuchRawResourcesHelio3 = d.HowMuchRawResourcesHelio3Save;
  ship.HowMuchRawResourcesUranio = d.HowMuchRawResourcesUranioSave;
  ship.HowMuchDadosCientificos = d.HowMuchDadosCientificosSave;
  ship.HowMuchResourcesEnergia = d.HowMuchResourcesEnergiaSave;
  ship.HowMuchResourcesConsumivel = d.HowMuchResourcesConsumivelSave;
  ship.cargaRandom = d.cargaRandomSave;
  ship.populationIsHealthy = d.populationIsHealthySave;
  ship.populationIsInConflict = d.populationIsInConflictSave;
  ship.counter = d.counterSave;
  ship.counterOne = d.counterOneSave;
  ship.integerr = d.integerrSave;
  ship.pontosDeInsatifacao = d.pontosDeInsatifacaoSave;
  ship.indexDoSistema = d.indexDoSistemaSave;
  ship.maisUmIndex = d.maisUmIndexSave;
  if (d.nomeDoSistemaSave) ship.nomeDoSistema = *d.nomeDoSistemaSave;
  state.player.maxHealth = d.maxHealthSave;
  state.player.suitRad = d.suitRadSave;
  state.player.suitTemperature = d.suitTemperatureSave;
  state.body.doencaMenosMenos = d.doencaMenosMenosSave;
  state.npc.inimigosMortos = d.inimigosMortosSave;
  state.spawner.maximo = d.maximoSave;
  ship.localInt = d.localeSave;
  if (d.linguagemSave) ship.language = *d.linguagemSave;
}

}  // namespace gs
