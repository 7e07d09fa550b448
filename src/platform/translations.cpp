// translations.cpp: reads the translation file.
#include "platform/translations.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace gs {

void Translations::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw LoadError(path + ": cannot open the translation file");
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw LoadError(path + ": not a JSON object");
  texts_.clear();
  for (auto& [key, byLanguage] : doc.items()) {
    if (!byLanguage.is_object()) throw LoadError(path + ": \"" + key + "\" must map languages to texts");
    auto& entry = texts_[key];
    for (auto& [language, text] : byLanguage.items()) {
      if (!text.is_string()) throw LoadError(path + ": \"" + key + "\"." + language + " must be a string");
      entry[language] = text.get<std::string>();
    }
  }
}

const std::string* Translations::find(std::string_view key, std::string_view language) const {
  auto k = texts_.find(key);
  if (k == texts_.end()) return nullptr;
  auto l = k->second.find(language);
  return l == k->second.end() ? nullptr : &l->second;
}

}  // namespace gs
