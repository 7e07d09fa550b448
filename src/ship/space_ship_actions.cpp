// space_ship_actions.cpp: the resource buttons of the ship: feeding the
// population, turning energy into consumables and raw materials, generating
// energy, dumping cargo and the automation switch.
#include <limits>

#include "platform/world.h"
#include "ship/ship_slots.h"
#include "ship/space_ship_manager.h"

namespace gs {

// One of the five gain buttons: an energy threshold, a sound, a random gain
// into one stock, an energy price and a feedback effect.
struct GainAction {
  float minEnergia;  // the button is refused below it
  ShipSound sound;   // played on success
  Stock stock;       // where the gain goes
  int slot;
  int lowestGain;  // the gain is drawn from [lowestGain, cargaRandom[boundSlot])
  int boundSlot;
  float energyPrice;
  ShipEffect effect;
};

namespace {

constexpr float kNoThreshold = -std::numeric_limits<float>::infinity();

constexpr GainAction kObterConsumivel{10.0f, kSoundGain, Stock::Ship, Consumivel, 4, 2, 10.0f, kEffectConsumivel};
constexpr GainAction kObterEnergia{kNoThreshold, kSoundGain, Stock::Ship, Energia, 1, 1, 0.0f, kEffectEnergia};
constexpr GainAction kObterCarbono{5.0f, kSoundGain, Stock::Raw, Carbono, 1, 0, 5.0f, kEffectCarbono};
constexpr GainAction kObterAgua{5.0f, kSoundWaterGain, Stock::Raw, Agua, 1, 0, 5.0f, kEffectAgua};
constexpr GainAction kObterHidrogenio{5.0f, kSoundWaterGain, Stock::Raw, Hidrogenio, 1, 0, 5.0f, kEffectHidrogenio};

}  // namespace

// Refused below the energy threshold; otherwise gains, pays energy and shows the effect.
void SpaceShipManager::obter(const GainAction& action) {
  ShipState& s = colony().ship;
  if (!(s.resourcesQuant[Energia] >= action.minEnergia)) {
    playSound(kSoundRefused);
    return;
  }
  playSound(action.sound);
  const int gained = world().random().rangeInt(action.lowestGain, s.cargaRandom[action.boundSlot]);
  float& stock = action.stock == Stock::Raw ? s.rawResources[action.slot] : s.resourcesQuant[action.slot];
  stock += static_cast<float>(gained);
  if (action.stock == Stock::Raw) AtualizarCarga();
  s.resourcesQuant[Energia] -= action.energyPrice;
  showEffect(action.effect, essesObjetos[kEffectAnchor]);
}

// Ten energy for 4 or more consumables.
void SpaceShipManager::ObterConsumivel() { obter(kObterConsumivel); }
// Free energy, never refused.
void SpaceShipManager::ObterEnergia() { obter(kObterEnergia); }
// Five energy for carbon.
void SpaceShipManager::ObterCarbono() { obter(kObterCarbono); }
// Five energy for water.
void SpaceShipManager::ObterAgua() { obter(kObterAgua); }
// Five energy for hydrogen.
void SpaceShipManager::ObterHidrogenio() { obter(kObterHidrogenio); }

// Feeds the population: 5 consumables for 10 colonists.
void SpaceShipManager::UsarConsumivel() {
  std::vector<float>& q = colony().ship.resourcesQuant;
  if (!(q[Consumivel] >= 5.0f)) {
    playSound(kSoundRefused);
    return;
  }
  playSound(kSoundFed);
  q[Consumivel] -= 5.0f;
  q[Populacao] += 10.0f;
  showEffect(kEffectAlimento, objects[kShipExterior]);
}

// Dumps one of each cargo material at a little energy and one consumable.
void SpaceShipManager::DescartarRecursos() {
  ShipState& s = colony().ship;
  playSound(kSoundRefused);
  // Every slot but the last: the six cargo materials, never the science data.
  for (std::size_t i = 0; i + 1 < s.rawResources.size(); ++i) s.rawResources[i] -= 1.0f;
  AtualizarCarga();
  s.resourcesQuant[Energia] -= 0.15f;
  s.resourcesQuant[Consumivel] -= 1.0f;
  showEffect(kEffectDescarte, essesObjetos[kEffectAnchor]);
}

// Stops or restarts the automatic production, once there is some.
void SpaceShipManager::PararAutomatizacao() {
  ShipState& s = colony().ship;
  const bool someAutomation = s.increasedPerSecondConsumivel > 0 || s.increasedPerSecondEnergia > 0;
  if (!someAutomation) return;
  if (s.integerr == 1) {
    playSound(kSoundClickClose);
    s.integerr = 0;
    showEffect(kEffectAutomationOff, essesObjetos[kEffectAnchor]);
  } else if (s.integerr == 0) {
    playSound(kSoundClickOpen);
    s.integerr = 1;
    showEffect(kEffectAutomationOn, essesObjetos[kEffectAnchor]);
  }
}

}  // namespace gs
