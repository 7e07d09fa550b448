// ship_classes.cpp: the behaviour classes of the ship scene, by name, with
// the fields a scene sets and the operations its buttons call. The class-wide
// colony fields of SpaceShipManager are registered with the colony state.
#include "ship/ship_classes.h"

#include "platform/reflection.h"
#include "ship/body_card.h"
#include "ship/conflict_notice.h"
#include "ship/effect_lifetime.h"
#include "ship/first_minute_guide.h"
#include "ship/journey_board.h"
#include "ship/landing_info.h"
#include "ship/logbook_keeper.h"
#include "ship/next_goal.h"
#include "ship/recovery_notice.h"
#include "ship/select_body.h"
#include "ship/ship_parts.h"
#include "ship/ship_slots.h"
#include "ship/space_ship_manager.h"
#include "ship/star_systems.h"
#include "ship/stock_trends.h"
#include "ship/unrest_clock.h"
#include "ship/unrest_warning.h"
#include "ship/upgrade_readiness.h"
#include "ship/voyage.h"

namespace gs {

// Every instance field, with the minimum lengths of the arrays indexed by slot, and every operation.
void SpaceShipManager::describe(ClassBuilder<SpaceShipManager>& c) {
  using M = SpaceShipManager;
  // The strings are the names scenes set the fields by, so they stay as they are even if a member
  // is renamed. The third argument is the least number of entries an array needs, because the
  // manager indexes them by slot. Some lengths are fixed constants and others follow a table: a
  // new row in the upgrade catalogue or a new star raises what each ship scene has to supply, and
  // the entries have to stand in the table's order.
  c.field("objects", &M::objects, kShipObjectSlots)
      .field("resourcesText", &M::resourcesText, kShipResourceSlots)
      .field("CargaStts", &M::CargaStts, kResourceStatusSlots)
      .field("EnergiaStts", &M::EnergiaStts, kEnergyStatusSlots)
      .field("ConsumivelStts", &M::ConsumivelStts, kResourceStatusSlots)
      .field("PopulacaoQuantStts", &M::PopulacaoQuantStts, kResourceStatusSlots)
      .field("PopulacaoSttsStts", &M::PopulacaoSttsStts, kColonyConditionSlots)
      .field("PopulationSpawner", &M::PopulationSpawner, kCrowdSlots)
      .field("interiorStatus", &M::interiorStatus, kColonyConditionSlots)
      .field("UpgradeQuantTexts", &M::UpgradeQuantTexts, upgradePriceLines())
      .field("UpgratedStatus", &M::UpgratedStatus, upgradeCatalog().size())
      .field("estrela", &M::estrela, starSystems().size());
  // Each star gets a field of its own, named after it: a star called Rigel gives "RigelSelected",
  // bound to the entry of bodyHighlights with the star's index. Renaming a star in the table
  // therefore renames its field too. The accessor captures k by value so that each one keeps its
  // own index after the loop moves on, and returns a reference so that the entry itself is
  // reached, not a copy. bodyHighlights needs at least as many entries as there are stars.
  for (std::size_t k = 0; k < starSystems().size(); ++k)
    c.fieldOf(std::string(starSystems()[k].name) + "Selected", [k](M& m) -> auto& { return m.bodyHighlights[k]; });
  // BG and SystemMapToActive run parallel to the star table, and GenerationShipParts to
  // shipParts(), so reordering either table without the scene's lists would pair entries with the
  // wrong objects.
  c.field("BG", &M::BG, starSystems().size())
      .field("SystemMapToActive", &M::SystemMapToActive, starSystems().size())
      .field("GenerationShipParts", &M::GenerationShipParts, shipParts().size())
      .field("buttomSounds", &M::buttomSounds, kShipSoundSlots)
      .field("essesObjetos", &M::essesObjetos, kShipEffectSlots)
      .field("upgradeSetActiveOnOff", &M::upgradeSetActiveOnOff, kUpgradeToggleSlots)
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
  // Upgrade buttons, one per catalogue row, in catalogue order.
  for (const UpgradeRow& row : upgradeCatalog())
    c.op(row.operation, [&row](M& manager) { manager.comprar(row); });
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
  // The string is the name a scene's "class" entry uses, so it has to match the scene files
  // exactly, while the C++ type could be renamed freely. The type supplies its fields and
  // operations through its static describe.
  registry.add<SpaceShipManager>("SpaceShipManager");
  registry.add<EffectLifetime>("EffectLifetime");
  // This one does its work as a star-system scene starts, not on the ship: it reads the body
  // chosen on the system map and removes the others.
  registry.add<SelectBody>("SelectBody");
  registry.add<ConflictNotice>("ConflictNotice");
  // Only data for display: one sits on each body button of the system maps, and LandingBoard shows
  // the one for the body now chosen.
  registry.add<LandingInfo>("LandingInfo");
  registry.add<LandingBoard>("LandingBoard");
  registry.add<JourneyBoard>("JourneyBoard");
  registry.add<UpgradeReadiness>("UpgradeReadiness");
  registry.add<RecoveryNotice>("RecoveryNotice");
  registry.add<UnrestWarning>("UnrestWarning");
  registry.add<FirstMinuteGuide>("FirstMinuteGuide");
  // Used on the surfaces as well as on the ship, told apart by whether its astronaut field is set.
  // In a scene it has to stand after the other behaviours to count a frame's changes in that same
  // frame.
  registry.add<LogbookKeeper>("LogbookKeeper");
  registry.add<VoyageCard>("VoyageCard");
  registry.add<LogbookCard>("LogbookCard");
  registry.add<VoyageBoard>("VoyageBoard");
  // Depends on two classes registered above: it takes its views from the SpaceShipManager on its
  // `ship` object and stays hidden while a FirstMinuteGuide is showing.
  registry.add<NextGoalLine>("NextGoalLine");
  registry.add<BodySigns>("BodySigns");
  registry.add<UnrestClock>("UnrestClock");
  registry.add<StockTrends>("StockTrends");
}

}  // namespace gs
