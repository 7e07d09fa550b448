// field_values.h: reading and writing reflected fields as JSON values, shared
// by the scene loader (which names objects) and the headless runner.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/reflection.h"

namespace gs {

class World;

// Resolves an object name of the scene being built; an invalid id for none.
using NameResolver = std::function<ObjectId(const std::string&)>;

// Stores `value` (already checked against the field's kind) into the field at `address`.
void assignField(const FieldInfo& field, void* address, const nlohmann::json& value, const NameResolver& resolve);

// A JSON integer within the 32-bit int range.
bool fitsInt(const nlohmann::json& value);

// A JSON number whose nearest 32-bit float is finite (1e39 is not).
bool fitsFloat(const nlohmann::json& value);

// Checks that `value` fits a non-reference field; returns an empty string or the fault.
std::string checkPlainValue(const FieldInfo& field, const nlohmann::json& value);

// The field's value as JSON (keys in a fixed order); references become object descriptions.
nlohmann::ordered_json fieldToJson(const FieldInfo& field, void* address, const World& world);

// The runner's description of an object: name, flags, tag, position, label text, plays.
nlohmann::ordered_json objectToJson(const World& world, ObjectId id);

// The number of entries of an array field (0 for other kinds).
std::size_t arrayLength(const FieldInfo& field, void* address);

// Calls `fn` on every object id held by a reference field (for remapping copies).
void forEachReference(const FieldInfo& field, void* address, const std::function<void(ObjectId&)>& fn);

}  // namespace gs
