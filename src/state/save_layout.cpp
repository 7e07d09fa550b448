// save_layout.cpp: the member table of the save record and its type codes.
#include "state/save_layout.h"

namespace gs::save {

const std::array<MemberLayout, kMemberCount>& playerDataMembers() {
  using P = PlayerData;
  static const std::array<MemberLayout, kMemberCount> members{{
      {"resourcesQuantSave", &P::resourcesQuantSave, 4},
      {"maxResourcesQuantSave", &P::maxResourcesQuantSave, 4},
      {"increasedPerSecondEnergiaSave", &P::increasedPerSecondEnergiaSave},
      {"increasedPerSecondConsumivelSave", &P::increasedPerSecondConsumivelSave},
      {"rawResourcesSave", &P::rawResourcesSave, 7},
      {"HowMuchRawResourcesCarbonoSave", &P::HowMuchRawResourcesCarbonoSave, 6},
      {"HowMuchRawResourcesAguaSave", &P::HowMuchRawResourcesAguaSave, 6},
      {"HowMuchRawResourcesHidrogenioSave", &P::HowMuchRawResourcesHidrogenioSave, 4},
      {"HowMuchRawResourcesMetalSave", &P::HowMuchRawResourcesMetalSave, 7},
      {"HowMuchRawResourcesHelio3Save", &P::HowMuchRawResourcesHelio3Save, 3},
      {"HowMuchRawResourcesUranioSave", &P::HowMuchRawResourcesUranioSave, 4},
      {"HowMuchDadosCientificosSave", &P::HowMuchDadosCientificosSave, 6},
      {"HowMuchResourcesEnergiaSave", &P::HowMuchResourcesEnergiaSave, 4},
      {"HowMuchResourcesConsumivelSave", &P::HowMuchResourcesConsumivelSave, 2},
      {"cargaRandomSave", &P::cargaRandomSave, 3},
      {"populationIsHealthySave", &P::populationIsHealthySave},
      {"populationIsInConflictSave", &P::populationIsInConflictSave},
      {"counterSave", &P::counterSave},
      {"counterOneSave", &P::counterOneSave},
      {"integerrSave", &P::integerrSave},
      {"pontosDeInsatifacaoSave", &P::pontosDeInsatifacaoSave, 5},
      {"indexDoSistemaSave", &P::indexDoSistemaSave},
      {"maisUmIndexSave", &P::maisUmIndexSave},
      {"nomeDoSistemaSave", &P::nomeDoSistemaSave},
      {"maxHealthSave", &P::maxHealthSave},
      {"suitRadSave", &P::suitRadSave},
      {"suitTemperatureSave", &P::suitTemperatureSave, 2},
      {"doencaMenosMenosSave", &P::doencaMenosMenosSave},
      {"inimigosMortosSave", &P::inimigosMortosSave},
      {"maximoSave", &P::maximoSave},
      {"localeSave", &P::localeSave},
      {"linguagemSave", &P::linguagemSave},
  }};
  return members;
}

BinaryType binaryTypeOf(const MemberField& field) {
  using P = PlayerData;
  if (std::holds_alternative<std::optional<std::string> P::*>(field)) return kString;
  if (std::holds_alternative<std::vector<float> P::*>(field) ||
      std::holds_alternative<std::vector<int> P::*>(field)) {
    return kPrimitiveArray;
  }
  return kPrimitive;
}

std::optional<PrimitiveType> primitiveTypeOf(const MemberField& field) {
  using P = PlayerData;
  if (std::holds_alternative<float P::*>(field) ||
      std::holds_alternative<std::vector<float> P::*>(field)) {
    return kSingle;
  }
  if (std::holds_alternative<int P::*>(field) ||
      std::holds_alternative<std::vector<int> P::*>(field)) {
    return kInt32;
  }
  if (std::holds_alternative<bool P::*>(field)) return kBoolean;
  return std::nullopt;
}

}  // namespace gs::save
