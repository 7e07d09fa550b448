// compact_scene.cpp: writing and reading the compact form of a checked scene.
#include "platform/compact_scene.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/file_io.h"

namespace gs {

namespace {

// Turns a scene description into bytes and back through one set of member lists. Writer and Reader
// are each called with the members of a part and send them on, in list order, to their put or get
// overloads, so a change to a list changes both directions at once. Writing builds the body before
// the header, which needs the body's checksum and length. Reading checks the header against the
// body first, then walks the body and throws SceneError at the first value out of place. The
// assertion guards the numbers, which are copied straight from memory.
static_assert(std::endian::native == std::endian::little, "the form is written as the machine holds it");

constexpr std::string_view kMagic = "GSSCENE1";
// Magic 8, checksum 8 and length 4 make 20 bytes, with the checksum at offset 8 and the length at
// 16; compactScene and readCompactScene must agree on that order.
constexpr std::size_t kHeaderBytes = kMagic.size() + 8 + 4;
constexpr std::size_t kMaxFileBytes = 8u << 20;

// FNV-1a over the body's 8-byte words, the last one padded with zeros: any one
// changed byte changes it (each step is one-to-one), at an eighth of the bytewise cost.
std::uint64_t checksum(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    std::uint64_t word = 0;
    // For 13 bytes the second pass copies 5 and leaves the word's other three zero. Padding makes
    // "a" and "a" plus a zero byte hash alike; the length in the header tells them apart.
    std::memcpy(&word, bytes.data() + i, std::min<std::size_t>(8, bytes.size() - i));
    h = (h ^ word) * 1099511628211ull;
  }
  return h;
}

// The last value of each enumeration the form holds, for the reader's range check.
template <class E>
constexpr E lastValue();
// A shape added after Image must take its place here, or the reader refuses scenes that use it.
template <> constexpr Shape lastValue<Shape>() { return Shape::Image; }
template <> constexpr Space lastValue<Space>() { return Space::Screen; }
template <> constexpr Anchor lastValue<Anchor>() { return Anchor::BottomRight; }
template <> constexpr Align lastValue<Align>() { return Align::Right; }
template <> constexpr LookReaction::Visibility lastValue<LookReaction::Visibility>() {
  return LookReaction::Visibility::ShowWhile;
}

// ---------------------------------------------------------------------------
// The members of each part, in the form's order: one list for the writer and the reader.
// A sound's play counts and a placement's choice on the screen in use belong to the
// running game, not to the scene.
// ---------------------------------------------------------------------------

template <class Io> void members(Io& io, Vec3& v) { io(v.x, v.y, v.z); }
template <class Io> void members(Io& io, Color& c) { io(c.r, c.g, c.b, c.a); }
template <class Io> void members(Io& io, LookReaction& r) {
  io(r.param, r.above, r.below, r.tinted, r.tint, r.offset, r.rotate, r.bob, r.blink, r.visibility);
}
template <class Io> void members(Io& io, Look& l) {
  io(l.shape, l.size, l.color, l.filled, l.lineWidth, l.radius, l.points, l.image, l.layer, l.space, l.anchor,
     l.reactions, l.tip);
}
template <class Io> void members(Io& io, TextLabel& t) { io(t.text, t.key, t.size, t.color, t.align, t.box); }
template <class Io> void members(Io& io, BoxCollider& c) { io(c.size, c.offset, c.trigger, c.enabled); }
template <class Io> void members(Io& io, SoundSource& s) {
  io(s.clip, s.loop, s.autoplay, s.music, s.volume, s.pitch, s.enabled);
}
template <class Io> void members(Io& io, Placement& p) {
  io(p.position, p.scale, p.size, p.anchor, p.radius, p.textSize, p.textBox, p.hidden, p.pageRows, p.rowPitch);
}
// The fields left out, applied and hidden, keep their defaults of -1 and false in a scene read
// back.
template <class Io> void members(Io& io, ScreenPlacements& p) { io(p.regular, p.compact, p.row); }
template <class Io> void members(Io& io, ObjectParts& p) { io(p.look, p.label, p.collider, p.sound, p.placements); }
template <class Io> void members(Io& io, ButtonDesc& b) {
  io(b.target, b.click, b.press, b.release, b.arg, b.key, b.repeat);
}
template <class Io> void members(Io& io, ObjectDesc& o) {
  // The cast selects the list of ObjectParts; passing the object itself would come back to this
  // list without end.
  io(o.name, o.tag, o.active, o.isTemplate, o.position, o.rotation, o.scale, static_cast<ObjectParts&>(o), o.button,
     o.behaviours, o.children);
}

// A type derived from a listed one also qualifies through its base's list, so it needs a list of
// its own or its added members are silently left out.
template <class Io, class T>
concept HasMembers = requires(Io& io, T& t) { members(io, t); };

// ---------------------------------------------------------------------------
// Writer
// ---------------------------------------------------------------------------

class Writer {
 public:
  // A fold over the comma operator runs left to right, which is what fixes the order of the bytes.
  template <class... T>
  void operator()(const T&... values) {
    (put(values), ...);
  }
  std::string& bytes() { return out_; }

