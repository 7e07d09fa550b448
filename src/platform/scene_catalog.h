// scene_catalog.h: the scenes the game ships, by name.
//
// The catalog lists the scene directory once, the files of one form (".json",
// or the compact form's ".scene"); a scene name (which may come from the save
// file) is only ever looked up here, never joined into a path.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

class SceneCatalog {
 public:
  SceneCatalog(const std::string& directory, std::string_view extension);
  // Lists the directory again (files arrive in it later in the browser's page).
  void refresh();
  // The file of the scene called `name`, or null when the game ships no such scene.
  const std::string* fileOf(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::string directory_, extension_;
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace gs
