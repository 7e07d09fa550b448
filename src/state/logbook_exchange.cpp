// logbook_exchange.cpp: the logbook beside an exported or imported save.
#include "state/logbook_exchange.h"

#include <cstdint>
#include <vector>

#include "platform/app_paths.h"
#include "platform/file_io.h"
#include "platform/log.h"
#include "platform/logbook.h"
#include "platform/text_store.h"
#include "platform/world.h"

namespace gs {

std::string logbookBeside(const std::string& saveFile) {
  constexpr std::string_view kSave = ".dat";
  // The size test leaves a bare ".dat" whole, so it becomes ".dat.logbook.json"; "a/x.dat" becomes
  // "a/x.logbook.json" and "x.sav" becomes "x.sav.logbook.json".
  const bool dat = saveFile.size() > kSave.size() && saveFile.ends_with(kSave);
  return (dat ? saveFile.substr(0, saveFile.size() - kSave.size()) : saveFile) + ".logbook.json";
}

bool exportLogbookBeside(Session& session, const std::string& exportedSave, std::string& reason) {
  return writeTextFile(logbookBeside(exportedSave), logbookText(session.logbook()), reason);
}

// The brought logbook is settled first, then the session's old one is backed up, then replaced.
// Failures on the way are logged and stop nothing, because the save itself is already in place.
void importLogbookBeside(World& world, const std::string& candidate) {
  Session& session = world.session();
  const std::string beside = logbookBeside(candidate);
  Logbook brought;  // none beside the save: the imported colony's voyage starts here
  if (fileExists(beside)) {
    std::vector<std::uint8_t> bytes;
    std::string problem;
    std::optional<Logbook> read;
    if (readWholeFile(beside, kMaxLogbookBytes, bytes, problem))
      read = parseLogbook(std::string(bytes.begin(), bytes.end()), problem);
    // `read` stays empty both when the file cannot be read and when its text does not parse, so
    // one message covers both, with `problem` telling which.
    if (read) brought = *read;
    else logFault("the logbook " + beside + " cannot be read (" + problem + "); the imported colony's starts afresh");
  }
  // The logbook it replaces stays in the data directory as its backup.
  const std::string& dir = world.dataDirectory();
  std::string reason;
  // This must run before the assignment below, since the backup's text comes from the session's
  // logbook in memory.
  if (!dir.empty() && !writeTextFile(dir + "/" + kLogbookFile + ".bak", logbookText(session.logbook()), reason,
                                     {.dataDirectory = true}))
    logFault("cannot keep the logbook's backup in " + dir + ": " + reason);
  session.logbook() = brought;
  session.keepLogbook();
}

}  // namespace gs
