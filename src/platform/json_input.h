// json_input.h: JSON from outside the program (scene files, the translation
// file, the runner's values), parsed with limits.
//
// The parser keeps its own stack, but copying, comparing, printing and
// checking a value walk it recursively, and a value nested ten thousand deep
// would run them out of stack. So the nesting is measured on the text before
// it is parsed, and a fault names the line it stands on.
//
//   nlohmann::json doc;
//   JsonFault fault;
//   if (!parseJsonInput(text, doc, fault)) std::cerr << file << ":" << fault.line << ": " << fault.what << "\n";
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace gs {

// Deepest nesting of arrays and objects accepted; the shipped scenes use 13.
inline constexpr int kMaxJsonDepth = 64;

// Largest JSON file read; the largest shipped scene is under 150 KB.
inline constexpr std::size_t kMaxJsonFileBytes = 8u << 20;

struct JsonFault {
  std::size_t line = 0;  // counted from 1; 0 when the fault is not in the text (a file that cannot be read)
  std::string what;
};

// Parses `text` into `out`; false with `fault` when it is not JSON or nested
// deeper than kMaxJsonDepth. `out` is left alone on failure.
bool parseJsonInput(std::string_view text, nlohmann::json& out, JsonFault& fault);
bool parseJsonInput(std::string_view text, nlohmann::ordered_json& out, JsonFault& fault);

// Reads a regular file of at most kMaxJsonFileBytes and parses it as above.
bool readJsonFile(const std::string& path, nlohmann::json& out, JsonFault& fault);

// "PATH:LINE: WHAT", or "PATH: WHAT" for a fault outside the text.
std::string describeFault(const std::string& path, const JsonFault& fault);

// Takes an object's bool `key` into `out` when it is there (the small stored texts: the settings, the
// logbook); false with `problem` ("'sound' is not true or false") when it holds something else.
bool takeBool(const nlohmann::json& object, const char* key, bool& out, std::string& problem);

}  // namespace gs
