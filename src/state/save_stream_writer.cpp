// save_stream_writer.cpp: encodes the save record as a binary object stream.
#include <bit>
#include <type_traits>
#include <map>

#include "state/save_layout.h"
#include "state/save_stream.h"

namespace gs {
namespace {

using namespace save;

// Appends little-endian values to a byte buffer.
class ByteSink {
 public:
  // Appends one byte.
  void u8(std::uint8_t v) { bytes_.push_back(v); }

  // Appends a 32-bit integer, low byte first.
  void i32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) u8(static_cast<std::uint8_t>(u >> shift));
  }

  // Appends the bits of a 32-bit float.
  void f32(float v) { i32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v))); }

  // Appends a string as its byte count in 7-bit groups, then its bytes.
  void text(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
      u8(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    u8(static_cast<std::uint8_t>(n));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
  }

  // Hands over the bytes written so far.
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// An array waiting for its record after the member values.
struct PendingArray {
  std::int32_t id;
  const MemberField* field;
};

// Writes the header, library and class records.
void writePreamble(ByteSink& out) {
  out.u8(kHeader);
  out.i32(kRootId);
  out.i32(-1);  // header id
  out.i32(1);   // major version
  out.i32(0);   // minor version

  out.u8(kLibrary);
  out.i32(kLibraryId);
  out.text(kLibraryName);

  const auto& members = playerDataMembers();
  out.u8(kClassWithMembersAndTypes);
  out.i32(kRootId);
  out.text(kClassName);
  out.i32(static_cast<std::int32_t>(members.size()));
  for (const MemberLayout& m : members) out.text(m.name);
  for (const MemberLayout& m : members) out.u8(binaryTypeOf(m.field));
  for (const MemberLayout& m : members) {
    if (auto prim = primitiveTypeOf(m.field)) out.u8(*prim);
  }
  out.i32(kLibraryId);
}

// Writes one array record with its current length and elements.
template <typename T>
void writeArray(ByteSink& out, std::int32_t id, const std::vector<T>& values, PrimitiveType type) {
  out.u8(kArraySinglePrimitive);
  out.i32(id);
  out.i32(static_cast<std::int32_t>(values.size()));
  out.u8(type);
  for (T v : values) {
    if constexpr (std::is_same_v<T, float>) {
      out.f32(v);
    } else {
      out.i32(v);
    }
  }
}

}  // namespace

std::vector<std::uint8_t> writeSaveStream(const PlayerData& data) {
  ByteSink out;
  writePreamble(out);

  std::int32_t nextId = kFirstFreeId;
  std::map<std::string, std::int32_t> writtenStrings;
  std::vector<PendingArray> arrays;
  using P = PlayerData;
  for (const MemberLayout& m : playerDataMembers()) {
    if (auto f = std::get_if<float P::*>(&m.field)) {
      out.f32(data.*(*f));
    } else if (auto i = std::get_if<int P::*>(&m.field)) {
      out.i32(data.*(*i));
    } else if (auto b = std::get_if<bool P::*>(&m.field)) {
      out.u8(data.*(*b) ? 1 : 0);
    } else if (auto s = std::get_if<std::optional<std::string> P::*>(&m.field)) {
      const std::optional<std::string>& value = data.*(*s);
      if (!value) {
        out.u8(kObjectNull);
      } else if (auto seen = writtenStrings.find(*value); seen != writtenStrings.end()) {
        out.u8(kMemberReference);
        out.i32(seen->second);
      } else {
        writtenStrings.emplace(*value, nextId);
        out.u8(kObjectString);
        out.i32(nextId++);
        out.text(*value);
      }
    } else {
      arrays.push_back({nextId, &m.field});
      out.u8(kMemberReference);
      out.i32(nextId++);
    }
  }

  for (const PendingArray& a : arrays) {
    if (auto f = std::get_if<std::vector<float> P::*>(a.field)) {
      writeArray(out, a.id, data.*(*f), kSingle);
    } else {
      writeArray(out, a.id, data.*std::get<std::vector<int> P::*>(*a.field), kInt32);
    }
  }
  out.u8(kMessageEnd);
  return out.take();
}

}  // namespace gs
