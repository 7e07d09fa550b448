// field_value.cpp: storing a scene's field values into behaviours.
#include "platform/field_value.h"

namespace gs {

namespace {

// T must be the member's real type, as nothing here can check it; the switches below choose it
// from the field's kind.
template <class T>
T& at(void* address) {
  return *static_cast<T*>(address);
}

// An empty name means no reference and gives a default id without asking the resolver, so a
// resolver need not handle empty names.
ObjectId idOf(const std::string& name, const NameResolver& resolve) { return name.empty() ? ObjectId{} : resolve(name); }

// Replaces the old contents. Empty and repeated names each keep an element, so {"a", "", "a"}
// gives three references with the middle one unset.
template <RefKind K>
void assignRefArray(void* address, const std::vector<std::string>& names, const NameResolver& resolve) {
  auto& out = at<std::vector<Ref<K>>>(address);
  out.clear();
  for (const std::string& name : names) out.push_back({idOf(name, resolve)});
}

// Hands out each id by reference, so `fn` can rewrite it in place; `fn` must not resize this
// vector, which would invalidate the loop.
template <RefKind K>
void visitRefArray(void* address, const std::function<void(ObjectId&)>& fn) {
  for (Ref<K>& r : at<std::vector<Ref<K>>>(address)) fn(r.id);
}

}  // namespace

// The numbers are positions in the FieldValue variant and must follow the order of its
// alternatives. References travel as names, so they share index 3 with strings, and their arrays
// share 7 with string arrays. Comparing the result with a value's index() tells whether
// assignField can read it.
std::size_t fieldValueIndex(FieldKind kind) {
  switch (kind) {
    case FieldKind::Int: return 0;
    case FieldKind::Float: return 1;
    case FieldKind::Bool: return 2;
    case FieldKind::String:
    case FieldKind::Object:
    case FieldKind::Template:
    case FieldKind::Sound:
    case FieldKind::Label: return 3;
    case FieldKind::Vector: return 4;
    case FieldKind::IntArray: return 5;
    case FieldKind::FloatArray: return 6;
    case FieldKind::StringArray:
    case FieldKind::ObjectArray:
    case FieldKind::TemplateArray:
    case FieldKind::SoundArray:
    case FieldKind::LabelArray: return 7;
  }
  // No variant that holds a value has this index, so an unknown kind matches nothing.
  return std::variant_npos;
}

// A value of another alternative makes std::get throw before the field is touched. A resolver that
// throws midway through a reference array, however, leaves that array partly filled.
void assignField(const FieldInfo& f, void* p, const FieldValue& v, const NameResolver& resolve) {
  auto name = [&] { return std::get<std::string>(v); };
  // The written return type keeps this a reference; without it the lambda would copy the whole
  // vector.
  auto names = [&]() -> const std::vector<std::string>& { return std::get<std::vector<std::string>>(v); };
  switch (f.kind) {
    case FieldKind::Int: at<int>(p) = std::get<int>(v); break;
    case FieldKind::Float: at<float>(p) = std::get<float>(v); break;
    case FieldKind::Bool: at<bool>(p) = std::get<bool>(v); break;
    case FieldKind::String: at<std::string>(p) = name(); break;
    case FieldKind::Vector: at<Vec3>(p) = std::get<Vec3>(v); break;
    case FieldKind::IntArray: at<std::vector<int>>(p) = std::get<std::vector<int>>(v); break;
    case FieldKind::FloatArray: at<std::vector<float>>(p) = std::get<std::vector<float>>(v); break;
    case FieldKind::StringArray: at<std::vector<std::string>>(p) = names(); break;
    // The resolver receives only the name, not the kind, so all the reference cases look names up
    // alike and differ just in the Ref type they store.
    case FieldKind::Object: at<ObjectRef>(p).id = idOf(name(), resolve); break;
    case FieldKind::Template: at<TemplateRef>(p).id = idOf(name(), resolve); break;
    case FieldKind::Sound: at<SoundRef>(p).id = idOf(name(), resolve); break;
    case FieldKind::Label: at<LabelRef>(p).id = idOf(name(), resolve); break;
    case FieldKind::ObjectArray: assignRefArray<RefKind::Object>(p, names(), resolve); break;
    case FieldKind::TemplateArray: assignRefArray<RefKind::Template>(p, names(), resolve); break;
    case FieldKind::SoundArray: assignRefArray<RefKind::Sound>(p, names(), resolve); break;
    case FieldKind::LabelArray: assignRefArray<RefKind::Label>(p, names(), resolve); break;
  }
}

// The element type matters even for a length, because a vector works out its size from the width
// of its elements. The result 0 stands both for an empty array and for a kind that is no array,
// Vector included.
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

// Unset references are visited too, so `fn` must cope with a default id. Changes made through its
// argument land directly in the field.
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
    // Plain kinds hold no ids and are passed over, so a caller can run this on every field without
    // sorting them first.
    default: break;
  }
}

}  // namespace gs
