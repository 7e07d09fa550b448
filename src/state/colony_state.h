// colony_state.h: the class-wide state that every scene shares.
//
// The colony state is the only channel between scenes: one copy per program
// run, given its new-game values by its default member initialisers, loaded
// over by the save manager and returned to the colony-loss values by
// applyColonyLoss(). It is grouped by the behaviour class that owns each field
// in the game's vocabulary (SpaceShipManager, Player, ...).
#pragma once

#include <string>
#include <vector>

namespace gs {

// Slots of resourcesQuant and maxResourcesQuant.
enum ShipResource : int { Carga = 0, Energia = 1, Consumivel = 2, Populacao = 3, kShipResourceSlots = 4 };

// Slots of rawResources; slots 0 to 5 are cargo, DadosCientificos is not.
enum RawResource : int {
  Carbono = 0, Agua = 1, Hidrogenio = 2, Metal = 3, Helio3 = 4, Uranio = 5, DadosCientificos = 6, kRawResourceSlots = 7
};

// Slots of pontosDeInsatifacao: one point each, 0 or 1.
enum Dissatisfaction : int {
  kCargoPoint = 0,        // cargo over capacity or below a quarter of it
  kEnergyPoint = 1,       // energy below a quarter of its capacity
  kConsumablesPoint = 2,  // consumables over capacity or below a quarter of it
  kPopulationPoint = 3,   // population over capacity or below a quarter of it
  kSicknessPoint = 4,     // the population fell sick (kept until the unrest is cleared)
  kDissatisfactionSlots = 5
};

// Class-wide fields of SpaceShipManager, in declaration order.
struct ShipState {
  std::vector<float> resourcesQuant{0.0f, 70.0f, 60.0f, 75.0f};
  std::vector<int> maxResourcesQuant{100, 100, 100, 100};
  float increasedPerSecondEnergia = 0.0f;
  float increasedPerSecondConsumivel = 0.0f;
  std::vector<float> rawResources{0, 0, 0, 0, 0, 0, 0};
  std::vector<int> HowMuchRawResourcesCarbono{20, 25, 25, 30, 50, 30};
  std::vector<int> HowMuchRawResourcesAgua{20, 25, 30, 20, 40, 60};
  std::vector<int> HowMuchRawResourcesHidrogenio{30, 35, 40, 60};
  std::vector<int> HowMuchRawResourcesMetal{25, 25, 35, 40, 50, 20, 30};
  std::vector<int> HowMuchRawResourcesHelio3{20, 50, 40};
  std::vector<int> HowMuchRawResourcesUranio{35, 40, 30, 30};
  std::vector<int> HowMuchDadosCientificos{5, 100, 100, 150, 500, 550};
  std::vector<int> HowMuchResourcesEnergia{35, 38, 40, 45};
  std::vector<int> HowMuchResourcesConsumivel{80, 100};
  int bodySelection = 0;
  std::vector<int> cargaRandom{5, 5, 5};
  bool populationIsHealthy = true;
  bool populationIsInConflict = false;
  float counter = 0.0f;
  float counterOne = 0.0f;
  int integerr = 1;
  std::vector<int> pontosDeInsatifacao{0, 0, 0, 0, 0};
  int indexDoSistema = 0;
  int maisUmIndex = 0;
  std::string nomeDoSistema = "Rigel";
  float valorRandomico = 0.0f;
  int localInt = 1;
  std::string language = "English";
};

// The entries of HowMuchDadosCientificos that a lost colony pays twice the new
// game's for: the suit's heat, cold and radiation protection. The others, and
// every other price, start again at their new-game values.
inline constexpr int kScienceDoubledByColonyLoss[] = {1, 2, 3};

// Slots of suitTemperature and of a body's temperature.
enum Temperature : int { kCold = 0, kHeat = 1 };

// Class-wide fields of Player (the astronaut and its suit).
struct PlayerState {
  int upOrDown = 1;
  float health = 0.0f;
  float maxHealth = 10.1f;
  bool buttonClicked = false;
  float suitRad = 0.0f;
  std::vector<float> suitTemperature{0.0f, 0.0f};
  bool eVA = false;
};

// Class-wide fields of BodyNeedResource.
struct BodyState {
  float doencaMenosMenos = 0.0f;
};

// Class-wide fields of CollectResources, shared by every deposit.
struct CollectState {
  float timer = 0.0f;
  int valorColetavel = 0;
  int dadoCValorColetavel = 0;
};

// Class-wide field of NPC.
struct NpcState {
  int inimigosMortos = 0;
};

// Enemies killed that, with every ship resource in order, clear the unrest.
inline constexpr int kKillsThatClearUnrest = 20;

// Class-wide field of Spawner.
struct SpawnerState {
  int maximo = 0;
};

struct ColonyState {
  ShipState ship;
  PlayerState player;
  BodyState body;
  CollectState collect;
  NpcState npc;
  SpawnerState spawner;
};

// The one copy of the colony state for this program run.
ColonyState& colony();

// Gives every field its new-game value (program start; tests start fresh with it).
void resetColonyToNewGame();

// Gives the fields their colony-loss values: their new-game values, with dearer
// science (kScienceDoubledByColonyLoss); the language, the chosen body and the
// unsaved astronaut fields are kept.
void applyColonyLoss(ColonyState& state);

// Sets the cargo total to the sum of raw materials 0 to 5, added left to right:
// of the colony of this program run, or of the ship given.
void AtualizarCarga(ShipState& ship);
inline void AtualizarCarga() { AtualizarCarga(colony().ship); }

// Sets negative ship resources, then negative raw materials, to 0; recomputes
// the cargo right after each repaired raw material.
void ZerarNegativos();

}  // namespace gs
