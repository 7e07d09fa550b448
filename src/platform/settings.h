// settings.h: the player's settings, kept apart from the save file: sound on
// or off, the effects and music volumes, whether the first-minute guide was
// seen and whether the ship shows the next goal. They are stored as a small JSON text, in "settings.json" beside
// playerInfo.dat on the desktop and in the page's local storage in the browser:
//
//   {"sound": true, "effectsVolume": 100, "musicVolume": 80, "guideSeen": false, "goalLine": true}
//
// A text that cannot be read as this gives the defaults (and one line, from
// the session that reads it); keys it does not know are ignored.
#pragma once

#include <optional>
#include <string>

#include "platform/text_store.h"

namespace gs {

struct Settings {
  bool soundOn = true;
  int effectsVolume = 100;  // percent of each effect's own volume, 0 to 100
  int musicVolume = 100;    // percent of each music loop's own volume, 0 to 100
  bool guideSeen = false;
  bool goalLine = true;  // the ship's one line of what to aim for next

  friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr int kVolumeStep = 10;  // percent, one press of a volume button

// Reads the stored text; nullopt with `problem` when it is not a settings text.
std::optional<Settings> parseSettings(const std::string& text, std::string& problem);

// The text that parseSettings reads back to the same settings.
std::string settingsText(const Settings& settings);

// Where the settings are kept. The desktop's is a file; the browser page has its own.
using SettingsStore = TextStore;

// The settings file "settings.json" in a directory (the save file's).
class SettingsFile : public TextFile {
 public:
  explicit SettingsFile(const std::string& directory);
};

}  // namespace gs
