// save_file_panel.h: the save file card, opened from the settings: where the
// colony is kept (and whether the browser promised to keep it), Export and
// Import, and what the last of them did, in words. The card shows one object
// per StorageKeeping and one per TransferNews, each with its translated text;
// the paths and reasons go in the two detail labels. The front end moves the
// file (the session's SaveCarrier) and tells the card how it went.
//   { "class": "SaveFilePanel", "fields": { "panel": "SaveFileCard",
//     "keepingStates": ["KeepingOnThisComputer", ...], "keepingWhere": "KeepingWhere",
//     "news": ["TransferDownloaded", ...], "newsDetail": "TransferDetail", "sound": "SessionClick" } }
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "platform/save_transfer.h"

namespace gs {

class SaveFilePanel : public Behaviour {
 public:
  ObjectRef panel;
  std::vector<ObjectRef> keepingStates;  // one per StorageKeeping, in its order
  LabelRef keepingWhere;                 // the data folder's path, where there is one
  std::vector<ObjectRef> news;           // one per TransferNews, in its order
  LabelRef newsDetail;                   // a file name, a path or a reason
  SoundRef sound;

  void OpenSaveFile();
  void CloseSaveFile();
  // Saves when the game may, then hands the save file to the player.
  void Export();
  // Asks the player for a save file to bring in.
  void Import();

  // Hands the player a file kept in the data directory (a refused save) and tells how it went.
  void handOut(const std::string& file);
  // Opens the card with what an export or import did (the front end's answer to Import).
  void tell(const TransferOutcome& outcome);
  // Shows where the colony is kept now (the browser answers after the first save).
  void showKeeping();

  void onStart() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<SaveFilePanel>& c);

 private:
  // Shows one news object (none for nullopt) and the detail.
  void showNews(std::optional<TransferNews> shown, const std::string& detail);
};

}  // namespace gs
