// json_text.h: JSON on one line, floats as the shortest decimal that reads
// back to the same 32-bit value (10.1, not 10.1000003814697).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace gs {

std::string jsonText(const nlohmann::ordered_json& value);

// True when `actual` matches `expected`: numbers compared as 32-bit floats,
// objects by the keys that `expected` names, everything else exactly.
bool jsonMatches(const nlohmann::ordered_json& expected, const nlohmann::ordered_json& actual);

}  // namespace gs
