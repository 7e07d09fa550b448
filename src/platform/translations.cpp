// translations.cpp: reads the translation file.
#include "platform/translations.h"

#include <nlohmann/json.hpp>

#include "platform/json_input.h"
#include "platform/log.h"

namespace gs {

void Translations::load(const std::string& path) {
  nlohmann::json doc;
  JsonFault fault;
  if (!readJsonFile(path, doc, fault)) throw LoadError(describeFault(path, fault));
  if (!doc.is_object()) throw LoadError(path + ": not a JSON object");
  // The old table is dropped only after the file has parsed to an object, so an unreadable file
  // leaves the earlier texts in place.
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

// The returned pointer points into texts_ and holds until the next load. Both maps compare with
// std::less<>, so the views are looked up without building strings.
const std::string* Translations::find(std::string_view key, std::string_view language) const {
  auto k = texts_.find(key);
  if (k == texts_.end()) return nullptr;
  auto l = k->second.find(language);
  return l == k->second.end() ? nullptr : &l->second;
}

}  // namespace gs
