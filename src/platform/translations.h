// translations.h: the translated texts of the scenes, from a data file:
//   { "ship.view.upgrades": { "English": "Upgrades", "Portuguese": "Melhorias" }, ... }
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace gs {

class Translations {
 public:
  // Reads the file; throws LoadError naming the file and the fault.
  void load(const std::string& path);
  // The text of `key` in `language`, or null when either is unknown.
  const std::string* find(std::string_view key, std::string_view language) const;
  const std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>& all() const {
    return texts_;
  }

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;
};

}  // namespace gs
