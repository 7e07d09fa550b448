// save_stream_reader.cpp: decodes a save stream into the save record.
//
// The whole stream is parsed into a table of objects first and the record is
// filled only after every check passed, so a damaged file never leaves a half
// loaded record behind. No allocation is larger than the input itself.
#include <bit>
#include <cmath>
#include <map>
#include <set>

#include "state/save_layout.h"
#include "state/save_stream.h"

namespace gs {
namespace {

using namespace save;

// A member value as it stands in a class record: a primitive, a reference to
// an object by id, or no object.
struct Ref {
  std::int32_t id;
};
struct Null {};
using MemberValue = std::variant<float, std::int32_t, bool, Ref, Null>;

struct ClassMember {
  std::string name;
  std::uint8_t binaryType = 0;
  std::uint8_t primitiveType = 0;  // unused for strings
  MemberValue value;
};

struct ClassObject {
  std::string name;
  std::vector<ClassMember> members;
};

using Object = std::variant<ClassObject, std::string, std::vector<float>, std::vector<std::int32_t>>;

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
bool isValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (s.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr std::uint32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Walks the stream once, record by record, and keeps the objects it defines.
class StreamParser {
 public:
  explicit StreamParser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Parses the whole stream and fills `out`; on failure `reason()` says why.
  bool parse(PlayerData& out) {
    if (!readHeader()) return false;
    for (;;) {
      where_ = "stream";
      std::uint8_t type = 0;
      if (!u8(type)) return fail("cut short before the end record");
      bool ok = true;
      switch (type) {
        case kMessageEnd:
          if (pos_ != bytes_.size()) return fail("data after the end record");
          return checkReferences() && fillRecord(out);
        case kLibrary: ok = readLibrary(); break;
        case kClassWithMembersAndTypes: ok = readClass(); break;
        case kObjectString: ok = readStringRecord(nullptr); break;
        case kArraySinglePrimitive: ok = readArray(); break;
        case kHeader: return fail("a second header record");
        default: return fail("unexpected record type " + std::to_string(type));
      }
      if (!ok) return false;
    }
  }

  const std::string& reason() const { return reason_; }

 private:
  // Records why parsing stopped; always returns false.
  bool fail(std::string why) {
    reason_ = std::move(why);
    return false;
  }

  // Fails with "cut short" unless n more bytes are there.
  bool need(std::size_t n) {
    if (bytes_.size() - pos_ >= n) return true;
    return fail("cut short inside the " + where_);
  }

  // Checks a claimed size against the bytes that are really left, before
  // anything is allocated for it; a file cut inside a record fails here too.
  bool claimFits(std::uint64_t bytesNeeded, const char* what) {
    if (bytesNeeded <= bytes_.size() - pos_) return true;
    return fail("cut short inside the " + where_ + ": " + what + " past the end of the data");
  }

  // Reads one byte.
  bool u8(std::uint8_t& v) {
    if (!need(1)) return false;
    v = bytes_[pos_++];
    return true;
  }

  // Reads a little-endian 32-bit integer.
  bool i32(std::int32_t& v) {
    if (!need(4)) return false;
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(bytes_[pos_ + k]) << (8 * k);
    pos_ += 4;
    v = static_cast<std::int32_t>(u);
    return true;
  }

  // Reads a 32-bit float by its bits. NaN and infinities are refused: no
  // game state holds them, and the game turns amounts into ints for display.
  bool f32(float& v) {
    std::int32_t bits = 0;
    if (!i32(bits)) return false;
    v = std::bit_cast<float>(bits);
    if (!std::isfinite(v)) return fail("an amount that is not a finite number");
    return true;
  }

  // Reads a length-prefixed UTF-8 string.
  bool text(std::string& s) {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
      std::uint8_t b = 0;
      if (!u8(b)) return false;
      if (group == 4 && b > 0x07) return fail("bad string length in the " + where_);
      length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * group);
      if ((b & 0x80) == 0) break;
    }
    if (!claimFits(length, "string length")) return false;
    s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    if (!isValidUtf8(s)) return fail("invalid UTF-8 in the " + where_);
    return true;
  }

  // Reads an object id and claims it; ids are positive and used once.
  bool newId(std::int32_t& id) {
    if (!i32(id)) return false;
    if (id <= 0) return fail("object id " + std::to_string(id) + " is not positive");
    if (!ids_.insert(id).second) return fail("object id " + std::to_string(id) + " defined twice");
    return true;
  }

