// scene_catalog.cpp: lists the shipped scene files.
#include "platform/scene_catalog.h"

#include <filesystem>
#include <system_error>

namespace gs {

SceneCatalog::SceneCatalog(const std::string& directory, std::string_view extension)
    : directory_(directory), extension_(extension) {
  refresh();
}

void SceneCatalog::refresh() {
  files_.clear();
  std::error_code ec;
  // With the error code, a directory that cannot be opened gives an empty listing instead of an
  // exception, so the catalog simply has no scenes until a later refresh().
  for (const auto& entry : std::filesystem::directory_iterator(directory_, ec)) {
    if (entry.path().extension() == extension_ && entry.is_regular_file(ec))
      files_.emplace(entry.path().stem().string(), entry.path().string());
  }
}

const std::string* SceneCatalog::fileOf(std::string_view name) const {
  auto it = files_.find(name);
  // The pointer leads into files_, so it must not be kept across a refresh(), which clears the
  // map.
  return it == files_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneCatalog::names() const {
  std::vector<std::string> out;
  for (const auto& [name, file] : files_) out.push_back(name);
  return out;
}

}  // namespace gs