 private:
  template <class T>
  void raw(T value) {
    char b[sizeof(T)];
    std::memcpy(b, &value, sizeof(T));
    out_.append(b, sizeof(T));
  }
  void count(std::size_t n) { raw(static_cast<std::uint32_t>(n)); }

  void put(bool v) { out_.push_back(v ? 1 : 0); }
  void put(int v) { raw(static_cast<std::int32_t>(v)); }
  void put(float v) { raw(std::bit_cast<std::uint32_t>(v)); }
  void put(const std::string& s) {
    count(s.size());
    out_.append(s);
  }
  // Written as a 4-byte int, Shape::Circle as 2, so reordering the enumerators changes what
  // existing files mean.
  template <class E>
    requires std::is_enum_v<E>
  void put(E e) {
    put(static_cast<int>(e));
  }
  template <class T>
  void put(const std::optional<T>& o) {
    // An unset optional float takes one byte, a set one five.
    put(o.has_value());
    if (o) put(*o);
  }
  template <class T>
  void put(const std::vector<T>& v) {
    count(v.size());
    for (const T& e : v) put(e);
  }
  template <class T>
    requires HasMembers<Writer, T>
  void put(const T& part) {
    // The lists take plain references so that Reader can fill the same members, hence the cast.
    members(*this, const_cast<T&>(part));  // the members are only read
  }
  void put(const FieldValue& v) {
    // The alternative's position goes first, so the order of FieldValue's alternatives is part of
    // the form.
    out_.push_back(static_cast<char>(v.index()));
    std::visit([this](const auto& alternative) { put(alternative); }, v);
  }
  // The class and field pointers are followed unchecked, so both must be set in the description.
  void put(const BehaviourDesc& b) {
    put(b.cls->name);
    count(b.values.size());
    for (const auto& [field, value] : b.values) {
      put(field->name);
      put(value);
    }
  }

  std::string out_;
};

// ---------------------------------------------------------------------------
// Reader
// ---------------------------------------------------------------------------

class Reader {
 public:
  // Keeps a view and two references, so the bytes, the file name and the registry must outlive the
  // reader.
  Reader(std::string_view body, const std::string& file, const ClassRegistry& classes)
      : rest_(body), file_(file), classes_(classes) {}

  template <class... T>
  void operator()(T&... values) {
    (get(values), ...);
  }

  [[noreturn]] void damaged(const std::string& why) const {
    throw SceneError(file_ + ": damaged or from another version of the game: " + why);
  }
  bool finished() const { return rest_.empty(); }

 private:
  // Every read of the body comes through here, so this one check keeps them all within the bytes.
  std::string_view take(std::size_t n) {
    if (n > rest_.size()) damaged("it ends in the middle of a part");
    const std::string_view out = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return out;
  }
  template <class T>
  T raw() {
    T value;
    std::memcpy(&value, take(sizeof(T)).data(), sizeof(T));
    return value;
  }
  // A list's length, which the bytes left must be able to hold (each item takes one at least).
  std::size_t count() {
    const std::uint32_t n = raw<std::uint32_t>();
    // Checked before anything is resized: a damaged length of four billion in a small file is
    // refused, not allocated.
    if (n > rest_.size()) damaged("a list longer than the file");
    return n;
  }

