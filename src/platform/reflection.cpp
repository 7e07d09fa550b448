// reflection.cpp: lookups by name in class descriptions.
#include "platform/reflection.h"

namespace gs {

// Looks up class descriptions, their members and the wording for field kinds. The registry creates
// a class entry on first request and returns the same one afterwards, while plain lookups give
// null for an unknown name.
const char* fieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::Bool: return "bool";
    case FieldKind::String: return "string";
    case FieldKind::Vector: return "vector [x, y, z]";
    case FieldKind::IntArray: return "array of int";
    case FieldKind::FloatArray: return "array of float";
    case FieldKind::StringArray: return "array of string";
    case FieldKind::Object: return "object name";
    case FieldKind::Template: return "template name";
    case FieldKind::Sound: return "name of an object with a sound";
    case FieldKind::Label: return "name of an object with a label";
    case FieldKind::ObjectArray: return "array of object names";
    case FieldKind::TemplateArray: return "array of template names";
    case FieldKind::SoundArray: return "array of names of objects with a sound";
    case FieldKind::LabelArray: return "array of names of objects with a label";
  }
  return "?";
}

// Relies on the enum's order: a plain kind placed after Object would count as a reference.
bool isReferenceKind(FieldKind kind) { return kind >= FieldKind::Object; }

namespace {
template <class List>
auto findByName(const List& list, std::string_view name) -> decltype(&list.front()) {
  // The first match wins if a name occurs twice. The pointer leads into the list itself, so it
  // lasts only while that element stays in place.
  for (const auto& item : list)
    if (item.name == name) return &item;
  return nullptr;
}
}  // namespace

const FieldInfo* ClassInfo::field(std::string_view n) const { return findByName(fields, n); }
const FieldInfo* ClassInfo::staticField(std::string_view n) const { return findByName(staticFields, n); }
const OperationInfo* ClassInfo::operation(std::string_view n) const { return findByName(operations, n); }

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

ClassInfo& ClassRegistry::getOrCreate(const std::string& name) {
  auto it = byName_.find(name);
  if (it != byName_.end()) return *it->second;
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  // Taken before the move below, which leaves `info` empty; the object itself keeps its address.
  ClassInfo& ref = *info;
  // This list only borrows the pointer, in order of creation; the map owns the object, so an entry
  // removed there would leave it dangling.
  order_.push_back(info.get());
  byName_.emplace(name, std::move(info));
  return ref;
}

}  // namespace gs
