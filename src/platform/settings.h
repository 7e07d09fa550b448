// settings.h: the player's settings, kept apart from the save file: sound on
// or off, the effects and music volumes, and whether the first-minute guide
// was seen. They are stored as a small JSON text, in "settings.json" beside
// playerInfo.dat on the desktop and in the page's local storage in the browser:
//
//   {"sound": true, "effectsVolume": 100, "musicVolume": 80, "guideSeen": false}
//
// A text that cannot be read as this gives the defaults (and one line, from
// the session that reads it); keys it does not know are ignored.
#pragma once

#include <optional>
#include <string>

namespace gs {

struct Settings {
  bool soundOn = true;
  int effectsVolume = 100;  // percent of each effect's own volume, 0 to 100
  int musicVolume = 100;    // percent of each music loop's own volume, 0 to 100
  bool guideSeen = false;

  friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr int kVolumeStep = 10;  // percent, one press of a volume button

// Reads the stored text; nullopt with `problem` when it is not a settings text.
std::optional<Settings> parseSettings(const std::string& text, std::string& problem);

// The text that parseSettings reads back to the same settings.
std::string settingsText(const Settings& settings);

// Where the settings are kept. The desktop's is a file; the browser page has its own.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or nullopt: nothing stored yet (`problem` left empty) or unreadable (`problem` says why).
  virtual std::optional<std::string> read(std::string& problem) = 0;
  // Replaces the stored text; false with `reason` on failure.
  virtual bool write(const std::string& text, std::string& reason) = 0;
  // Names the place in messages ("/home/me/.local/share/generation-ship/settings.json").
  virtual std::string where() const = 0;
};

// The settings file "settings.json" in a directory (the save file's).
class SettingsFile : public SettingsStore {
 public:
  explicit SettingsFile(const std::string& directory);
  std::optional<std::string> read(std::string& problem) override;
  bool write(const std::string& text, std::string& reason) override;
  std::string where() const override { return path_; }

 private:
  std::string path_;
};

}  // namespace gs
