// field_json.cpp: conversions between reflected fields and JSON.
#include "platform/field_json.h"

#include <cmath>

#include "platform/world.h"

namespace gs {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// The cast is unchecked, so T must be exactly the type of the member at `address`; the callers
// take it from the field's kind, and a kind that disagrees with the member is undefined behaviour.
template <class T>
T& at(void* address) {
  return *static_cast<T*>(address);
}

std::string nameOf(const json& v) { return v.is_null() ? std::string() : v.get<std::string>(); }

// Gives one element per reference, in order. An id that names no object becomes null instead of
// being dropped, so indices in the JSON match those in the field.
template <RefKind K>
ordered_json refArrayToJson(void* address, const World& world) {
  ordered_json out = ordered_json::array();
  for (const Ref<K>& r : at<std::vector<Ref<K>>>(address)) out.push_back(objectToJson(world, r.id));
  return out;
}

}  // namespace

bool fitsInt(const json& e) {
  // Unsigned values are tested first because is_number_integer is true for them as well: read as
  // int64, 18446744073709551615 would turn into -1 and pass. A float such as 3.0 fails both tests.
  if (e.is_number_unsigned()) return e.get<std::uint64_t>() <= INT32_MAX;
  if (!e.is_number_integer()) return false;
  const auto n = e.get<std::int64_t>();
  return n >= INT32_MIN && n <= INT32_MAX;
}

bool fitsFloat(const json& e) {
  return e.is_number() && std::isfinite(static_cast<float>(e.get<double>()));
}

// The type returned in each case picks the FieldValue alternative that assignField later reads for
// the same kind, so the two switches must change together. The value must have been checked
// before: get throws on a wrong type, and indexing a const array past its end is undefined.
FieldValue fieldValueOf(const FieldInfo& f, const json& v) {
  switch (f.kind) {
    case FieldKind::Int: return v.get<int>();
    case FieldKind::Float: return v.get<float>();
    case FieldKind::Bool: return v.get<bool>();
    case FieldKind::String: return v.get<std::string>();
    // The third number may be left out: [1, 2] becomes {1, 2, 0}.
    case FieldKind::Vector: return Vec3{v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
    case FieldKind::IntArray: return v.get<std::vector<int>>();
    case FieldKind::FloatArray: return v.get<std::vector<float>>();
    case FieldKind::StringArray: return v.get<std::vector<std::string>>();
    case FieldKind::Object:
    case FieldKind::Template:
    case FieldKind::Sound:
    case FieldKind::Label: return nameOf(v);
    case FieldKind::ObjectArray:
    case FieldKind::TemplateArray:
    case FieldKind::SoundArray:
    case FieldKind::LabelArray: {
      std::vector<std::string> names;
      // A null element keeps its place as an empty name: ["a", null] gives {"a", ""}.
      for (const json& e : v) names.push_back(nameOf(e));
      return names;
    }
  }
  return {};
}

std::string checkPlainValue(const FieldInfo& f, const json& v) {
  // Passes an empty array, since no element fails; the array test comes first because iterating a
  // scalar would visit the scalar itself as one element.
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
      ok = v.is_array() && v.size() >= 2 && v.size() <= 3 && all(fitsFloat);
      break;
    case FieldKind::IntArray: ok = all(fitsInt); break;
    case FieldKind::FloatArray: ok = all(fitsFloat); break;
    case FieldKind::StringArray: ok = all([](const json& e) { return e.is_string(); }); break;
    // Reference kinds leave here with their own message, so fieldValueOf's cases for them need a
    // check made elsewhere.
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
      // Three numbers are written even when the vector was set from two, so [1, 2] reads back as
      // [1, 2, 0].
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

// Describes the object itself and does not follow the references in its behaviours' fields, so
// objects that refer to each other cannot cause endless recursion.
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
  // Both keys are present on every object; null means it has no label or sound, which keeps a
  // missing label apart from an empty text. The explicit ordered_json on both sides gives the
  // conditional one common type.
  out["text"] = o->label ? ordered_json(std::string(world.labelText(*o))) : ordered_json(nullptr);
  out["plays"] = o->sound ? ordered_json(o->sound->plays) : ordered_json(nullptr);
  return out;
}

}  // namespace gs
