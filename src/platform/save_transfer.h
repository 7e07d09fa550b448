// save_transfer.h: moving the save file in and out of the game, as the
// player sees it. The save is the same bytes on every platform, so a colony
// goes from a browser to a desktop and back as one file: exported (saved
// first, then downloaded or copied where the player finds it), imported
// (read with the save manager's own checks, kept only when it reads whole).
// How a file leaves and comes in is the front end's (a SaveCarrier); what
// the player is told is one TransferNews, shown by the save file card
// (save_file_panel.h). Where the colony lives, and whether the browser
// promised to keep it, is the StorageKeeping the card shows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace gs {

// What the player is told of an export or an import, one text each (the scenes translate them).
enum class TransferNews {
  Downloaded,          // the browser downloads the save; the detail is its file name
  Copied,              // a copy lies in the downloads folder; the detail is its path
  ExportFailed,        // no copy was made; the detail says why
  Imported,            // the file is the save now (there was none before)
  ImportedWithBackup,  // the file is the save now; the detail names the backup of the one it replaced
  ImportUnreadable,    // refused: the file cannot be read
  ImportEmpty,         // refused: the file holds no byte
  ImportTooLarge,      // refused: larger than any save the game reads
  ImportDamaged,       // refused: not a save, or a damaged one; the detail is the reader's reason
  ImportNotKept,       // refused: the file is good but could not be stored; the detail says why
  DropToImport,        // the desktop takes a file dropped onto its window
};
inline constexpr int kTransferNewsCount = static_cast<int>(TransferNews::DropToImport) + 1;

// The news as the runner prints them, in TransferNews order.
inline constexpr std::array<std::string_view, kTransferNewsCount> kTransferNewsNames = {
    "downloaded", "copied",   "export failed", "imported",    "imported with backup", "unreadable",
    "empty",      "too large", "damaged",      "not kept",    "drop to import"};

struct TransferOutcome {
  TransferNews news = TransferNews::ExportFailed;
  std::string detail;
  bool imported() const { return news == TransferNews::Imported || news == TransferNews::ImportedWithBackup; }
};

// Where the colony is kept, one text each.
enum class StorageKeeping {
  OnThisComputer,  // a file in the data directory (the detail is its path)
  Nowhere,         // no data directory: nothing is saved
  NotAskedYet,     // the browser's storage, before the first save asks to keep it for good
  Kept,            // the browser promised to keep it
  MayBeCleared,    // the browser may clear it when space runs short
};
inline constexpr int kStorageKeepingCount = static_cast<int>(StorageKeeping::MayBeCleared) + 1;

// How the save file leaves the game and comes into it on this platform.
class SaveCarrier {
 public:
  virtual ~SaveCarrier() = default;
  // Saves when the game may (as on leaving), then hands the save file to the player.
  virtual TransferOutcome exportSave() = 0;
  // Hands the player a file the game keeps in its data directory, as it is (a refused save).
  virtual TransferOutcome handOut(const std::string& file) = 0;
  // Asks the player for a file to import: nullopt while the answer is to come (the front end
  // then imports what was chosen), else what to tell the player at once.
  virtual std::optional<TransferOutcome> pickImport() = 0;
};

}  // namespace gs
