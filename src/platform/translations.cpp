// translations.cpp: reads the translation file.
#include "platform/translations.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/file_io.h"

namespace gs {

namespace {
constexpr std::size_t kMaxBytes = 4u << 20;  // the shipped texts are 11 KB
}  // namespace

void Translations::load(const std::string& path) {
  std::vector<std::uint8_t> text;
  std::string reason;
  if (!readWholeFile(path, kMaxBytes, text, reason))
    throw std::runtime_error(path + ": cannot open the translation file: " + reason);
  nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error(path + ": not a JSON object");
  texts_.clear();
  for (auto& [key, byLanguage] : doc.items()) {
    if (!byLanguage.is_object()) throw std::runtime_error(path + ": \"" + key + "\" must map languages to texts");
    auto& entry = texts_[key];
    for (auto& [language, text] : byLanguage.items()) {
      if (!text.is_string()) throw std::runtime_error(path + ": \"" + key + "\"." + language + " must be a string");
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
