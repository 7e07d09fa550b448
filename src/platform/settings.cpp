// settings.cpp: the settings text and the settings file.
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include "platform/json_input.h"

namespace gs {

namespace {

// Turns the settings into a small JSON text and back, refusing a text with a wrong value instead
// of repairing it. SettingsFile adds the file name and this size limit to TextFile.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;  // the real text is under 100 bytes

// Takes a volume key when present: a whole number of percent from 0 to 100.
bool takeVolume(const nlohmann::json& j, const char* key, int& out, std::string& problem) {
  // A missing key is no fault: out keeps the default it came with.
  if (!j.contains(key)) return true;
  const nlohmann::json& v = j[key];
  if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 100) {
    problem = std::string("'") + key + "' is not a whole number from 0 to 100";
    return false;
  }
  out = static_cast<int>(v.get<long long>());
  return true;
}

}  // namespace

std::optional<Settings> parseSettings(const std::string& text, std::string& problem) {
  // The false turns exceptions off, so malformed text comes back as a discarded value, tested
  // next.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    problem = "not a JSON object";
    return std::nullopt;
  }
  Settings s;
  // The first bad key refuses the whole text: with a musicVolume of 101, a valid "sound" is
  // dropped too.
  if (!takeBool(j, "sound", s.soundOn, problem) || !takeVolume(j, "effectsVolume", s.effectsVolume, problem) ||
      !takeVolume(j, "musicVolume", s.musicVolume, problem) || !takeBool(j, "guideSeen", s.guideSeen, problem) ||
      !takeBool(j, "goalLine", s.goalLine, problem))
    return std::nullopt;
  return s;
}

std::string settingsText(const Settings& s) {
  // ordered_json writes the keys in the order they are added here.
  nlohmann::ordered_json j;
  j["sound"] = s.soundOn;
  j["effectsVolume"] = s.effectsVolume;
  j["musicVolume"] = s.musicVolume;
  j["guideSeen"] = s.guideSeen;
  j["goalLine"] = s.goalLine;
  return j.dump() + "\n";
}

SettingsFile::SettingsFile(const std::string& directory) : TextFile(directory, "settings.json", kMaxSettingsBytes) {}

}  // namespace gs
