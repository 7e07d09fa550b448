// ship_classes.cpp: the behaviour classes of the ship scene, by name, with
// the fields a scene sets and the operations its buttons call. The class-wide
// colony fields of SpaceShipManager are registered with the colony state.
#include "ship/ship_classes.h"

#include "platform/reflection.h"
#include "ship/conflict_notice.h"
#include "ship/effect_lifetime.h"
#include "ship/select_body.h"
#include "ship/space_ship_manager.h"

namespace gs {

// Every instance field, with the minimum lengths of the arrays indexed by slot, and every operation.
void SpaceShipManager::describe(ClassBuilder<SpaceShipManager>& c) {
  using M = SpaceShipManager;
  c.field("objects", &M::objects, 26)
      .field("resourcesText", &M::resourcesText, 4)
      .field("CargaStts", &M::CargaStts, 3)
      .field("EnergiaStts", &M::EnergiaStts, 2)
      .field("ConsumivelStts", &M::ConsumivelStts, 3)
      .field("PopulacaoQuantStts", &M::PopulacaoQuantStts, 3)
      .field("PopulacaoSttsStts", &M::PopulacaoSttsStts, 3)
      .field("PopulationSpawner", &M::PopulationSpawner, 3)
      .field("interiorStatus", &M::interiorStatus, 3)
      .field("UpgradeQuantTexts", &M::UpgradeQuantTexts, 42)
      .field("UpgratedStatus", &M::UpgratedStatus, 11)
      .field("estrela", &M::estrela, 4)
      .field("RigelSelected", &M::RigelSelected)
      .field("MintakaSelected", &M::MintakaSelected)
      .field("AlnilamSelected", &M::AlnilamSelected)
      .field("AlnitakSelected", &M::AlnitakSelected)
      .field("BG", &M::BG, 4)
      .field("SystemMapToActive", &M::SystemMapToActive, 4)
      .field("GenerationShipParts", &M::GenerationShipParts, 8)
      .field("buttomSounds", &M::buttomSounds, 8)
      .field("essesObjetos", &M::essesObjetos, 10)
      .field("upgradeSetActiveOnOff", &M::upgradeSetActiveOnOff, 2)
      .field("localizationObject", &M::localizationObject)
      .field("timerBotao", &M::timerBotao)
      .privateField("value", &M::value)
      .privateField("anotherValue", &M::anotherValue)
      .privateField("spawnDistance", &M::spawnDistance)
      .privateField("increasedPerSecondPopulacao", &M::increasedPerSecondPopulacao)
      .privateField("indexProOutro", &M::indexProOutro)
      .privateField("travelPending", &M::travelPending)
      .privateField("landingPending", &M::landingPending);

  // Frame step helpers and the delayed operations.
  c.op("diminuirPopulacao", &M::diminuirPopulacao)
      .op("diminuirOutraPopulacao", &M::diminuirOutraPopulacao)
      .op("ResetarCena", &M::ResetarCena)
      .changesScene()
      .op("TodosMorrem", &M::TodosMorrem)
      .changesScene()
      .op("UpgradeGenerationShipStrings", &M::UpgradeGenerationShipStrings)
      .op("Star", &M::Star)
      .changesScene()
      .op("Body", &M::Body)
      .changesScene();
  // Resource buttons.
  c.op("UsarConsumivel", &M::UsarConsumivel)
      .op("ObterConsumivel", &M::ObterConsumivel)
      .op("ObterEnergia", &M::ObterEnergia)
      .op("ObterCarbono", &M::ObterCarbono)
      .op("ObterAgua", &M::ObterAgua)
      .op("ObterHidrogenio", &M::ObterHidrogenio)
      .op("DescartarRecursos", &M::DescartarRecursos)
      .op("PararAutomatizacao", &M::PararAutomatizacao);
  // Upgrade buttons, in catalog order.
  c.op("AumentarCapacidadeCarga", &M::AumentarCapacidadeCarga)
      .op("AumentarCapacidadeEnergia", &M::AumentarCapacidadeEnergia)
      .op("AutomatizarEnergia", &M::AutomatizarEnergia)
      .op("AumentarCapacidadeConsumivel", &M::AumentarCapacidadeConsumivel)
      .op("AutomatizarConsumivel", &M::AutomatizarConsumivel)
      .op("AumentarCapacidadePopulacao", &M::AumentarCapacidadePopulacao)
      .op("HotPlanets", &M::HotPlanets)
      .op("ColdPlanets", &M::ColdPlanets)
      .op("RadiationProtection", &M::RadiationProtection)
      .op("DiseaseProtection", &M::DiseaseProtection)
      .op("IncreaseMaxHealth", &M::IncreaseMaxHealth);
  // Views, language and exit.
  c.op("VisaoInterior", &M::VisaoInterior)
      .op("VisaoExterior", &M::VisaoExterior)
      .op("Upgrades", &M::Upgrades)
      .op("SystemMap", &M::SystemMap)
      .op("GalaxyMap", &M::GalaxyMap)
      .op("Locale", &M::Locale)
      .op("ExitButton", &M::ExitButton);
  // Travel and landing.
  c.opInt("SelecionarEstrela", &M::SelecionarEstrela)
      .opInt("SelecionarCorpoCeleste", &M::SelecionarCorpoCeleste)
      .op("GoToStarSystem", &M::GoToStarSystem)
      .op("GoToPlanet", &M::GoToPlanet);
}

// The ship scene's classes.
void registerShipClasses(ClassRegistry& registry) {
  registry.add<SpaceShipManager>("SpaceShipManager");
  registry.add<EffectLifetime>("EffectLifetime");
  registry.add<SelectBody>("SelectBody");
  registry.add<ConflictNotice>("ConflictNotice");
}

}  // namespace gs
