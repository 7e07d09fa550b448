// player_data.h: the save record, a copy of the saved fields of the colony state
// (their rows in colony_fields.cpp tie each member to its field).
//
// The members keep their stream names and their declaration order, which is
// the order of the save stream. A string is empty (std::nullopt) when the
// record holds no string object for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/colony_state.h"

namespace gs {

struct PlayerData {
  std::vector<float> resourcesQuantSave;
  std::vector<int> maxResourcesQuantSave;
  float increasedPerSecondEnergiaSave = 0.0f;
  float increasedPerSecondConsumivelSave = 0.0f;
  std::vector<float> rawResourcesSave;
  std::vector<int> HowMuchRawResourcesCarbonoSave;
  std::vector<int> HowMuchRawResourcesAguaSave;
  std::vector<int> HowMuchRawResourcesHidrogenioSave;
  std::vector<int> HowMuchRawResourcesMetalSave;
  std::vector<int> HowMuchRawResourcesHelio3Save;
  std::vector<int> HowMuchRawResourcesUranioSave;
  std::vector<int> HowMuchDadosCientificosSave;
  std::vector<int> HowMuchResourcesEnergiaSave;
  std::vector<int> HowMuchResourcesConsumivelSave;
  std::vector<int> cargaRandomSave;
  bool populationIsHealthySave = false;
  bool populationIsInConflictSave = false;
  float counterSave = 0.0f;
  float counterOneSave = 0.0f;
  int integerrSave = 0;
  std::vector<int> pontosDeInsatifacaoSave;
  int indexDoSistemaSave = 0;
  int maisUmIndexSave = 0;
  std::optional<std::string> nomeDoSistemaSave;
  float maxHealthSave = 0.0f;
  float suitRadSave = 0.0f;
  std::vector<float> suitTemperatureSave;
  float doencaMenosMenosSave = 0.0f;
  int inimigosMortosSave = 0;
  int maximoSave = 0;
  int localeSave = 0;
  std::optional<std::string> linguagemSave;

  bool operator==(const PlayerData&) const = default;
};

// Copies every saved colony field into a new record (the Save direction).
PlayerData capturePlayerData(const ColonyState& state);

// Copies every member into its colony field (the Load direction); a string
// member without a value leaves its field as it is. An array stored shorter
// than in `newGame` (a price array saved before the game gained an upgrade)
// keeps its stored entries and takes the others from `newGame`.
void applyPlayerData(const PlayerData& data, ColonyState& state, const ColonyState& newGame = ColonyState{});

}  // namespace gs
