// session.h: what one play session keeps beside the scenes: the player's
// settings (read from their store once, stored again at every change), the
// logbook (read once, stored at every save and when the scenes ask), the
// pause the player asked for, how the last save went, a save file that could
// not be read and was set aside, and whether a new version of the game waits
// for the next start. The world owns one; the
// scene's controls reach it as world().session(), the front end reads it.
//
//   Settings s = world().session().settings();
//   s.soundOn = !s.soundOn;
//   world().session().changeSettings(s);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/logbook.h"
#include "platform/save_transfer.h"
#include "platform/settings.h"

namespace gs {

// Why a save failed, in the words the player is shown (the scenes translate each).
enum class SaveProblem { None, Full, ReadOnly, Denied, Other };
// The problems a failed save can have: every one but None.
inline constexpr int kSaveFailureCount = static_cast<int>(SaveProblem::Other);

// The problem behind a failed system call's errno: ENOSPC is Full, EROFS ReadOnly, EACCES Denied ...
SaveProblem saveProblemOf(int systemError);

struct SaveOutcome {
  SaveProblem problem = SaveProblem::None;
  std::string detail;  // the system's own words, for the Other case
  bool ok() const { return problem == SaveProblem::None; }
};

// Where a written save goes next to be safe. The browser page copies the file
// into the browser's storage and settles the save when that is done; on the
// desktop a written file is safe already and no keeper is set.
class SaveKeeper {
 public:
  virtual ~SaveKeeper() = default;
  // The save file has just been written.
  virtual void keep() = 0;
  // A file of the data directory was renamed (a refused save set aside); nothing to settle.
  virtual void keepRenamed() {}
};

// A save file that the game could not read, renamed so that no save replaces it.
struct SetAsideSave {
  std::string name;    // its name now, in the data directory (the browser keeps it under it too)
  std::string path;    // its full path
  std::string reason;  // why the game could not read it, in the reader's words
};

class Session {
 public:
  // Reads the settings from `store` and the logbook from `logbookStore` (null: nothing is
  // stored, as in tests); an unreadable or damaged text gives the defaults and one line.
  explicit Session(SettingsStore* store, TextStore* logbookStore = nullptr);

  const Settings& settings() const { return settings_; }
  // Takes new settings and stores them; a store that fails is said once and play goes on.
  void changeSettings(const Settings& settings);

  // The logbook, which the scenes keep up to date; stored with every save and by keepLogbook.
  Logbook& logbook() { return logbook_; }
  const Logbook& logbook() const { return logbook_; }
  // Stores the logbook when it changed since it was last stored; a store that fails is said once.
  void keepLogbook();
  // The logbook read could not be used and started empty; `where` names the copy set aside, if any.
  bool logbookStartedAfresh() const { return logbookAfresh_; }
  const std::string& logbookSetAside() const { return logbookAside_; }

  // The pause the player asked for (the pause card); the front end steps no game time meanwhile.
  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

  void setSaveKeeper(SaveKeeper* keeper) { keeper_ = keeper; }
  // The save manager wrote the save file, or failed to: a written file goes to
  // the keeper if there is one, every other outcome is settled at once.
  void saveWritten(const SaveOutcome& outcome);
  // How the last write of the save file went (an export checks it saved first).
  const SaveOutcome& lastWrite() const { return lastWrite_; }
  // The player may now be told how the save went.
  void saveSettled(const SaveOutcome& outcome);
  // The last settled save's outcome, once: nullopt until another one settles.
  std::optional<SaveOutcome> takeSaveNews();
  // Writes of the save file that failed so far in this session.
  std::uint64_t failedWrites() const { return failedWrites_; }

  // The save manager set a refused save file aside; the keeper keeps the new name.
  void saveSetAside(const SetAsideSave& save);
  // The last save set aside this session, if any (its card offers it for export).
  const std::optional<SetAsideSave>& setAsideSave() const { return setAside_; }
  // True once after saveSetAside.
  bool takeSetAsideNews();

  // Where the colony is kept; `where` is the folder's path when there is one to show.
  StorageKeeping storageKeeping() const { return keeping_; }
  const std::string& storageWhere() const { return keepingWhere_; }
  void setStorageKeeping(StorageKeeping keeping, std::string where = {}) {
    keeping_ = keeping;
    keepingWhere_ = std::move(where);
  }

  // The front end's way to move the save file; null where there is none (headless).
  SaveCarrier* saveCarrier() const { return carrier_; }
  void setSaveCarrier(SaveCarrier* carrier) { carrier_ = carrier; }

  // The browser's offline copy of the game was updated; the new version runs at the next start.
  void announceUpdate() { updateNews_ = true; }
  // True once after announceUpdate.
  bool takeUpdateNews();

 private:
  void readLogbook();

  SettingsStore* store_;
  Settings settings_;
  bool storeFailed_ = false;
  TextStore* logbookStore_;
  Logbook logbook_;
  std::string logbookStored_ = logbookText(Logbook{});  // the text last read or written: none is empty
  bool logbookAfresh_ = false;
  std::string logbookAside_;
  bool logbookStoreFailed_ = false;
  bool paused_ = false;
  SaveKeeper* keeper_ = nullptr;
  SaveOutcome lastWrite_;
  std::optional<SaveOutcome> saveNews_;
  std::uint64_t failedWrites_ = 0;
  std::optional<SetAsideSave> setAside_;
  bool setAsideNews_ = false;
  StorageKeeping keeping_ = StorageKeeping::Nowhere;
  std::string keepingWhere_;
  SaveCarrier* carrier_ = nullptr;
  bool updateNews_ = false;
};

}  // namespace gs
