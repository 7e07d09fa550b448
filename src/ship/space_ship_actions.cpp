// space_ship_actions.cpp: the resource buttons of the ship: feeding the
// population, turning energy into consumables and raw materials, generating
// energy, dumping cargo and the automation switch.
#include <limits>

#include "platform/notice.h"
#include "platform/world.h"
#include "ship/refusals.h"
#include "ship/ship_slots.h"
#include "ship/space_ship_manager.h"
#include "ship/stock_names.h"
#include "state/shared_names.h"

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
constexpr float kFeedPrice = 5.0f;      // consumables one feeding takes
constexpr float kFedColonists = 10.0f;  // colonists it adds

constexpr GainAction kObterConsumivel{10.0f, kSoundGain, Stock::Ship, Consumivel, 4, 2, 10.0f, kEffectConsumivel};
constexpr GainAction kObterEnergia{kNoThreshold, kSoundGain, Stock::Ship, Energia, 1, 1, 0.0f, kEffectEnergia};
constexpr GainAction kObterCarbono{5.0f, kSoundGain, Stock::Raw, Carbono, 1, 0, 5.0f, kEffectCarbono};
constexpr GainAction kObterAgua{5.0f, kSoundWaterGain, Stock::Raw, Agua, 1, 0, 5.0f, kEffectAgua};
constexpr GainAction kObterHidrogenio{5.0f, kSoundWaterGain, Stock::Raw, Hidrogenio, 1, 0, 5.0f, kEffectHidrogenio};

constexpr const GainAction* kGainActions[] = {&kObterConsumivel, &kObterEnergia, &kObterCarbono, &kObterAgua,
                                             &kObterHidrogenio};

}  // namespace

bool gainedAboard(Stock stock, int slot) {
  for (const GainAction* action : kGainActions)
    if (action->stock == stock && action->slot == slot) return true;
  return false;
}

// Refused below the energy threshold; otherwise gains, pays energy and shows the effect.
void SpaceShipManager::obter(const GainAction& action) {
  ShipState& s = colony().ship;
  if (!(s.resourcesQuant[Energia] >= action.minEnergia)) {
    playSound(kSoundRefused);
    Notice::tell(world(), kActionChannel,
                 shortOf(kShipResourceNames[Energia], static_cast<int>(action.minEnergia), s.resourcesQuant[Energia], false));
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
  if (!(q[Consumivel] >= kFeedPrice)) {
    playSound(kSoundRefused);
    Notice::tell(world(), kActionChannel,
                 shortOf(kShipResourceNames[Consumivel], static_cast<int>(kFeedPrice), q[Consumivel], false));
    return;
  }
  playSound(kSoundFed);
  q[Consumivel] -= kFeedPrice;
  q[Populacao] += kFedColonists;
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
  if (!someAutomation) {
    // Nothing to switch: the rules stay silent, the notice says why.
    Notice::tell(world(), kActionChannel, Message("notice.noAutomation"));
    return;
  }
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
