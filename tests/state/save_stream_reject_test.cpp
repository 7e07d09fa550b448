// save_stream_reject_test.cpp: damaged streams are refused and leave the
// target record as it was.
#include <gtest/gtest.h>

#include <functional>

#include "state/save_stream.h"
#include "save_test_support.h"

namespace gs::test {
namespace {

// Expects a refusal with a reason and an untouched target; returns the reason.
std::string expectRejected(const Bytes& bytes) {
  // The target starts with recognizable values, so the comparison after the call also catches a
  // reader that fills in some members before it meets the damage.
  PlayerData out = sentinelRecord();
  std::string reason;
  EXPECT_FALSE(readSaveStream(bytes, out, reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(out, sentinelRecord());
  return reason;
}

// Cuts the element bytes of an array record down to `length` elements.
void shortenArray(Bytes& bytes, std::int32_t id, std::int32_t oldLength, std::uint8_t type,
                  std::int32_t length) {
  // An array head is ten bytes: record type (1), id (4), length (4) and element type (1). The
  // length therefore sits at offset 5 and the elements begin at offset 10.
  const std::size_t at = uniqueOffset(bytes, arrayHead(id, oldLength, type));
  const Bytes newLength = le32(length);
  std::copy(newLength.begin(), newLength.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 5));
  const auto elements = bytes.begin() + static_cast<std::ptrdiff_t>(at + 10);
  // Elements are four bytes wide for both types used here. Shortening id 3 from 4 to 3 elements
  // erases the bytes from at + 22 up to at + 26. Erasing them along with the new length keeps the
  // following records aligned, so the reader gets to the slot check instead of a framing error.
  // length may not exceed oldLength, or the range would run backwards.
  bytes.erase(elements + 4 * length, elements + 4 * oldLength);
}

TEST(SaveStreamReject, EveryCutShortStreamIsRefused) {
  const Bytes full = newGameStream();
  // Starts with the empty stream and stops one byte short of the full size, because the complete
  // stream is valid.
  for (std::size_t length = 0; length < full.size(); ++length) {
    SCOPED_TRACE(length);
    const std::string reason = expectRejected(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length)));
    EXPECT_NE(reason.find("cut short"), std::string::npos) << reason;
  }
}

TEST(SaveStreamReject, CutShortNamesThePlaceOfTheCut) {
  const Bytes full = newGameStream();
  struct Case {
    std::size_t length;
    const char* reason;
  };
  // The lengths follow the layout of newGameStream and must move with it. The header is 17 bytes,
  // so 10 falls inside it while 17 ends exactly at a record boundary. There, as in a stream that
  // lacks only its last byte, no record is half read and the missing end record is what gets
  // reported.
  const Case cases[] = {
      {10, "cut short inside the header"},
      {17, "cut short before the end record"},
      {50, "cut short inside the library record"},
      {400, "cut short inside the class record"},
      {900, "cut short inside the member values"},
      {980, "cut short inside the string record"},
      {1100, "cut short inside the array record"},
      {full.size() - 1, "cut short before the end record"},
  };
  for (const Case& c : cases) {
    const std::string reason = expectRejected(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.length)));
    // rfind from position 0 can match only at the start, so this tests for a prefix and allows
    // further text after it.
    EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << c.length << ": " << reason;
  }
}

