// field_values.cpp: conversions between reflected fields and JSON.
#include "platform/field_values.h"

#include <cmath>

#include "platform/world.h"

namespace gs {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Moves reflected fields to and from JSON through an untyped address, where the field's kind is
// the only record of the C++ type stored there. Each switch picks the cast from that kind, so a
// kind that disagrees with the real type is undefined behaviour. checkPlainValue tests shape and
// range, which assignField does not do itself. References are asymmetric: they are read as names
// through the caller's resolver but written as descriptions of the object, so that output cannot
// be assigned back.
template <class T>
T& at(void* address) {
  return *static_cast<T*>(address);
}

// JSON null clears the reference without asking the resolver; any other value must be a string, or
// the JSON library throws.
template <RefKind K>
void assignRef(void* address, const json& v, const NameResolver& resolve) {
  at<Ref<K>>(address).id = v.is_null() ? ObjectId{} : resolve(v.get<std::string>());
}

// Replaces the whole array. A null entry still takes a slot, so indexes match the JSON. If an
// entry throws, the old contents are already gone and the entries before it stay.
template <RefKind K>
void assignRefArray(void* address, const json& v, const NameResolver& resolve) {
  auto& out = at<std::vector<Ref<K>>>(address);
  out.clear();
  for (const json& e : v) out.push_back({e.is_null() ? ObjectId{} : resolve(e.get<std::string>())});
}

// An id the world no longer finds becomes null rather than being skipped, so the output has as
// many entries as the field.
template <RefKind K>
ordered_json refArrayToJson(void* address, const World& world) {
  ordered_json out = ordered_json::array();
  for (const Ref<K>& r : at<std::vector<Ref<K>>>(address)) out.push_back(objectToJson(world, r.id));
  return out;
}

// Passes each id by reference, so the callback can rewrite it in place; it must not resize the
// array while the loop runs.
template <RefKind K>
void visitRefArray(void* address, const std::function<void(ObjectId&)>& fn) {
  for (Ref<K>& r : at<std::vector<Ref<K>>>(address)) fn(r.id);
}

}  // namespace

// Unsigned values are tested first because the library also counts them as integers, and reading
// 18446744073709551615 as signed would give -1 and pass. 2147483647 fits, 2147483648 does not, and
// 3.0 is refused because it is stored as a float.
bool fitsInt(const json& e) {
  if (e.is_number_unsigned()) return e.get<std::uint64_t>() <= INT32_MAX;
  if (!e.is_number_integer()) return false;
  const auto n = e.get<std::int64_t>();
  return n >= INT32_MIN && n <= INT32_MAX;
}

// Whole numbers pass too. 1e39 is refused, being above the float limit of about 3.4e38, while
// 1e-50 passes and is stored as 0.
bool fitsFloat(const json& e) {
  return e.is_number() && std::isfinite(static_cast<float>(e.get<double>()));
}

// Range is not checked here: an Int field given 3.7 silently stores 3. A value of the wrong JSON
// type, such as text for a number, throws.
void assignField(const FieldInfo& f, void* p, const json& v, const NameResolver& resolve) {
  switch (f.kind) {
    case FieldKind::Int: at<int>(p) = v.get<int>(); break;
    case FieldKind::Float: at<float>(p) = v.get<float>(); break;
    case FieldKind::Bool: at<bool>(p) = v.get<bool>(); break;
    case FieldKind::String: at<std::string>(p) = v.get<std::string>(); break;
    case FieldKind::Vector:
      // Needs at least two elements, since indexing a const JSON array past its end is undefined.
      // [4, 5] becomes (4, 5, 0).
      at<Vec3>(p) = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
      break;
    case FieldKind::IntArray: at<std::vector<int>>(p) = v.get<std::vector<int>>(); break;
    case FieldKind::FloatArray: at<std::vector<float>>(p) = v.get<std::vector<float>>(); break;
    case FieldKind::StringArray: at<std::vector<std::string>>(p) = v.get<std::vector<std::string>>(); break;
    case FieldKind::Object: assignRef<RefKind::Object>(p, v, resolve); break;
    case FieldKind::Template: assignRef<RefKind::Template>(p, v, resolve); break;
    case FieldKind::Sound: assignRef<RefKind::Sound>(p, v, resolve); break;
    case FieldKind::Label: assignRef<RefKind::Label>(p, v, resolve); break;
    case FieldKind::ObjectArray: assignRefArray<RefKind::Object>(p, v, resolve); break;
    case FieldKind::TemplateArray: assignRefArray<RefKind::Template>(p, v, resolve); break;
    case FieldKind::SoundArray: assignRefArray<RefKind::Sound>(p, v, resolve); break;
    case FieldKind::LabelArray: assignRefArray<RefKind::Label>(p, v, resolve); break;
  }
}