  // Reads the header record, which must open the stream.
  bool readHeader() {
    where_ = "header";
    std::uint8_t type = 0;
    if (!u8(type)) return false;
    if (type != kHeader) return fail("not a save stream: no header record");
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (!i32(rootId_) || !i32(headerId) || !i32(major) || !i32(minor)) return false;
    if (major != 1 || minor != 0) return fail("unsupported stream version");
    return true;
  }

  // Reads a library record; only its id matters.
  bool readLibrary() {
    where_ = "library record";
    std::int32_t id = 0;
    std::string name;
    if (!newId(id) || !text(name)) return false;
    libraries_.insert(id);
    return true;
  }

  // Reads a class record with member types and, right after it, its values.
  bool readClass() {
    where_ = "class record";
    std::int32_t id = 0, count = 0;
    ClassObject cls;
    if (!newId(id) || !text(cls.name) || !i32(count)) return false;
    if (count < 0) return fail("negative member count");
    // Every member needs at least a name byte and a type byte.
    if (!claimFits(static_cast<std::uint64_t>(count) * 2, "member count")) return false;
    cls.members.resize(static_cast<std::size_t>(count));
    std::set<std::string> names;
    for (ClassMember& m : cls.members) {
      if (!text(m.name)) return false;
      if (!names.insert(m.name).second) return fail("member name " + m.name + " repeated");
    }
    for (ClassMember& m : cls.members) {
      if (!u8(m.binaryType)) return false;
      if (m.binaryType != kPrimitive && m.binaryType != kString && m.binaryType != kPrimitiveArray) {
        return fail("unsupported member type in the class record");
      }
    }
    for (ClassMember& m : cls.members) {
      if (m.binaryType == kString) continue;
      if (!u8(m.primitiveType)) return false;
      const bool scalarOk = m.primitiveType == kBoolean || m.primitiveType == kInt32 ||
                            m.primitiveType == kSingle;
      const bool arrayOk = m.primitiveType == kInt32 || m.primitiveType == kSingle;
      if (m.binaryType == kPrimitive ? !scalarOk : !arrayOk) {
        return fail("unsupported primitive type in the class record");
      }
    }
    std::int32_t libraryId = 0;
    if (!i32(libraryId)) return false;
    if (!libraries_.contains(libraryId)) return fail("class record names an unknown library");
    if (!readMemberValues(cls)) return false;
    objects_.emplace(id, std::move(cls));
    return true;
  }

  // Reads the values that follow a class record, one per member.
  bool readMemberValues(ClassObject& cls) {
    for (ClassMember& m : cls.members) {
      where_ = "member values";
      if (m.binaryType == kPrimitive) {
        if (m.primitiveType == kSingle) {
          float v = 0;
          if (!f32(v)) return false;
          m.value = v;
        } else if (m.primitiveType == kInt32) {
          std::int32_t v = 0;
          if (!i32(v)) return false;
          m.value = v;
        } else {
          std::uint8_t v = 0;
          if (!u8(v)) return false;
          if (v > 1) return fail("bool member " + m.name + " is neither 0 nor 1");
          m.value = v == 1;
        }
        continue;
      }
      std::uint8_t type = 0;
      if (!u8(type)) return false;
      if (type == kMemberReference) {
        std::int32_t id = 0;
        if (!i32(id)) return false;
        m.value = Ref{id};
      } else if (type == kObjectNull) {
        m.value = Null{};
      } else if (type == kObjectString && m.binaryType == kString) {
        std::int32_t id = 0;
        if (!readStringRecord(&id)) return false;
        m.value = Ref{id};
      } else {
        return fail("unexpected record in the value of member " + m.name);
      }
    }
    return true;
  }

  // Reads a string object record (its type byte already taken).
  bool readStringRecord(std::int32_t* idOut) {
    where_ = "string record";
    std::int32_t id = 0;
    std::string value;
    if (!newId(id) || !text(value)) return false;
    objects_.emplace(id, std::move(value));
    if (idOut) *idOut = id;
    return true;
  }

  // Reads an array of 4-byte primitives with its stored length.
  bool readArray() {
    where_ = "array record";
    std::int32_t id = 0, length = 0;
    std::uint8_t type = 0;
    if (!newId(id) || !i32(length) || !u8(type)) return false;
    if (length < 0) return fail("negative array length");
    if (type != kInt32 && type != kSingle) return fail("unsupported array element type");
    if (!claimFits(static_cast<std::uint64_t>(length) * 4, "array length")) return false;
    if (type == kSingle) {
      std::vector<float> values(static_cast<std::size_t>(length));
      for (float& v : values)
        if (!f32(v)) return false;
      objects_.emplace(id, std::move(values));
    } else {
      std::vector<std::int32_t> values(static_cast<std::size_t>(length));
      for (std::int32_t& v : values) i32(v);
      objects_.emplace(id, std::move(values));
    }
    return true;
  }

