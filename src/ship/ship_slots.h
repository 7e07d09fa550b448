// ship_slots.h: the fixed slots of the ship scene's arrays, by name.
//
// The code reaches the ship scene's objects, sounds and effect templates by
// index; these names say what stands at each index. They follow the scene's
// own role table, assets/scenes/GenerationShip.md (each name is the object's
// name in the scene with a k in front), and a content test checks that the
// table, the shipped scene and these slots agree.
#pragma once

namespace gs {

// Entries of SpaceShipManager.objects: views, panels, sequences and screens.
enum ShipObject : int {
  kShipExterior,
  kShipInterior,
  kExteriorDecks,
  kExteriorViewButton,
  kSystemMapButton,
  kUpgradesButton,
  kCargoDetail,
  kEnergyDetail,
  kConsumablesDetail,
  kPopulationDetail,
  kAutomationDetail,
  kGalaxyMapButton,
  kInteriorViewButton,
  kSystemMapView,
  kInteriorHint,
  kLandingSequence,
  kLoadingScreen,
  kInteriorCrew,
  kGalaxyMapView,
  kShipTitle,
  kTravelSequence,
  kArrivalScreen,
  kLanguageButton,
  kColonyLostScreen,
  kResourceBar,
  kLanguageHint,
  kShipObjectSlots
};

// Items of SpaceShipManager.buttomSounds.
enum ShipSound : int {
  kSoundClickOpen,      // a view or panel opens, a toggle switches on
  kSoundClickClose,     // a view or panel closes, a toggle switches off
  kSoundUpgradeBought,
  kSoundSelect,         // a star or body chosen
  kSoundFed,            // the population fed
  kSoundRefused,        // an action or upgrade refused; also the discard
  kSoundGain,           // energy, consumables or carbon obtained
  kSoundWaterGain,      // water or hydrogen obtained
  kShipSoundSlots
};

// Entries of SpaceShipManager.essesObjetos: the feedback effect templates and their anchor.
enum ShipEffect : int {
  kEffectCarbono,
  kEffectAgua,
  kEffectHidrogenio,
  kEffectEnergia,
  kEffectConsumivel,
  kEffectDescarte,
  kEffectAlimento,
  kEffectAutomationOff,
  kEffectAutomationOn,
  kEffectAnchor,  // where every effect but the feeding one appears
  kShipEffectSlots
};

// Entries of the resource status lists CargaStts, EnergiaStts (no "over"), ConsumivelStts, PopulacaoQuantStts.
enum ResourceStatus : int { kStatusNormal, kStatusLow, kStatusOver, kResourceStatusSlots };
inline constexpr int kEnergyStatusSlots = kStatusOver;  // energy never shows "over": it is held at its capacity

// Entries of PopulacaoSttsStts and interiorStatus.
enum ColonyCondition : int { kConditionWell, kConditionSick, kConditionConflict, kColonyConditionSlots };

// Entries of PopulationSpawner.
enum Crowd : int { kCrowdEmpty, kCrowdNormal, kCrowdOvercrowded, kCrowdSlots };

// Entries of upgradeSetActiveOnOff.
enum UpgradeToggle : int { kShipControls, kUpgradePanel, kUpgradeToggleSlots };

}  // namespace gs
