// shared_names.h: the names that the code and the scene files share.
//
// A scene that spells one of them otherwise fails without a word: a tag that
// nobody finds, a look reaction that never holds, a camera that is not
// followed. The code takes them from here; the scene generators under tools/
// write the same spellings, and the content tests check every shipped scene
// against this list.
#pragma once

#include <array>
#include <string_view>

#include "platform/sound_switch.h"  // kMutedParam, the platform's sound switch's

namespace gs {

// ---- Scenes and files ----
inline constexpr std::string_view kShipScene = "GenerationShip";  // the star-system scenes are named by the star table
inline constexpr std::string_view kSaveFileName = "playerInfo.dat";
inline constexpr std::string_view kCameraName = "Main Camera";  // the object the front end looks through

// ---- Tags ----
inline constexpr std::string_view kPlayerTag = "Player";  // the astronaut alive on the surface
inline constexpr std::string_view kDeadTag = "Dead";      // the dead astronaut, a dead "Enemy" or "Ally"
// (The tag every object has until one is set, "Untagged", is the platform's: kUntaggedTag.)
inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kAllyTag = "Ally";
inline constexpr std::string_view kAlienTag = "alien";

// ---- Operations the scenes' buttons call and the code looks for ----
// The astronaut's collect operation of each material, by RawResource slot (science data last).
inline constexpr std::array<std::string_view, 7> kCollectOperations = {
    "ColetarCarbono", "ColetarAgua", "ColetarHidrogenio", "ColetarMetal", "ColetarHelio3", "ColetarUranio",
    "ColetarDadosCientificos"};

// ---- Animation parameters, which the scenes' look reactions read ----
inline constexpr std::string_view kWalkingParam = "isWalking";  // astronaut, bool
inline constexpr std::string_view kEvaParam = "isEVA";          // astronaut, bool
inline constexpr std::string_view kDamagedParam = "Damaged";    // astronaut and creature, bool
inline constexpr std::string_view kDeadParam = "Dead";          // astronaut bool, creature int (its health once dead)
inline constexpr std::string_view kWalkParam = "Walk";          // creature, bool
inline constexpr std::string_view kFireParam = "Fire";          // astronaut's weapon, float (its cooldown)
inline constexpr std::string_view kCannotBuyParam = "cannotBuy";  // an upgrade's Buy button, bool (greyed while true)

// (The sound switch's "muted" is the platform's: kMutedParam.)

// ---- Notice channels (platform/notice.h): where the scenes show what a tap did or lacked ----
// An upgrade's refusal goes to the channel named by its buy operation.
inline constexpr std::string_view kActionChannel = "action";    // the interior's resource buttons
inline constexpr std::string_view kJourneyChannel = "journey";  // the galaxy map's travel button
inline constexpr std::string_view kLandingChannel = "landing";  // the landing, over its sequence
inline constexpr std::string_view kLandButtonChannel = "land";  // the system map's land button
inline constexpr std::string_view kCollectChannel = "collect";  // a deposit tapped on the surface

// Every parameter some behaviour sets.
inline constexpr std::array<std::string_view, 8> kAnimationParams = {
    kWalkingParam, kEvaParam, kDamagedParam, kDeadParam, kWalkParam, kFireParam, kCannotBuyParam, kMutedParam};

// No behaviour sets it, so it always reads 0 and a reaction "above -1" on it
// holds for good: the scenes' steady animations (a blinking engine, a bobbing flag).
inline constexpr std::string_view kSteadyParam = "always";

}  // namespace gs
