// scene_file_fuzz.cpp: feeds arbitrary bytes to the scene-file checker. Any
// input must end in a checked scene or a SceneError, never a crash.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "game_classes.h"
#include "platform/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  try {
    gs::checkScene("Fuzz", "fuzz.json", doc, gs::gameClasses());
  } catch (const gs::SceneError&) {
  }
  return 0;
}
