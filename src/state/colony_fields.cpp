// colony_fields.cpp: the table of the colony's class-wide fields.
#include "state/colony_fields.h"

#include <array>
#include <string>
#include <type_traits>

#include "platform/reflection.h"

namespace gs {

namespace {

using C = ColonyState;
using D = PlayerData;

// The field a row describes, in the one colony state given.
template <auto Group, auto Member>
auto& fieldIn(C& state) {
  // Both template arguments are pointers to members, applied one after the other: &C::ship with
  // &S::counter gives state.ship.counter. The result is a reference, so callers can write through
  // it or take its address.
  return (state.*Group).*Member;
}

template <auto Group, auto Member>
const auto& fieldIn(const C& state) {
  // The read-only twin, used where the state is a source: capturing, and reading new-game values.
  return (state.*Group).*Member;
}

// The slots of an array field: its length in a new game (0 for the other fields).
template <auto Group, auto Member>
std::size_t slotsOf() {
  using Field = std::decay_t<decltype(fieldIn<Group, Member>(std::declval<C&>()))>;
  // Only vectors of float and int count as arrays here. A field with another element type would
  // report 0 slots, so this test and the one in applyField must be widened together.
  if constexpr (std::is_same_v<Field, std::vector<float>> || std::is_same_v<Field, std::vector<int>>) {
    // Builds a whole new-game state just to read one length, so the answer does not depend on what
    // the running colony holds: 7 for rawResources, 3 for cargaRandom.
    return fieldIn<Group, Member>(C{}).size();
  } else {
    return 0;
  }
}

// Registers the row's field under its owner, with the slots of an array.
template <auto Group, auto Member>
void registerField(ClassRegistry& registry, const ColonyField& row) {
  // Hands over the address of a field inside the one static colony state, which stays valid for
  // the whole run. Resets and loads assign into that state instead of replacing it, so the
  // registered address keeps pointing at the current value.
  registry.addStatic(row.owner, row.name, &fieldIn<Group, Member>(colony()), row.slots());
}

// Gives the field its new-game value.
template <auto Group, auto Member>
void resetField(C& state, const C& fresh) {
  // For an array this copies the length as well as the entries, which is what brings a loaded
  // array back to the new game's size.
  fieldIn<Group, Member>(state) = fieldIn<Group, Member>(fresh);
}

// Copies the field into its record member.
template <auto Group, auto Member, auto Record>
void captureField(const C& state, D& record) {
  // When the record member is an optional string, the assignment fills it, so a captured record
  // holds a string even if the field is empty.
  record.*Record = fieldIn<Group, Member>(state);
}

// Copies the record member into its field; a string the record lacks leaves the field as it is,
// and an array shorter than the new game's takes its missing entries from there.
template <auto Group, auto Member, auto Record>
void applyField(const D& record, C& state, const C& newGame) {
  const auto& value = record.*Record;
  auto& field = fieldIn<Group, Member>(state);
  using Stored = std::decay_t<decltype(value)>;
  // The type of the record member picks the way to copy: an optional string may be absent, an
  // array may be short, and the rest is plain assignment.
  if constexpr (std::is_same_v<Stored, std::optional<std::string>>) {
    if (value) field = *value;
  } else if constexpr (std::is_same_v<Stored, std::vector<float>> || std::is_same_v<Stored, std::vector<int>>) {
    field = value;
    const Stored& fresh = fieldIn<Group, Member>(newGame);
    // Appends just the missing tail. If a save holds 5 carbon prices and the new game has 6, the
    // stored 5 stay and the sixth, 30, is added. A longer stored array is kept whole. newGame must
    // be a different object from state, or the assignment above would already have overwritten the
    // entries to take.
    if (field.size() < fresh.size()) field.insert(field.end(), fresh.begin() + std::ssize(field), fresh.end());
  } else {
    field = value;
  }
}

// Two separate enum types, so a row that passes these choices in the wrong order does not compile.
enum class OnColonyLoss { Reset, Keep };
enum class Length { Fixed, GrownByCatalogue };

// A field the save does not keep; a lost colony keeps it too.
template <auto Group, auto Member>
constexpr ColonyField unsaved(const char* owner, const char* name) {
  // The values are positional and must follow the member order of ColonyField. The save name,
  // capture and apply are null, so a loop that copies to or from the record has to skip these
  // rows; registering and resetting work as for a saved row.
  return {owner,   name, nullptr, {}, true, &slotsOf<Group, Member>, false, &registerField<Group, Member>,
          &resetField<Group, Member>, nullptr, nullptr};
}

// A field the save keeps as record member `saveName`.
template <auto Group, auto Member, auto Record>
constexpr ColonyField saved(const char* owner, const char* name, const char* saveName,
                            OnColonyLoss loss = OnColonyLoss::Reset, Length length = Length::Fixed) {
  using Field = std::decay_t<decltype(fieldIn<Group, Member>(std::declval<const C&>()))>;
  using Stored = std::decay_t<decltype(std::declval<const D&>().*Record)>;
  // Stops a row that pairs, say, an int field with a float member, which plain assignment would
  // convert silently. The optional form is meant for strings: applyField unwraps no other
  // optional, so one of another type would fail to compile there.
  static_assert(std::is_same_v<Field, Stored> || std::is_same_v<std::optional<Field>, Stored>,
                "a record member holds the type of its field");
  // Positional like the row above. Each function pointer is an instance made for this one field,
  // so the loops over the table can treat rows of different types alike.
  return {owner,
          name,
          saveName,
          Record,
          loss == OnColonyLoss::Keep,
          &slotsOf<Group, Member>,
          length == Length::GrownByCatalogue,
          &registerField<Group, Member>,
          &resetField<Group, Member>,
          &captureField<Group, Member, Record>,
          &applyField<Group, Member, Record>};
}

constexpr const char* kShip = "SpaceShipManager";

// A price array of SpaceShipManager: one entry per price part of the upgrades it pays for.
template <auto Member, auto Record>
constexpr ColonyField prices(const char* name, const char* saveName) {
  // Fixes what the price rows share: they live in the ship group, a colony loss resets them, and a
  // stored array may be shorter than the new game's.
  return saved<&C::ship, Member, Record>(kShip, name, saveName, OnColonyLoss::Reset, Length::GrownByCatalogue);
}
constexpr const char* kPlayer = "Player";
constexpr const char* kCollect = "CollectResources";
using S = ShipState;
using P = PlayerState;

// The order of the saved rows is the order of the save stream, so moving one changes the layout
// and older saves would no longer line up. Unsaved rows may stand between them without affecting
// it. The array takes its size from the list, so there is no count to update when a row is added.
constexpr std::array kFields = {
    saved<&C::ship, &S::resourcesQuant, &D::resourcesQuantSave>(kShip, "resourcesQuant", "resourcesQuantSave"),
    saved<&C::ship, &S::maxResourcesQuant, &D::maxResourcesQuantSave>(kShip, "maxResourcesQuant",
                                                                       "maxResourcesQuantSave"),
    saved<&C::ship, &S::increasedPerSecondEnergia, &D::increasedPerSecondEnergiaSave>(
        kShip, "increasedPerSecondEnergia", "increasedPerSecondEnergiaSave"),
    saved<&C::ship, &S::increasedPerSecondConsumivel, &D::increasedPerSecondConsumivelSave>(
        kShip, "increasedPerSecondConsumivel", "increasedPerSecondConsumivelSave"),
    saved<&C::ship, &S::rawResources, &D::rawResourcesSave>(kShip, "rawResources", "rawResourcesSave"),
    prices<&S::HowMuchRawResourcesCarbono, &D::HowMuchRawResourcesCarbonoSave>(
        "HowMuchRawResourcesCarbono", "HowMuchRawResourcesCarbonoSave"),
    prices<&S::HowMuchRawResourcesAgua, &D::HowMuchRawResourcesAguaSave>(
        "HowMuchRawResourcesAgua", "HowMuchRawResourcesAguaSave"),
    prices<&S::HowMuchRawResourcesHidrogenio, &D::HowMuchRawResourcesHidrogenioSave>(
        "HowMuchRawResourcesHidrogenio", "HowMuchRawResourcesHidrogenioSave"),
    prices<&S::HowMuchRawResourcesMetal, &D::HowMuchRawResourcesMetalSave>(
        "HowMuchRawResourcesMetal", "HowMuchRawResourcesMetalSave"),
    prices<&S::HowMuchRawResourcesHelio3, &D::HowMuchRawResourcesHelio3Save>(
        "HowMuchRawResourcesHelio3", "HowMuchRawResourcesHelio3Save"),
    prices<&S::HowMuchRawResourcesUranio, &D::HowMuchRawResourcesUranioSave>(
        "HowMuchRawResourcesUranio", "HowMuchRawResourcesUranioSave"),
    // The reset makes science dearer after it (applyColonyLoss).
    prices<&S::HowMuchDadosCientificos, &D::HowMuchDadosCientificosSave>(
        "HowMuchDadosCientificos", "HowMuchDadosCientificosSave"),
    prices<&S::HowMuchResourcesEnergia, &D::HowMuchResourcesEnergiaSave>(
        "HowMuchResourcesEnergia", "HowMuchResourcesEnergiaSave"),
    prices<&S::HowMuchResourcesConsumivel, &D::HowMuchResourcesConsumivelSave>(
        "HowMuchResourcesConsumivel", "HowMuchResourcesConsumivelSave"),
    unsaved<&C::ship, &S::bodySelection>(kShip, "bodySelection"),
    saved<&C::ship, &S::cargaRandom, &D::cargaRandomSave>(kShip, "cargaRandom", "cargaRandomSave"),
    saved<&C::ship, &S::populationIsHealthy, &D::populationIsHealthySave>(kShip, "populationIsHealthy",
                                                                           "populationIsHealthySave"),
    saved<&C::ship, &S::populationIsInConflict, &D::populationIsInConflictSave>(kShip, "populationIsInConflict",
                                                                                 "populationIsInConflictSave"),
    saved<&C::ship, &S::counter, &D::counterSave>(kShip, "counter", "counterSave"),
    saved<&C::ship, &S::counterOne, &D::counterOneSave>(kShip, "counterOne", "counterOneSave"),
    saved<&C::ship, &S::integerr, &D::integerrSave>(kShip, "integerr", "integerrSave"),
    saved<&C::ship, &S::pontosDeInsatifacao, &D::pontosDeInsatifacaoSave>(kShip, "pontosDeInsatifacao",
                                                                           "pontosDeInsatifacaoSave"),
    saved<&C::ship, &S::indexDoSistema, &D::indexDoSistemaSave>(kShip, "indexDoSistema", "indexDoSistemaSave"),
    saved<&C::ship, &S::maisUmIndex, &D::maisUmIndexSave>(kShip, "maisUmIndex", "maisUmIndexSave"),
    saved<&C::ship, &S::nomeDoSistema, &D::nomeDoSistemaSave>(kShip, "nomeDoSistema", "nomeDoSistemaSave"),
    unsaved<&C::ship, &S::valorRandomico>(kShip, "valorRandomico"),

    unsaved<&C::player, &P::upOrDown>(kPlayer, "upOrDown"),
    unsaved<&C::player, &P::health>(kPlayer, "health"),
    saved<&C::player, &P::maxHealth, &D::maxHealthSave>(kPlayer, "maxHealth", "maxHealthSave"),
    unsaved<&C::player, &P::buttonClicked>(kPlayer, "buttonClicked"),
    saved<&C::player, &P::suitRad, &D::suitRadSave>(kPlayer, "suitRad", "suitRadSave"),
    saved<&C::player, &P::suitTemperature, &D::suitTemperatureSave>(kPlayer, "suitTemperature",
                                                                     "suitTemperatureSave"),
    unsaved<&C::player, &P::eVA>(kPlayer, "eVA"),

    saved<&C::body, &BodyState::doencaMenosMenos, &D::doencaMenosMenosSave>("BodyNeedResource", "doencaMenosMenos",
                                                                             "doencaMenosMenosSave"),
    unsaved<&C::collect, &CollectState::timer>(kCollect, "timer"),
    unsaved<&C::collect, &CollectState::valorColetavel>(kCollect, "valorColetavel"),
    unsaved<&C::collect, &CollectState::dadoCValorColetavel>(kCollect, "dadoCValorColetavel"),
    saved<&C::npc, &NpcState::inimigosMortos, &D::inimigosMortosSave>("NPC", "inimigosMortos", "inimigosMortosSave"),
    saved<&C::spawner, &SpawnerState::maximo, &D::maximoSave>("Spawner", "maximo", "maximoSave"),

    // The language closes the save stream; a lost colony keeps it.
    saved<&C::ship, &S::localInt, &D::localeSave>(kShip, "localInt", "localeSave", OnColonyLoss::Keep),
    saved<&C::ship, &S::language, &D::linguagemSave>(kShip, "language", "linguagemSave", OnColonyLoss::Keep),
};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run and callers may
// keep it.
std::span<const ColonyField> colonyFields() { return kFields; }

void registerColonyFields(ClassRegistry& registry) {
  // The row is passed to its own function because registerField knows the field from its template
  // arguments but not the owner, name and slots, which only the row holds.
  for (const ColonyField& row : kFields) row.registerIn(registry, row);
}

}  // namespace gs
