// logbook_exchange.h: the logbook travels with an exported save as a second
// file beside it, named after it: "generation-ship-2025-01-31.dat" and
// "generation-ship-2025-01-31.logbook.json" (the save file itself keeps its
// bytes). An import that brings the save brings the logbook beside it too;
// a save imported alone, or with a logbook that cannot be read (one line),
// starts a new logbook from the imported colony. Either way the logbook it
// replaces is kept as logbook.json.bak, and the save comes in all the same.
#pragma once

#include <string>

namespace gs {

class Session;
class World;

// The logbook's file that goes with a save file's: its ".dat" ending, if any, becomes ".logbook.json".
std::string logbookBeside(const std::string& saveFile);

// Writes the session's logbook beside an exported save; false with `reason` on failure.
bool exportLogbookBeside(Session& session, const std::string& exportedSave, std::string& reason);

// The save `candidate` has just been imported into the world's data directory: the logbook beside it,
// if there is one and it reads whole, becomes the session's; else a new one starts.
void importLogbookBeside(World& world, const std::string& candidate);

}  // namespace gs
