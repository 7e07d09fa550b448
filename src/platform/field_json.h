// field_json.h: reflected fields and JSON values, shared by the scene checker
// (which names objects) and the headless runner.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/field_value.h"
#include "platform/reflection.h"

namespace gs {

class World;

// A JSON value already checked against the field's kind as the field's value;
// a null reference becomes the empty name.
FieldValue fieldValueOf(const FieldInfo& field, const nlohmann::json& value);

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

}  // namespace gs
