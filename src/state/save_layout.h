// save_layout.h: the fixed shape of the save stream, shared by its writer and
// its reader: record and type codes, the library and class names, and the
// record members in stream order (taken from the colony field table).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/player_data.h"

namespace gs::save {

// Record types of the binary stream.
enum RecordType : std::uint8_t {
  kHeader = 0,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kArraySinglePrimitive = 15,
};

// Member type codes of the class record.
enum BinaryType : std::uint8_t { kPrimitive = 0, kString = 1, kPrimitiveArray = 7 };

// Primitive type codes of members and arrays.
enum PrimitiveType : std::uint8_t { kBoolean = 1, kInt32 = 8, kSingle = 11 };

inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kLibraryId = 2;
inline constexpr std::int32_t kFirstFreeId = 3;
inline constexpr std::string_view kLibraryName =
    "Nave-Geracional, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kClassName = "PlayerData";

// Where a member lives in PlayerData; the alternative also tells its type.
using MemberField = std::variant<float PlayerData::*, int PlayerData::*, bool PlayerData::*,
                                 std::optional<std::string> PlayerData::*,
                                 std::vector<float> PlayerData::*, std::vector<int> PlayerData::*>;

// One member of the record: its stream name, its field and, for arrays, the
// slots a stored one must cover, those of a new game (a shorter stored array is
// refused); none for a price array, whose missing entries the load completes.
struct MemberLayout {
  std::string_view name;
  MemberField field;
  std::size_t minLength = 0;
};

// The members in declaration (stream) order: the saved rows of colonyFields().
std::span<const MemberLayout> playerDataMembers();

// Member type code of a member as written in the class record.
BinaryType binaryTypeOf(const MemberField& field);

// Additional primitive type code of a member; none for strings.
std::optional<PrimitiveType> primitiveTypeOf(const MemberField& field);

}  // namespace gs::save