// Returns an empty string when the value is acceptable, else the reason it is not.
std::string checkPlainValue(const FieldInfo& f, const json& v) {
  // An empty array passes, as no element fails; a value that is not an array is refused before its
  // elements are looked at.
  auto all = [&](auto&& ok) {
    if (!v.is_array()) return false;
    for (const json& e : v)
      if (!ok(e)) return false;
    return true;
  };
  bool ok = false;
  switch (f.kind) {
    case FieldKind::Int: ok = fitsInt(v); break;
    case FieldKind::Float: ok = fitsFloat(v); break;
    case FieldKind::Bool: ok = v.is_boolean(); break;
    case FieldKind::String: ok = v.is_string(); break;
    case FieldKind::Vector:
      // The size bounds protect the unchecked indexing in assignField and refuse a fourth number,
      // which it would ignore.
      ok = v.is_array() && v.size() >= 2 && v.size() <= 3 && all(fitsFloat);
      break;
    case FieldKind::IntArray: ok = all(fitsInt); break;
    case FieldKind::FloatArray: ok = all(fitsFloat); break;
    case FieldKind::StringArray: ok = all([](const json& e) { return e.is_string(); }); break;
    // Object references and their arrays leave here, since checking a name would take a resolver
    // and none is passed in.
    default: return "references to objects cannot be set here";
  }
  if (ok) return "";
  // A number too large for a 32-bit float would become infinity, which no save can hold.
  const bool floats = f.kind == FieldKind::Float || f.kind == FieldKind::FloatArray || f.kind == FieldKind::Vector;
  return std::string("expected ") + fieldKindName(f.kind) + (floats ? " within the range of a 32-bit float" : "");
}

ordered_json fieldToJson(const FieldInfo& f, void* p, const World& world) {
  switch (f.kind) {
    case FieldKind::Int: return at<int>(p);
    case FieldKind::Float: return at<float>(p);
    case FieldKind::Bool: return at<bool>(p);
    case FieldKind::String: return at<std::string>(p);
    case FieldKind::Vector: {
      const Vec3 v = at<Vec3>(p);
      // Writes three numbers even when the field was assigned from two.
      return ordered_json::array({v.x, v.y, v.z});
    }
    case FieldKind::IntArray: return at<std::vector<int>>(p);
    case FieldKind::FloatArray: return at<std::vector<float>>(p);
    case FieldKind::StringArray: return at<std::vector<std::string>>(p);
    case FieldKind::Object: return objectToJson(world, at<ObjectRef>(p).id);
    case FieldKind::Template: return objectToJson(world, at<TemplateRef>(p).id);
    case FieldKind::Sound: return objectToJson(world, at<SoundRef>(p).id);
    case FieldKind::Label: return objectToJson(world, at<LabelRef>(p).id);
    case FieldKind::ObjectArray: return refArrayToJson<RefKind::Object>(p, world);
    case FieldKind::TemplateArray: return refArrayToJson<RefKind::Template>(p, world);
    case FieldKind::SoundArray: return refArrayToJson<RefKind::Sound>(p, world);
    case FieldKind::LabelArray: return refArrayToJson<RefKind::Label>(p, world);
  }
  return nullptr;
}

// Gives null for an id with no object. The keys keep the order in which they are set below, as
// ordered_json does not sort them.
ordered_json objectToJson(const World& world, ObjectId id) {
  const GameObject* o = world.get(id);
  if (!o) return nullptr;
  const Vec3 p = o->position();
  ordered_json out = ordered_json::object();
  out["name"] = o->name;
  out["active"] = o->activeSelf();
  out["activeInHierarchy"] = o->activeInHierarchy();
  out["tag"] = o->tag;
  out["position"] = ordered_json::array({p.x, p.y, p.z});
  // Text and plays are present for every object; null means it has no label or no sound, which
  // differs from an empty text or a count of 0.
  out["text"] = o->label ? ordered_json(std::string(world.labelText(*o))) : ordered_json(nullptr);
  out["plays"] = o->sound ? ordered_json(o->sound->plays) : ordered_json(nullptr);
  return out;
}

// A field that is not an array gives 0, the same as an empty array, so a caller that must tell
// them apart has to look at the kind.
std::size_t arrayLength(const FieldInfo& f, void* p) {
  switch (f.kind) {
    case FieldKind::IntArray: return at<std::vector<int>>(p).size();
    case FieldKind::FloatArray: return at<std::vector<float>>(p).size();
    case FieldKind::StringArray: return at<std::vector<std::string>>(p).size();
    case FieldKind::ObjectArray: return at<std::vector<ObjectRef>>(p).size();
    case FieldKind::TemplateArray: return at<std::vector<TemplateRef>>(p).size();
    case FieldKind::SoundArray: return at<std::vector<SoundRef>>(p).size();
    case FieldKind::LabelArray: return at<std::vector<LabelRef>>(p).size();
    default: return 0;
  }
}

// Empty references are visited too, and arrays in order; plain kinds never call the callback.
void forEachReference(const FieldInfo& f, void* p, const std::function<void(ObjectId&)>& fn) {
  switch (f.kind) {
    case FieldKind::Object: fn(at<ObjectRef>(p).id); break;
    case FieldKind::Template: fn(at<TemplateRef>(p).id); break;
    case FieldKind::Sound: fn(at<SoundRef>(p).id); break;
    case FieldKind::Label: fn(at<LabelRef>(p).id); break;
    case FieldKind::ObjectArray: visitRefArray<RefKind::Object>(p, fn); break;
    case FieldKind::TemplateArray: visitRefArray<RefKind::Template>(p, fn); break;
    case FieldKind::SoundArray: visitRefArray<RefKind::Sound>(p, fn); break;
    case FieldKind::LabelArray: visitRefArray<RefKind::Label>(p, fn); break;
    default: break;
  }
}

}  // namespace gs
