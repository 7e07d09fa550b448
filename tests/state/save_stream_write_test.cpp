// save_stream_write_test.cpp: the bytes our writer produces.
#include <gtest/gtest.h>

#include "state/save_layout.h"
#include "state/save_stream.h"
#include "save_test_support.h"

namespace gs::test {
namespace {

// The size of a record's stream from the layout: header 17, library 76, class
// record 782, member values 153 (with "Rigel" and "English"), a 10-byte head and
// 4 bytes an element per array, end 1. A new game of eleven upgrades makes 1447.
std::size_t layoutSize(const PlayerData& d) {
  std::size_t size = 17 + 76 + 782 + 153 + 1;
  for (const save::MemberLayout& m : save::playerDataMembers()) {
    if (const auto floats = std::get_if<std::vector<float> PlayerData::*>(&m.field)) size += 10 + 4 * (d.**floats).size();
    if (const auto ints = std::get_if<std::vector<int> PlayerData::*>(&m.field)) size += 10 + 4 * (d.**ints).size();
  }
  return size;
}

TEST(SaveStreamWrite, NewGameMatchesHandWrittenFixtureByteForByte) {
  const Bytes expected = loadHexFixture("new_game_save.hex");
  ASSERT_EQ(expected.size(), layoutSize(newGameRecord()));
  const Bytes actual = newGameStream();
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(actual[i], expected[i]) << "first difference at offset " << i;
  }
}

TEST(SaveStreamWrite, WritingTwiceWithoutChangeGivesIdenticalBytes) {
  ColonyState state;
  state.ship.rawResources[Metal] = 12.5f;
  state.ship.nomeDoSistema = "Mintaka";
  const Bytes first = writeSaveStream(capturePlayerData(state));
  const Bytes second = writeSaveStream(capturePlayerData(state));
  EXPECT_EQ(first, second);
}

// The two strings grow the file by their extra bytes and nothing else.
TEST(SaveStreamWrite, StringLengthsChangeOnlyTheFileLength) {
  struct Case {
    const char* system;
    const char* language;
    std::size_t extra;  // bytes past "Rigel" and "English"
  };
  const Case cases[] = {
      {"Rigel", "English", 0},
      {"Mintaka", "English", 2},
      {"Alnilam", "Portuguese", 5},
      {"Alnitak", "Portuguese", 5},
  };
  const std::size_t newGame = newGameStream().size();
  for (const Case& c : cases) {
    PlayerData d = newGameRecord();
    d.nomeDoSistemaSave = c.system;
    d.linguagemSave = c.language;
    EXPECT_EQ(writeSaveStream(d).size(), newGame + c.extra) << c.system << " " << c.language;
  }
}

TEST(SaveStreamWrite, EqualStringsShareOneObject) {
  PlayerData d = newGameRecord();
  d.nomeDoSistemaSave = "Rigel";
  d.linguagemSave = "Rigel";
  const Bytes bytes = writeSaveStream(d);
  // The second occurrence is a reference to string 17; the suit array keeps id 18.
  const Bytes tail = join({le32(0), le32(0), le32(1), memberRef(17)});
  EXPECT_EQ(uniqueOffset(bytes, join({{0x06}, le32(17), {0x05}, ascii("Rigel")})), 975u);
  EXPECT_EQ(uniqueOffset(bytes, tail) + tail.size(), 1020u);
  EXPECT_EQ(bytes.size(), newGameStream().size() - 13u + 5u);
}

TEST(SaveStreamWrite, StringWithoutValueIsNullObject) {
  PlayerData d = newGameRecord();
  d.linguagemSave.reset();
  const Bytes bytes = writeSaveStream(d);
  EXPECT_EQ(bytes.size(), newGameStream().size() - 13u + 1u);
  EXPECT_EQ(bytes[1015], 0x0A);
}

TEST(SaveStreamWrite, ArraysCarryTheirCurrentLength) {
  PlayerData d = newGameRecord();
  d.resourcesQuantSave = {1, 2, 3, 4, 5, 6};
  d.suitTemperatureSave = {};
  const Bytes bytes = writeSaveStream(d);
  EXPECT_EQ(bytes.size(), newGameStream().size() + 8u - 8u);  // two floats more, two floats fewer
  uniqueOffset(bytes, arrayHead(3, 6, 0x0B));
  uniqueOffset(bytes, join({arrayHead(18, 0, 0x0B), {0x0B}}));
}

}  // namespace
}  // namespace gs::test