  // Every reference in every class record must name a defined object.
  bool checkReferences() {
    for (const auto& [id, object] : objects_) {
      const auto* cls = std::get_if<ClassObject>(&object);
      if (!cls) continue;
      for (const ClassMember& m : cls->members) {
        const auto* ref = std::get_if<Ref>(&m.value);
        if (ref && !objects_.contains(ref->id)) {
          return fail("reference to object " + std::to_string(ref->id) + ", never defined");
        }
      }
    }
    return true;
  }

  // Checks the root object against the member table and fills the record.
  bool fillRecord(PlayerData& out) {
    const auto root = objects_.find(rootId_);
    if (root == objects_.end()) return fail("root object never defined");
    const auto* cls = std::get_if<ClassObject>(&root->second);
    if (!cls || cls->name != kClassName) return fail("root object is not a PlayerData");

    PlayerData data;
    using P = PlayerData;
    for (const MemberLayout& wanted : playerDataMembers()) {
      const ClassMember* m = findMember(*cls, wanted.name);
      if (!m) return fail("member " + std::string(wanted.name) + " missing");
      const auto prim = primitiveTypeOf(wanted.field);
      if (m->binaryType != binaryTypeOf(wanted.field) || (prim && m->primitiveType != *prim)) {
        return fail("member " + std::string(wanted.name) + " has the wrong type");
      }
      bool ok = true;
      if (auto f = std::get_if<float P::*>(&wanted.field)) {
        data.*(*f) = std::get<float>(m->value);
      } else if (auto i = std::get_if<int P::*>(&wanted.field)) {
        data.*(*i) = std::get<std::int32_t>(m->value);
      } else if (auto b = std::get_if<bool P::*>(&wanted.field)) {
        data.*(*b) = std::get<bool>(m->value);
      } else if (auto s = std::get_if<std::optional<std::string> P::*>(&wanted.field)) {
        const std::string* value = nullptr;
        ok = resolve(*m, value);
        if (ok) data.*(*s) = *value;
      } else if (auto fa = std::get_if<std::vector<float> P::*>(&wanted.field)) {
        ok = resolveArray(*m, wanted.minLength, data.*(*fa));
      } else {
        ok = resolveArray(*m, wanted.minLength, data.*std::get<std::vector<int> P::*>(wanted.field));
      }
      if (!ok) return false;
    }
    out = std::move(data);
    return true;
  }

  // Finds a member of a class record by name.
  static const ClassMember* findMember(const ClassObject& cls, std::string_view name) {
    for (const ClassMember& m : cls.members) {
      if (m.name == name) return &m;
    }
    return nullptr;
  }

  // Looks up the object that a member refers to and checks its kind.
  template <typename T>
  bool resolve(const ClassMember& m, const T*& value) {
    if (std::holds_alternative<Null>(m.value)) return fail("member " + m.name + " holds no object");
    // checkReferences() has made sure that the id is defined.
    const Object& object = objects_.at(std::get<Ref>(m.value).id);
    value = std::get_if<T>(&object);
    if (!value) return fail("member " + m.name + " refers to an object of the wrong kind");
    return true;
  }

  // Resolves an array member and checks that it covers its fixed slots.
  template <typename T>
  bool resolveArray(const ClassMember& m, std::size_t minLength, std::vector<T>& target) {
    const std::vector<T>* value = nullptr;
    if (!resolve(m, value)) return false;
    if (value->size() < minLength) {
      return fail("array " + m.name + " shorter than its " + std::to_string(minLength) + " slots");
    }
    target = *value;
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::string where_ = "stream";
  std::string reason_;
  std::int32_t rootId_ = 0;
  std::set<std::int32_t> ids_;
  std::set<std::int32_t> libraries_;
  std::map<std::int32_t, Object> objects_;
};

}  // namespace

bool readSaveStream(std::span<const std::uint8_t> bytes, PlayerData& out, std::string& reason) {
  StreamParser parser(bytes);
  if (parser.parse(out)) return true;
  reason = parser.reason();
  return false;
}

}  // namespace gs
