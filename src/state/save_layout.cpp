// save_layout.cpp: the members of the save record and their type codes.
#include "state/save_layout.h"

#include "state/colony_fields.h"

namespace gs::save {

const std::array<MemberLayout, kMemberCount>& playerDataMembers() {
  static const std::array<MemberLayout, kMemberCount> members = [] {
    std::array<MemberLayout, kMemberCount> out{};
    std::size_t n = 0;
    for (const ColonyField& row : colonyFields())
      if (row.saveName) out.at(n++) = MemberLayout{row.saveName, row.record, row.grownByCatalogue ? 0 : row.slots()};
    return out;
  }();
  return members;
}

BinaryType binaryTypeOf(const MemberField& field) {
  using P = PlayerData;
  if (std::holds_alternative<std::optional<std::string> P::*>(field)) return kString;
  if (std::holds_alternative<std::vector<float> P::*>(field) ||
      std::holds_alternative<std::vector<int> P::*>(field)) {
    return kPrimitiveArray;
  }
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
