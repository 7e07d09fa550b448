// save_stream_read_test.cpp: streams the reader must take, and what it makes of them.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "state/save_stream.h"
#include "save_test_support.h"

namespace gs::test {
namespace {

// Writes a record, reads it back and expects the same record.
void expectRoundTrip(const PlayerData& d) {
  // A stream that fails to read ends this helper alone, since ASSERT_TRUE returns from the
  // function it stands in; a caller's loop still goes on to its next case.
  const Bytes bytes = writeSaveStream(d);
  PlayerData back;
  std::string reason;
  ASSERT_TRUE(readSaveStream(bytes, back, reason)) << reason;
  EXPECT_EQ(back, d);
}

// The input comes from a stored fixture and not from writeSaveStream, so a mistake that writer and
// reader share, which a round trip would hide, shows up here.
TEST(SaveStreamRead, HandWrittenFixtureReadsAsTheNewGame) {
  PlayerData back;
  std::string reason;
  ASSERT_TRUE(readSaveStream(loadHexFixture("new_game_save.hex"), back, reason)) << reason;
  EXPECT_EQ(back, newGameRecord());
}

TEST(SaveStreamRead, RecordsRoundTripExactly) {
  struct Case {
    const char* name;
    std::function<void(PlayerData&)> change;
  };
  // Each change starts from the new game record. The long texts reach the longer length prefixes:
  // with seven bits per byte, 200 becomes C8 01 and 20000 becomes A0 9C 01.
  const Case cases[] = {
      {"new game", [](PlayerData&) {}},
      {"Portuguese", [](PlayerData& d) { d.linguagemSave = "Portuguese"; d.localeSave = 0; }},
      {"Alnitak", [](PlayerData& d) {
         d.nomeDoSistemaSave = "Alnitak";
         d.indexDoSistemaSave = 3;
         d.maisUmIndexSave = 3;
       }},
      {"conflict", [](PlayerData& d) {
         d.counterSave = 20.0f;
         d.populationIsInConflictSave = true;
         d.populationIsHealthySave = false;
       }},
      {"longer arrays", [](PlayerData& d) {
         // The slot counts of these arrays are minimums, not exact sizes: resourcesQuantSave needs
         // 4 entries, gets 5 here, and must come back with all 5.
         d.resourcesQuantSave = {1, 2, 3, 4, 5};
         d.rawResourcesSave = {1, 2, 3, 4, 5, 6, 7, 8, 9};
         d.HowMuchDadosCientificosSave = {5, 200, 200, 300, 500, 550, 600, 700};
         d.HowMuchResourcesConsumivelSave = {80, 100, 120};
         d.suitTemperatureSave = {1.0f, 2.0f, 3.0f};
       }},
      {"extreme numbers", [](PlayerData& d) {
         // Both ends of the int range must survive, and so must the floats: -1.0e-45f rounds to
         // the negative float closest to zero, and 3.4e38f lies just below the largest finite one.
         // Extreme is fine, while NaN and infinity are refused.
         d.integerrSave = INT_MIN;
         d.maximoSave = INT_MAX;
         d.counterOneSave = -1.0e-45f;
         d.maxHealthSave = 3.4e38f;
         d.rawResourcesSave[Agua] = -2.5f;
       }},
      {"same text in both strings", [](PlayerData& d) { d.linguagemSave = d.nomeDoSistemaSave; }},
      {"non-ASCII text", [](PlayerData& d) { d.nomeDoSistemaSave = "Alnil\xC3\xA3m \xF0\x9F\x9A\x80"; }},
      {"two-byte length", [](PlayerData& d) { d.nomeDoSistemaSave = std::string(200, 'x'); }},
      {"three-byte length", [](PlayerData& d) { d.linguagemSave = std::string(20000, 'y'); }},
      {"empty string", [](PlayerData& d) { d.linguagemSave = ""; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData d = newGameRecord();
    c.change(d);
    expectRoundTrip(d);
  }
}

TEST(SaveStreamRead, SaveThenLoadRestoresTheColony) {
  ColonyState saved;
  saved.ship.language = "Portuguese";
  saved.ship.localInt = 0;
  saved.ship.populationIsInConflict = true;
  saved.ship.counter = 20.0f;
  // The record has no place for this value, so the 3 is lost on the way and the restarted colony
  // keeps its own 0.
  saved.ship.bodySelection = 3;  // not saved
  PlayerData record;
  std::string reason;
  ASSERT_TRUE(readSaveStream(writeSaveStream(capturePlayerData(saved)), record, reason)) << reason;
  ColonyState restarted;
  applyPlayerData(record, restarted);
  EXPECT_EQ(restarted.ship.language, "Portuguese");
  EXPECT_EQ(restarted.ship.localInt, 0);
  EXPECT_TRUE(restarted.ship.populationIsInConflict);
  EXPECT_EQ(restarted.ship.counter, 20.0f);
  EXPECT_EQ(restarted.ship.bodySelection, 0);
}

// Streams that our writer does not make but that mean the same record.
TEST(SaveStreamRead, ResolvesObjectsWhereverTheyStand) {
  const Bytes stream = newGameStream();
  const auto at = [](std::size_t offset) { return static_cast<std::ptrdiff_t>(offset); };

  // All array records moved in front of the class record.
  Bytes arraysFirst(stream.begin(), stream.begin() + at(93));
  // The stream falls into blocks: header and library up to 93, class record with its values up to
  // 1028, then the arrays and a final end byte. The end byte is left out of this copy and added
  // last, because data after it is refused.
  arraysFirst.insert(arraysFirst.end(), stream.begin() + at(1028), stream.end() - 1);
  arraysFirst.insert(arraysFirst.end(), stream.begin() + at(93), stream.begin() + at(1028));
  arraysFirst.push_back(0x0B);

  // "Rigel" as a string record of its own before the class, referenced from the member.
  Bytes stringFirst = stream;
  const Bytes rigel = join({{0x06}, le32(17), {0x05}, ascii("Rigel")});
  // The swap comes before the insert, because replaceUnique looks for one match and the record
  // would otherwise stand in the stream twice.
  replaceUnique(stringFirst, rigel, memberRef(17));
  stringFirst.insert(stringFirst.begin() + at(93), rigel.begin(), rigel.end());

  // "English" moved behind the arrays.
  Bytes stringLast = stream;
  const Bytes english = join({{0x06}, le32(19), {0x07}, ascii("English")});
  replaceUnique(stringLast, english, memberRef(19));
  stringLast.insert(stringLast.end() - 1, english.begin(), english.end());

  for (const Bytes* variant : {&arraysFirst, &stringFirst, &stringLast}) {
    PlayerData back;
    std::string reason;
    ASSERT_TRUE(readSaveStream(*variant, back, reason)) << reason;
    EXPECT_EQ(back, newGameRecord());
  }
}

TEST(SaveStreamRead, MembersAreFoundByName) {
  PlayerData d = newGameRecord();
  // The two values must differ, or the swap below would show nothing. Both name orders take 27
  // bytes with their length prefixes, so everything behind them stays in place.
  d.counterSave = 20.0f;
  d.counterOneSave = 7.0f;
  Bytes bytes = writeSaveStream(d);
  // Swapping two names of the same type swaps the values they carry.
  replaceUnique(bytes, join({{0x0B}, ascii("counterSave"), {0x0E}, ascii("counterOneSave")}),
                join({{0x0E}, ascii("counterOneSave"), {0x0B}, ascii("counterSave")}));
  PlayerData back;
  std::string reason;
  ASSERT_TRUE(readSaveStream(bytes, back, reason)) << reason;
  EXPECT_EQ(back.counterSave, 7.0f);
  EXPECT_EQ(back.counterOneSave, 20.0f);
}

TEST(SaveStreamRead, IgnoresAnExtraMember) {
  Bytes bytes = newGameStream();
  // Each call asks for begin() again, because an insert may move the buffer and leave older
  // iterators invalid.
  const auto at = [&](std::size_t offset) { return bytes.begin() + static_cast<std::ptrdiff_t>(offset); };
  // From the back, so that the earlier offsets stay valid: value, additional type, type, name, count.
  const Bytes value = le32(12345);
  bytes.insert(at(1028), value.begin(), value.end());
  bytes.insert(at(871), 0x08);
  bytes.insert(at(841), 0x00);
  const Bytes name = join({{0x05}, ascii("extra")});
  bytes.insert(at(809), name.begin(), name.end());
  // The low byte of the member count goes from 32 to 33, matching the one name, type, additional
  // type and value inserted above.
  bytes[109] = 33;
  PlayerData back;
  std::string reason;
  ASSERT_TRUE(readSaveStream(bytes, back, reason)) << reason;
  EXPECT_EQ(back, newGameRecord());
}

TEST(SaveStreamRead, TwoMembersMayShareOneArray) {
  Bytes bytes = newGameStream();
  // Carbono prices refer to the Agua array (id 7) instead of their own.
  replaceUnique(bytes, join({memberRef(6), memberRef(7)}), join({memberRef(7), memberRef(7)}));
  PlayerData back;
  std::string reason;
  ASSERT_TRUE(readSaveStream(bytes, back, reason)) << reason;
  // Both members need 6 slots, so one array can serve both. Array 6 stays in the stream with
  // nothing referring to it, and that is no reason to refuse it.
  EXPECT_EQ(back.HowMuchRawResourcesCarbonoSave, newGameRecord().HowMuchRawResourcesAguaSave);
}

}  // namespace
}  // namespace gs::test
