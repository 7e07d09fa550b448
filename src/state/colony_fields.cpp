// colony_fields.cpp: the class-wide fields, in declaration order per owner.
#include "state/colony_fields.h"

#include "state/colony_state.h"

namespace gs {

void registerColonyFields(ClassRegistry& r) {
  ColonyState& c = colony();
  ShipState& s = c.ship;
  const std::string ship = "SpaceShipManager";
  r.addStatic(ship, "resourcesQuant", &s.resourcesQuant);
  r.addStatic(ship, "maxResourcesQuant", &s.maxResourcesQuant);
  r.addStatic(ship, "increasedPerSecondEnergia", &s.increasedPerSecondEnergia);
  r.addStatic(ship, "increasedPerSecondConsumivel", &s.increasedPerSecondConsumivel);
  r.addStatic(ship, "rawResources", &s.rawResources);
  r.addStatic(ship, "HowMuchRawResourcesCarbono", &s.HowMuchRawResourcesCarbono);
  r.addStatic(ship, "HowMuchRawResourcesAgua", &s.HowMuchRawResourcesAgua);
  r.addStatic(ship, "HowMuchRawResourcesHidrogenio", &s.HowMuchRawResourcesHidrogenio);
  r.addStatic(ship, "HowMuchRawResourcesMetal", &s.HowMuchRawResourcesMetal);
  r.addStatic(ship, "HowMuchRawResourcesHelio3", &s.HowMuchRawResourcesHelio3);
  r.addStatic(ship, "HowMuchRawResourcesUranio", &s.HowMuchRawResourcesUranio);
  r.addStatic(ship, "HowMuchDadosCientificos", &s.HowMuchDadosCientificos);
  r.addStatic(ship, "HowMuchResourcesEnergia", &s.HowMuchResourcesEnergia);
  r.addStatic(ship, "HowMuchResourcesConsumivel", &s.HowMuchResourcesConsumivel);
  r.addStatic(ship, "bodySelection", &s.bodySelection);
  r.addStatic(ship, "cargaRandom", &s.cargaRandom);
  r.addStatic(ship, "populationIsHealthy", &s.populationIsHealthy);
  r.addStatic(ship, "populationIsInConflict", &s.populationIsInConflict);
  r.addStatic(ship, "counter", &s.counter);
  r.addStatic(ship, "counterOne", &s.counterOne);
  r.addStatic(ship, "integerr", &s.integerr);
  r.addStatic(ship, "pontosDeInsatifacao", &s.pontosDeInsatifacao);
  r.addStatic(ship, "indexDoSistema", &s.indexDoSistema);
  r.addStatic(ship, "maisUmIndex", &s.maisUmIndex);
  r.addStatic(ship, "nomeDoSistema", &s.nomeDoSistema);
  r.addStatic(ship, "valorRandomico", &s.valorRandomico);
  r.addStatic(ship, "localInt", &s.localInt);
  r.addStatic(ship, "language", &s.language);

  PlayerState& p = c.player;
  r.addStatic("Player", "upOrDown", &p.upOrDown);
  r.addStatic("Player", "health", &p.health);
  r.addStatic("Player", "maxHealth", &p.maxHealth);
  r.addStatic("Player", "buttonClicked", &p.buttonClicked);
  r.addStatic("Player", "suitRad", &p.suitRad);
  r.addStatic("Player", "suitTemperature", &p.suitTemperature);
  r.addStatic("Player", "eVA", &p.eVA);

  r.addStatic("BodyNeedResource", "doencaMenosMenos", &c.body.doencaMenosMenos);
  r.addStatic("CollectResources", "timer", &c.collect.timer);
  r.addStatic("CollectResources", "valorColetavel", &c.collect.valorColetavel);
  r.addStatic("CollectResources", "dadoCValorColetavel", &c.collect.dadoCValorColetavel);
  r.addStatic("NPC", "inimigosMortos", &c.npc.inimigosMortos);
  r.addStatic("Spawner", "maximo", &c.spawner.maximo);
}

}  // namespace gs
