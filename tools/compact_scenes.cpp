// compact_scenes.cpp: checks every scene of a folder as the game's tests do and
// writes each beside its JSON in the compact form the game reads (NAME.scene,
// platform/compact_scene.h). A scene that fails its check stops it with the
// checker's message, and nothing of that scene is written.
//   build/dev/gs_compact_scenes assets/scenes
// ./dev scenes runs it after the generators; tools/check-generated runs it on
// their fresh output and compares (assets/scenes/README.md).
#include <fstream>
#include <iostream>

#include "game_classes.h"
#include "platform/compact_scene.h"
#include "platform/scene_catalog.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gs_compact_scenes SCENES_DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  const gs::SceneCatalog catalog(dir, ".json");
  try {
    for (const std::string& name : catalog.names()) {
      const std::string bytes = gs::compactScene(gs::readSceneFile(name, *catalog.fileOf(name), gs::gameClasses()));
      const std::string out = dir + "/" + name + std::string(gs::kCompactSceneExtension);
      std::ofstream file(out, std::ios::binary | std::ios::trunc);
      if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
        std::cerr << "gs_compact_scenes: cannot write " << out << "\n";
        return 1;
      }
    }
  } catch (const gs::SceneError& e) {
    std::cerr << "gs_compact_scenes: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