  void get(bool& v) {
    const auto b = raw<std::uint8_t>();
    if (b > 1) damaged("a flag that is neither 0 nor 1");
    v = b == 1;
  }
  void get(int& v) { v = raw<std::int32_t>(); }
  void get(float& v) { v = std::bit_cast<float>(raw<std::uint32_t>()); }
  void get(std::string& s) { s.assign(take(count())); }
  template <class E>
    requires std::is_enum_v<E>
  void get(E& e) {
    int v = 0;
    get(v);
    // Checked before the cast, negatives included: Align accepts 0 to 2 and refuses 3.
    if (v < 0 || v > static_cast<int>(lastValue<E>())) damaged("a choice out of its range");
    e = static_cast<E>(v);
  }
  template <class T>
  void get(std::optional<T>& o) {
    bool present = false;
    get(present);
    if (present) get(o.emplace());
  }
  template <class T>
  void get(std::vector<T>& v) {
    v.resize(count());
    for (T& e : v) get(e);
  }
  template <class T>
    requires HasMembers<Reader, T>
  void get(T& part) {
    members(*this, part);
  }
  // As a plain function this wins over the template for parts, so nested children pass through
  // here too and are counted.
  void get(ObjectDesc& o) {
    // A top-level object is at depth 1 and its child at 2; the limit also bounds the recursion on
    // the call stack.
    if (++depth_ > kMaxSceneDepth) damaged("objects nested too deep");
    members(*this, o);
    --depth_;
  }
  void get(BehaviourDesc& b) {
    std::string name;
    get(name);
    b.cls = classes_.find(name);
    if (!b.cls || !b.cls->create) damaged("no behaviour class '" + name + "' in this game");
    b.values.resize(count());
    for (auto& [field, value] : b.values) {
      get(name);
      field = b.cls->field(name);
      if (!field || !field->sceneSettable) damaged("class " + b.cls->name + " has no field '" + name + "' a scene sets");
      get(value, *field);
    }
  }
  // A field's value, of the alternative its kind takes, with the slots the code indexes.
  void get(FieldValue& v, const FieldInfo& field) {
    const auto index = raw<std::uint8_t>();
    if (index != fieldValueIndex(field.kind)) damaged("field '" + field.name + "' holds another kind of value");
    // emplace needs its index at compile time, hence a case for each alternative. One without a
    // case would leave its bytes unread and shift all that follows.
    switch (index) {
      case 0: get(v.emplace<0>()); break;
      case 1: get(v.emplace<1>()); break;
      case 2: get(v.emplace<2>()); break;
      case 3: get(v.emplace<3>()); break;
      case 4: get(v.emplace<4>()); break;
      case 5: get(v.emplace<5>()); break;
      case 6: get(v.emplace<6>()); break;
      case 7: get(v.emplace<7>()); break;
    }
    const std::size_t length = std::visit(
        [](const auto& a) -> std::size_t {
          // Only lists have a length here; strings and single values count as 0.
          if constexpr (requires { a.size(); } && !std::is_same_v<std::decay_t<decltype(a)>, std::string>) return a.size();
          else return 0;
        },
        v);
    // With a minLength of 3, a list of two is refused and one of four accepted.
    if (length < field.minLength) damaged("field '" + field.name + "' has fewer entries than the game indexes");
  }

  std::string_view rest_;
  const std::string& file_;
  const ClassRegistry& classes_;
  int depth_ = 0;
};

}  // namespace

std::string compactScene(const SceneDesc& scene) {
  Writer body;
  body(scene.objects);
  Writer whole;
  whole.bytes().append(kMagic);
  const std::uint64_t sum = checksum(body.bytes());
  const auto length = static_cast<std::uint32_t>(body.bytes().size());
  whole.bytes().append(reinterpret_cast<const char*>(&sum), sizeof sum);
  whole.bytes().append(reinterpret_cast<const char*>(&length), sizeof length);
  whole.bytes().append(body.bytes());
  // bytes() returns a reference, so without the move the whole text would be copied.
  return std::move(whole.bytes());
}

SceneDesc readCompactScene(const std::string& name, const std::string& file, std::string_view bytes,
                           const ClassRegistry& classes) {
  // This reader only words the errors; it reads nothing.
  const Reader header(bytes, file, classes);
  // The size test comes first, since the copies and the substr below rely on a full header.
  if (bytes.size() < kHeaderBytes || bytes.substr(0, kMagic.size()) != kMagic) header.damaged("not a compact scene");
  std::uint64_t sum = 0;
  std::uint32_t length = 0;
  std::memcpy(&sum, bytes.data() + kMagic.size(), sizeof sum);
  std::memcpy(&length, bytes.data() + kMagic.size() + sizeof sum, sizeof length);
  const std::string_view body = bytes.substr(kHeaderBytes);
  // A 120-byte file must give 100 here, so a cut or lengthened file stops before it is hashed.
  if (body.size() != length) header.damaged("its length is not the one its header gives");
  if (checksum(body) != sum) header.damaged("its checksum does not match its contents");
  SceneDesc scene;
  scene.name = name;
  scene.file = file;
  Reader reader(body, file, classes);
  reader(scene.objects);
  // Leftover bytes under a matching checksum mean the file was written with other member lists
  // than these.
  if (!reader.finished()) reader.damaged("bytes after the last object");
  return scene;
}

SceneDesc readCompactSceneFile(const std::string& name, const std::string& file, const ClassRegistry& classes) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  if (!readWholeFile(file, kMaxFileBytes, bytes, reason)) throw SceneError(file + ": " + reason);
  // The strings are copied out of the buffer, so the scene outlives it.
  return readCompactScene(name, file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, classes);
}

}  // namespace gs
