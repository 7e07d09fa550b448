// save_test_support.h: helpers shared by the save tests: the hand-written
// fixture, sample records and byte surgery on real streams.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/reflection.h"
#include "state/colony_state.h"
#include "state/player_data.h"
#include "state/save_stream.h"
#include "state/state_classes.h"

namespace gs::test {

using Bytes = std::vector<std::uint8_t>;

// The save manager alone, without the rest of the game.
inline const ClassRegistry& saveManagerClasses() {
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    registerStateClasses(r);
    return r;
  }();
  return registry;
}

// Reads a commented hex listing: two hex digits per byte, '#' to end of line ignored.
inline Bytes loadHexFixture(const std::string& name) {
  std::ifstream in(std::string(GS_TEST_DATA_DIR) + "/" + name);
  EXPECT_TRUE(in.good()) << "missing fixture " << name;
  Bytes bytes;
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream tokens(line);
    std::string token;
    while (tokens >> token) {
      EXPECT_EQ(token.size(), 2u) << "bad token " << token;
      bytes.push_back(static_cast<std::uint8_t>(std::stoul(token, nullptr, 16)));
    }
  }
  return bytes;
}

// A colony where every saved field differs from its new-game value.
inline ColonyState changedColony() {
  ColonyState s;
  ShipState& ship = s.ship;
  ship.resourcesQuant = {1, 2, 3, 4};
  ship.maxResourcesQuant = {110, 120, 130, 140};
  ship.increasedPerSecondEnergia = 0.5f;
  ship.increasedPerSecondConsumivel = 0.25f;
  ship.rawResources = {1, 2, 3, 4, 5, 6, 7};
  // Each price array at its new-game length, every entry of it 1, 2, 3 ... by table.
  int price = 0;
  for (std::vector<int> ShipState::*table :
       {&ShipState::HowMuchRawResourcesCarbono, &ShipState::HowMuchRawResourcesAgua,
        &ShipState::HowMuchRawResourcesHidrogenio, &ShipState::HowMuchRawResourcesMetal,
        &ShipState::HowMuchRawResourcesHelio3, &ShipState::HowMuchRawResourcesUranio,
        &ShipState::HowMuchDadosCientificos, &ShipState::HowMuchResourcesEnergia,
        &ShipState::HowMuchResourcesConsumivel})
    (ship.*table).assign((ship.*table).size(), ++price);
  ship.cargaRandom = {9, 9, 9};
  ship.populationIsHealthy = false;
  ship.populationIsInConflict = true;
  ship.counter = 20.0f;
  ship.counterOne = 3.5f;
  ship.integerr = 0;
  ship.pontosDeInsatifacao = {1, 0, 1, 0, 1};
  ship.indexDoSistema = 3;
  ship.maisUmIndex = 2;
  ship.nomeDoSistema = "Alnitak";
  ship.localInt = 0;
  ship.language = "Portuguese";
  s.player.maxHealth = 15.5f;
  s.player.suitRad = 2.0f;
  s.player.suitTemperature = {1.5f, 2.5f};
  s.body.doencaMenosMenos = 0.75f;
  s.npc.inimigosMortos = 11;
  s.spawner.maximo = 4;
  return s;
}

// The record of a fresh colony.
inline PlayerData newGameRecord() { return capturePlayerData(ColonyState{}); }

// The stream of a fresh colony, as our writer makes it.
inline Bytes newGameStream() { return writeSaveStream(newGameRecord()); }

// A record unlike the new-game one, used to see that a failed read leaves its target alone.
inline PlayerData sentinelRecord() {
  PlayerData d = newGameRecord();
  d.counterSave = 20.0f;
  d.populationIsInConflictSave = true;
  d.linguagemSave = "Portuguese";
  d.localeSave = 0;
  d.rawResourcesSave = {1, 2, 3, 4, 5, 6, 7, 8};
  return d;
}

// Bytes of a text, for building patterns.
inline Bytes ascii(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Concatenates byte pieces.
inline Bytes join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Little-endian bytes of a 32-bit integer.
inline Bytes le32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
          static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}

// Offset of the only occurrence of a pattern; fails the test when it is absent or repeated.
inline std::size_t uniqueOffset(const Bytes& bytes, const Bytes& pattern) {
  auto first = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  if (first == bytes.end()) {
    ADD_FAILURE() << "pattern not found";
    return 0;
  }
  auto again = std::search(first + 1, bytes.end(), pattern.begin(), pattern.end());
  EXPECT_EQ(again, bytes.end()) << "pattern not unique";
  return static_cast<std::size_t>(first - bytes.begin());
}

// Replaces the only occurrence of `from` with `to` (lengths may differ).
inline void replaceUnique(Bytes& bytes, const Bytes& from, const Bytes& to) {
  const std::size_t at = uniqueOffset(bytes, from);
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
              bytes.begin() + static_cast<std::ptrdiff_t>(at + from.size()));
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), to.begin(), to.end());
}

// The opening bytes of the array record with this id, element type and length.
inline Bytes arrayHead(std::int32_t id, std::int32_t length, std::uint8_t type) {
  return join({{0x0F}, le32(id), le32(length), {type}});
}

// A member reference record.
inline Bytes memberRef(std::int32_t id) { return join({{0x09}, le32(id)}); }

}  // namespace gs::test
