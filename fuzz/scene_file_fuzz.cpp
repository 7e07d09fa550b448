// scene_file_fuzz.cpp: feeds arbitrary bytes to the scene-file checker, as the
// text of a file. Any input must end in a checked scene or a SceneError, never
// a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game_classes.h"
#include "platform/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    gs::checkSceneText("Fuzz", "fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size),
                       gs::gameClasses());
  } catch (const gs::SceneError&) {
  }
  return 0;
}