TEST(SaveStreamReject, DamagedStreamsAreRefusedForTheirFault) {
  // The rows on amounts swap raw little-endian floats: 9A 99 21 41 is 10.1 and becomes a NaN, 00
  // 00 8C 42 is 70 and becomes infinity.
  struct Case {
    const char* name;
    // Edits a copy of the intact stream in place. Replaced text keeps its byte count, such as the
    // five bytes of Rigel, so the length prefix still fits and the reader gets as far as the fault
    // the row is about.
    std::function<void(Bytes&)> damage;
    const char* reason;  // a part of the expected reason
  };
  // Fixed offsets point into newGameStream and shift with its layout; an insert at b.end() - 1
  // lands just before the end record. Bytes 109 to 112 hold the member count, low byte first, so
  // four 0xFF give -1, and 0x7F in byte 112 alone gives over two billion. String lengths carry
  // seven bits a byte, lowest first: 0x80 0x04 is 4 * 128 = 512, more than the stream has left,
  // and a fifth byte of 0x0F goes past 31 bits where 0x07 just fits.
  const Case cases[] = {
      // Record types and framing.
      {"no header", [](Bytes& b) { b[0] = 0x01; }, "no header"},
      {"other version", [](Bytes& b) { b[9] = 2; }, "version"},
      {"unknown record type", [](Bytes& b) { b.insert(b.end() - 1, 0x07); }, "unexpected record type 7"},
      {"null record at top level", [](Bytes& b) { b.back() = 0x0A; }, "unexpected record type 10"},
      {"reference record at top level", [](Bytes& b) { b.insert(b.end() - 1, {0x09, 3, 0, 0, 0}); }, "unexpected record type 9"},
      {"array of objects", [](Bytes& b) { b[uniqueOffset(b, arrayHead(3, 4, 0x0B))] = 0x10; }, "unexpected record type 16"},
      {"second header", [](Bytes& b) { b.insert(b.end() - 1, b.begin(), b.begin() + 17); }, "second header"},
      {"data after the end", [](Bytes& b) { b.push_back(0x00); }, "after the end record"},
      {"array record as a member value", [](Bytes& b) { b[875] = 0x0F; }, "unexpected record in the value"},
      {"string record in an array member", [](Bytes& b) { b[875] = 0x06; }, "unexpected record in the value"},
      // Lengths and counts.
      {"negative array length", [](Bytes& b) { replaceUnique(b, arrayHead(3, 4, 0x0B), arrayHead(3, -1, 0x0B)); }, "negative array length"},
      {"huge array length", [](Bytes& b) { replaceUnique(b, arrayHead(3, 4, 0x0B), arrayHead(3, 0x7FFFFFFF, 0x0B)); }, "array length past the end"},
      {"array length past the end", [](Bytes& b) { replaceUnique(b, arrayHead(18, 2, 0x0B), arrayHead(18, 3, 0x0B)); }, "array length past the end"},
      {"array of another element type", [](Bytes& b) { replaceUnique(b, arrayHead(3, 4, 0x0B), arrayHead(3, 4, 0x06)); }, "element type"},
      {"negative member count", [](Bytes& b) { std::fill(b.begin() + 109, b.begin() + 113, 0xFF); }, "negative member count"},
      {"huge member count", [](Bytes& b) { b[112] = 0x7F; }, "member count past the end"},
      {"string length past the end", [](Bytes& b) { replaceUnique(b, {0x05, 'R'}, {0x80, 0x04, 'R'}); }, "string length past the end"},
      {"huge string length", [](Bytes& b) { replaceUnique(b, {0x05, 'R'}, {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'R'}); }, "string length past the end"},
      {"string length over 31 bits", [](Bytes& b) { replaceUnique(b, {0x05, 'R'}, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'R'}); }, "bad string length"},
      {"string length of six bytes", [](Bytes& b) { replaceUnique(b, {0x05, 'R'}, {0x85, 0x80, 0x80, 0x80, 0x80, 0x00, 'R'}); }, "bad string length"},
      // Ids and references.
      {"reference to an undefined id", [](Bytes& b) { replaceUnique(b, memberRef(3), memberRef(99)); }, "never defined"},
      {"reference to the library id", [](Bytes& b) { replaceUnique(b, memberRef(3), memberRef(2)); }, "never defined"},
      {"reference loop: an array member refers to its own record", [](Bytes& b) { replaceUnique(b, memberRef(3), memberRef(1)); }, "wrong kind"},
      {"float array refers to an int array", [](Bytes& b) { replaceUnique(b, memberRef(3), memberRef(4)); }, "wrong kind"},
      {"array refers to a string", [](Bytes& b) { replaceUnique(b, memberRef(18), memberRef(17)); }, "wrong kind"},
      {"string refers to an array", [](Bytes& b) {
         // Replaces the whole string record, with its id, length and text, by a reference to array
         // 18, so the records after it stay aligned and only the kind of the target is wrong.
         replaceUnique(b, join({{0x06}, le32(19), {0x07}, ascii("English")}), memberRef(18));
       }, "wrong kind"},
      {"array id defined twice", [](Bytes& b) { replaceUnique(b, arrayHead(4, 4, 0x08), arrayHead(3, 4, 0x08)); }, "defined twice"},
      {"string id of an array", [](Bytes& b) { replaceUnique(b, join({{0x06}, le32(17)}), join({{0x06}, le32(3)})); }, "defined twice"},
      {"class id of the library", [](Bytes& b) { b[94] = 2; }, "defined twice"},
      {"id zero", [](Bytes& b) { replaceUnique(b, arrayHead(3, 4, 0x0B), arrayHead(0, 4, 0x0B)); }, "not positive"},
      {"unknown library", [](Bytes& b) { b[871] = 5; }, "unknown library"},
      // The root object.
      {"root of another class", [](Bytes& b) { replaceUnique(b, ascii("PlayerData"), ascii("PlayerDatb")); }, "not a PlayerData"},
      {"root is an array", [](Bytes& b) { b[1] = 3; }, "not a PlayerData"},
      {"root never defined", [](Bytes& b) { b[1] = 99; }, "root object never defined"},
      {"member renamed", [](Bytes& b) { replaceUnique(b, ascii("maximoSave"), ascii("maximaSave")); }, "member maximoSave missing"},
      {"member name repeated", [](Bytes& b) { replaceUnique(b, ascii("counterSave"), ascii("suitRadSave")); }, "repeated"},
      {"float array declared as int array", [](Bytes& b) { b[841] = 0x08; }, "wrong type"},
      {"float declared as int", [](Bytes& b) { b[843] = 0x08; }, "wrong type"},
      // Amounts the game would turn into ints for display.
      {"not-a-number member", [](Bytes& b) { replaceUnique(b, {0x9A, 0x99, 0x21, 0x41}, {0x00, 0x00, 0xC0, 0x7F}); }, "not a finite number"},
      {"infinite array entry", [](Bytes& b) { replaceUnique(b, {0x00, 0x00, 0x8C, 0x42}, {0x00, 0x00, 0x80, 0x7F}); }, "not a finite number"},
      {"unsupported member type", [](Bytes& b) { b[809] = 0x02; }, "unsupported member type"},
      {"unsupported primitive type", [](Bytes& b) { b[843] = 0x06; }, "unsupported primitive type"},
      {"bool neither 0 nor 1", [](Bytes& b) { b[948] = 0x02; }, "neither 0 nor 1"},
      // Missing objects and arrays shorter than their fixed slots (a short price array loads: old_saves_test.cpp).
      {"missing array", [](Bytes& b) { replaceUnique(b, memberRef(5), {0x0A}); }, "holds no object"},
      {"missing string", [](Bytes& b) {
         // The null record is a single byte, so the string's type, id, length and text all have to
         // go; text left behind would be read as the next value and fail for another reason.
         replaceUnique(b, join({{0x06}, le32(17), {0x05}, ascii("Rigel")}), {0x0A});
       }, "holds no object"},
      {"resourcesQuant short", [](Bytes& b) { shortenArray(b, 3, 4, 0x0B, 3); }, "shorter than its 4 slots"},
      {"maxResourcesQuant short", [](Bytes& b) { shortenArray(b, 4, 4, 0x08, 3); }, "shorter than its 4 slots"},
      {"rawResources short", [](Bytes& b) { shortenArray(b, 5, 7, 0x0B, 6); }, "shorter than its 7 slots"},
      {"cargaRandom short", [](Bytes& b) { shortenArray(b, 15, 3, 0x08, 2); }, "shorter than its 3 slots"},
      {"pontosDeInsatifacao short", [](Bytes& b) { shortenArray(b, 16, 5, 0x08, 4); }, "shorter than its 5 slots"},
      {"suitTemperature empty", [](Bytes& b) { shortenArray(b, 18, 2, 0x0B, 0); }, "shorter than its 2 slots"},
      // Text.
      {"invalid byte in a string", [](Bytes& b) { replaceUnique(b, ascii("Rigel"), {0xFF, 'i', 'g', 'e', 'l'}); }, "invalid UTF-8 in the string record"},
      {"overlong form", [](Bytes& b) { replaceUnique(b, ascii("Rigel"), {0xC0, 0x80, 'g', 'e', 'l'}); }, "invalid UTF-8"},
      {"surrogate", [](Bytes& b) { replaceUnique(b, ascii("Rigel"), {0xED, 0xA0, 0x80, 'e', 'l'}); }, "invalid UTF-8"},
      {"past U+10FFFF", [](Bytes& b) { replaceUnique(b, ascii("Rigel"), {0xF4, 0x90, 0x80, 0x80, 'l'}); }, "invalid UTF-8"},
      {"sequence cut by the end", [](Bytes& b) { replaceUnique(b, ascii("Rigel"), {'R', 'i', 'g', 'e', 0xC3}); }, "invalid UTF-8"},
      {"lone continuation byte", [](Bytes& b) { replaceUnique(b, ascii("English"), {'E', 'n', 0x80, 'l', 'i', 's', 'h'}); }, "invalid UTF-8"},
      {"invalid member name", [](Bytes& b) { replaceUnique(b, ascii("maximoSave"), {'m', 'a', 'x', 0xE2, 0x82, 'o', 'S', 'a', 'v', 'e'}); }, "invalid UTF-8 in the class record"},
      {"invalid library name", [](Bytes& b) { b[30] = 0xFE; }, "invalid UTF-8 in the library record"},
  };
  const Bytes intact = newGameStream();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = intact;
    c.damage(bytes);
    // Stops at a row that no longer changes anything, for example when a new layout leaves a fixed
    // offset on a byte that already holds the value. The reader would accept such a stream, and
    // the failure would look like a missing check.
    ASSERT_NE(bytes, intact);
    const std::string reason = expectRejected(bytes);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << "reason: " << reason;
  }
}

// Any single damaged byte either still reads or is refused cleanly; the
// sanitizers watch for reads past the data and oversized allocations.
TEST(SaveStreamReject, EverySingleByteChangeIsHandledSafely) {
  const Bytes intact = newGameStream();
  for (std::size_t i = 0; i < intact.size(); ++i) {
    // 0x00 and 0x7F have the top bit clear, 0x80 and 0xFF have it set. That bit is the sign in the
    // high byte of a little-endian int and the sign that another byte follows in a string length.
    for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x7F}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
      if (intact[i] == value) continue;
      Bytes bytes = intact;
      bytes[i] = value;
      // Built anew for each attempt, since an accepted stream fills out and the next comparison
      // needs the untouched values.
      PlayerData out = sentinelRecord();
      std::string reason;
      // Acceptance is no failure here: a changed byte in an amount can still form a finite number.
      // Only a refusal has conditions to meet, a reason and an unchanged target.
      if (!readSaveStream(bytes, out, reason)) {
        ASSERT_FALSE(reason.empty()) << "offset " << i;
        ASSERT_EQ(out, sentinelRecord()) << "offset " << i;
      }
    }
  }
}

}  // namespace
}  // namespace gs::test
