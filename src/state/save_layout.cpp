// save_layout.cpp: the members of the save record and their type codes.
#include "state/save_layout.h"

#include "state/colony_fields.h"

namespace gs::save {

// The list is built on the first call and never changed afterwards, so the returned span stays
// valid for later callers.
std::span<const MemberLayout> playerDataMembers() {
  static const std::vector<MemberLayout> members = [] {
    std::vector<MemberLayout> out;
    // Row order becomes stream order, so moving a saved row changes the file format.
    for (const ColonyField& row : colonyFields())
      if (row.saveName) out.push_back({row.saveName, row.record, row.grownByCatalogue ? 0 : row.slots()});
    return out;
  }();
  return members;
}

// The variant's alternative decides, not a stored value: a std::vector<float> member gives
// kPrimitiveArray here and kSingle from primitiveTypeOf.
BinaryType binaryTypeOf(const MemberField& field) {
  using P = PlayerData;
  if (std::holds_alternative<std::optional<std::string> P::*>(field)) return kString;
  if (std::holds_alternative<std::vector<float> P::*>(field) ||
      std::holds_alternative<std::vector<int> P::*>(field)) {
    return kPrimitiveArray;
  }
  // Float, int and bool members end here, as would a new alternative without its own test.
  return kPrimitive;
}

std::optional<PrimitiveType> primitiveTypeOf(const MemberField& field) {
  using P = PlayerData;
  if (std::holds_alternative<float P::*>(field) ||
      std::holds_alternative<std::vector<float> P::*>(field)) {
    return kSingle;
  }
  if (std::holds_alternative<int P::*>(field) ||
      std::holds_alternative<std::vector<int> P::*>(field)) {
    return kInt32;
  }
  if (std::holds_alternative<bool P::*>(field)) return kBoolean;
  return std::nullopt;
}

}  // namespace gs::save
