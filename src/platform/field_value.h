// field_value.h: a behaviour field's value as a scene gives it, and storing it
// into the behaviour. The scene checker makes them from JSON, the compact
// scene reader from its bytes; the world stores them when it builds a scene.
//
// Each kind of field takes one alternative (fieldValueIndex): an int, a float,
// a bool, a string, a vector, an array of ints, floats or strings. A reference
// is the name of an object of the same scene (an empty name for none), an
// array of references an array of names.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/object_id.h"
#include "platform/reflection.h"
#include "platform/vec3.h"

namespace gs {

using FieldValue =
    std::variant<int, float, bool, std::string, Vec3, std::vector<int>, std::vector<float>, std::vector<std::string>>;

// The alternative of FieldValue that a field of `kind` takes.
std::size_t fieldValueIndex(FieldKind kind);

// Resolves an object name of the scene being built; an invalid id for none.
using NameResolver = std::function<ObjectId(const std::string&)>;

// Stores `value` (of the field's alternative) into the field at `address`.
void assignField(const FieldInfo& field, void* address, const FieldValue& value, const NameResolver& resolve);

// The number of entries of an array field (0 for other kinds).
std::size_t arrayLength(const FieldInfo& field, void* address);

// Calls `fn` on every object id held by a reference field (for remapping copies).
void forEachReference(const FieldInfo& field, void* address, const std::function<void(ObjectId&)>& fn);

}  // namespace gs
