// space_ship_manager.h: the controller of the ship scene.
//
// One object of the ship scene carries it. Its code is split by concern:
//   space_ship_manager.cpp     shared helpers (switching objects, sounds, saving)
//   space_ship_simulation.cpp  the frame step, unrest clearing and colony loss
//   space_ship_actions.cpp     the resource buttons
//   upgrade_catalog.cpp        the upgrades and their one purchase rule
//   upgrade_panel.cpp          the price and effect lines of the upgrade panel
//   space_ship_views.cpp       views, panels, language toggle and exit
//   space_ship_travel.cpp      star travel and landing
//   space_ship_start.cpp       the scene start
// The colony state it reads and writes is class-wide (colony()); only the
// scene's objects and a few toggles live on the instance.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "ship/ship_slots.h"
#include "ship/star_systems.h"
#include "ship/upgrade_catalog.h"

namespace gs {

struct GainAction;
struct StockRule;

class SpaceShipManager : public Behaviour {
 public:
  // ---- Scene arrays (set in the scene; indices fixed by the game) ----
  std::vector<ObjectRef> objects;              // views, panels, sequences and screens
  std::vector<LabelRef> resourcesText;         // one label per ship resource
  std::vector<ObjectRef> CargaStts;            // normal, low, over capacity
  std::vector<ObjectRef> EnergiaStts;          // normal, low
  std::vector<ObjectRef> ConsumivelStts;       // normal, low, over capacity
  std::vector<ObjectRef> PopulacaoQuantStts;   // normal, low, over capacity
  std::vector<ObjectRef> PopulacaoSttsStts;    // well, sick, in conflict
  std::vector<ObjectRef> PopulationSpawner;    // 1 normal crowd, 2 crowded
  std::vector<ObjectRef> interiorStatus;       // well, sick, in conflict
  std::vector<LabelRef> UpgradeQuantTexts;     // one price line per price part of the catalogue
  std::vector<LabelRef> UpgratedStatus;        // one effect line per upgrade
  std::vector<ObjectRef> estrela;              // galaxy-map marker per star index
  // Body highlights of each system map, by star index; the scene names them
  // after their star: RigelSelected, MintakaSelected, ...
  std::vector<std::vector<ObjectRef>> bodyHighlights = std::vector<std::vector<ObjectRef>>(starSystems().size());
  std::vector<SoundRef> BG;                    // background per star index, each with its sound
  std::vector<ObjectRef> SystemMapToActive;    // system map per star index
  std::vector<ObjectRef> GenerationShipParts;  // 8 parts earned by upgrades
  std::vector<SoundRef> buttomSounds;          // 8 click, buy, select, feed, refuse and gain sounds
  std::vector<ObjectRef> essesObjetos;         // 0-8 effect templates, 9 their anchor
  std::vector<ObjectRef> upgradeSetActiveOnOff;  // 0 hidden by the panel toggle, 1 the panel
  ObjectRef localizationObject;                // carries the localisation service
  float timerBotao = 10.0f;

  // ---- Code-only instance state ----
  int value = 1;         // panel toggle shared by Upgrades and SystemMap
  int anotherValue = 1;  // galaxy map toggle
  float spawnDistance = 2.0f;
  float increasedPerSecondPopulacao = 0.0f;
  int indexProOutro = 0;        // star chosen on the galaxy map
  bool travelPending = false;   // a paid journey waits for "Star"
  bool landingPending = false;  // a landing waits for "Body"

  // ---- Frame step and colony loss (space_ship_simulation.cpp) ----
  void onFrame() override;
  void diminuirPopulacao();
  void diminuirOutraPopulacao();
  void ResetarCena();
  void TodosMorrem();

  // ---- Resource actions (space_ship_actions.cpp) ----
  void UsarConsumivel();
  void ObterConsumivel();
  void ObterEnergia();
  void ObterCarbono();
  void ObterAgua();
  void ObterHidrogenio();
  void DescartarRecursos();
  void PararAutomatizacao();

  // ---- Upgrades: one button operation per catalogue row (upgrade_catalog.cpp), registered from it ----

  // ---- Upgrade panel (upgrade_panel.cpp) ----
  void UpgradeGenerationShipStrings();

  // ---- Views and panels (space_ship_views.cpp) ----
  void VisaoInterior();
  void VisaoExterior();
  void Upgrades();
  void SystemMap();
  void GalaxyMap();
  void Locale();
  void ExitButton();

  // ---- Travel and landing (space_ship_travel.cpp) ----
  void SelecionarEstrela(int click);
  void SelecionarCorpoCeleste(int onClick);
  void GoToStarSystem();
  void GoToPlanet();
  void Star();
  void Body();

  // ---- Scene start (space_ship_start.cpp) ----
  void onStart() override;

  static void describe(ClassBuilder<SpaceShipManager>& c);

 private:
  // Shared helpers (space_ship_manager.cpp).
  void setShown(ObjectRef ref, bool shown);
  // Shows entry `shown` of the first `count` entries of a status list and hides the others.
  void showOnly(const std::vector<ObjectRef>& list, int count, int shown);
  void hideAll(const std::vector<ObjectRef>& list);
  void playSound(ShipSound item);
  // Saves through the registered save manager, if there is one.
  void saveGame();
  // Copies an effect template of essesObjetos at spawnDistance from the anchor.
  void showEffect(ShipEffect effect, ObjectRef anchor);

  // The frame step's judgement of one stock against its capacity (space_ship_simulation.cpp).
  void judgeStock(const StockRule& rule, float dt);
  void showCrowd(ResourceStatus verdict);
  // The rule of the five gain buttons (space_ship_actions.cpp).
  void obter(const GainAction& action);
  // The purchase rule of every upgrade, for one row of the catalogue.
  void comprar(const UpgradeRow& row);
  // Keeps one localisation object across loads; a later scene's copy goes.
  void keepLocalizationOnce();

  std::string line_;  // reused text buffer, so the frame's labels allocate nothing
};

// Whether one of the ship's gain buttons makes this stock (energy, consumables, carbon, water, hydrogen).
bool gainedAboard(Stock stock, int slot);

// A new colony with dearer science, saved, on a reloaded ship: after a colony loss, or when
// the player starts a new voyage.
void startColonyAfresh(World& world);

}  // namespace gs
