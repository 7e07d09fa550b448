// json_text.cpp: printing and matching runner values.
#include "runner/json_text.h"

#include "platform/number_text.h"

namespace gs {

using json = nlohmann::ordered_json;

namespace {
// Walks the value recursively and writes arrays and objects by hand, because a float may sit at
// any depth and dump() would print it as a double.
void append(std::string& out, const json& v) {
  switch (v.type()) {
    // A 10.1 held as a 32-bit float is 10.1000003814697 as a double; narrowing it first lets the
    // short form come out.
    case json::value_t::number_float: out += shortestFloatText(static_cast<float>(v.get<double>())); break;
    case json::value_t::array: {
      out += '[';
      bool first = true;
      for (const json& e : v) {
        if (!first) out += ',';
        first = false;
        append(out, e);
      }
      out += ']';
      break;
    }
    case json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ',';
        first = false;
        // The key goes through dump() to gain its quotes and escapes.
        out += json(it.key()).dump();
        out += ':';
        append(out, it.value());
      }
      out += '}';
      break;
    }
    default: out += v.dump(); break;
  }
}
}  // namespace

std::string jsonText(const json& value) {
  std::string out;
  append(out, value);
  return out;
}

bool jsonMatches(const json& expected, const json& actual) {
  if (expected.is_number() && actual.is_number()) {
    // Two integers are compared exactly, so 16777217 differs from 16777216; once either side is a
    // float both are narrowed and these two match.
    if (expected.is_number_float() || actual.is_number_float())
      return static_cast<float>(expected.get<double>()) == static_cast<float>(actual.get<double>());
    return expected.get<std::int64_t>() == actual.get<std::int64_t>();
  }
  if (expected.is_array() && actual.is_array()) {
    if (expected.size() != actual.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (!jsonMatches(expected[i], actual[i])) return false;
    return true;
  }
  if (expected.is_object() && actual.is_object()) {
    // Extra keys in `actual` are ignored at every depth, so {} matches any object, while arrays
    // must agree in length.
    for (auto it = expected.begin(); it != expected.end(); ++it)
      if (!actual.contains(it.key()) || !jsonMatches(it.value(), actual[it.key()])) return false;
    return true;
  }
  return expected == actual;
}

}  // namespace gs
