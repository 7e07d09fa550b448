// logbook.h: the colony's logbook, kept apart from the save file beside the
// settings: what the voyage under way has done (the time played, the stars
// reached in order, landings, materials gathered, riots and how long they
// lasted, colonists lost, the astronaut's deaths), and a lost colony's record
// until the player has seen it. "logbook.json" beside playerInfo.dat on the
// desktop, the page's local storage in the browser:
//
//   {"voyage": {"seconds": 812.5, "stars": ["Rigel", "Alnilam"], "landings": 3, "materials": 41,
//    "science": 12, "riots": 1, "riotSeconds": 40.5, "colonistsLost": 6.5, "deaths": 1, "ended": false},
//    "lostColony": null}
//
// No game rule reads it and the save file never depends on it: a text that
// cannot be read gives an empty logbook (one line, and the text is set aside,
// see Session); keys it does not know are ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gs {

struct VoyageRecord {
  double seconds = 0;              // game time played
  std::vector<std::string> stars;  // the star systems reached, in the order first reached
  int landings = 0;
  double materials = 0;            // raw materials gathered, aboard or on a surface
  double science = 0;              // science data collected
  int riots = 0;
  double riotSeconds = 0;          // game time spent rioting
  double colonistsLost = 0;        // to shortages, sickness, riots and hostiles; a journey's passengers are not lost
  int deaths = 0;                  // the astronaut's
  bool ended = false;              // every star reached, and the player chose to play on

  friend bool operator==(const VoyageRecord&, const VoyageRecord&) = default;
};

struct Logbook {
  VoyageRecord voyage;
  std::optional<VoyageRecord> lostColony;  // the colony lost last, until its record has been seen

  friend bool operator==(const Logbook&, const Logbook&) = default;
};

inline constexpr const char* kLogbookFile = "logbook.json";
inline constexpr std::size_t kMaxLogbookBytes = 64 * 1024;  // a voyage's text is under 500 bytes

// Reads the stored text; nullopt with `problem` when it is not a logbook.
std::optional<Logbook> parseLogbook(const std::string& text, std::string& problem);

// The text that parseLogbook reads back to the same logbook.
std::string logbookText(const Logbook& logbook);

}  // namespace gs
