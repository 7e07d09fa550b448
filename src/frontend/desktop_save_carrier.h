// desktop_save_carrier.h: how the save file moves on the desktop. An export
// is a copy in the user's downloads folder, its path shown on the card (so is
// a refused save the game kept aside, under its own name); nothing else in
// that folder is touched. An import is a file dropped onto the window or named
// with --import, so the card's Import button says so (a file dialog would need
// a toolkit the game does not otherwise use).
#pragma once

#include "platform/save_transfer.h"

namespace gs {

class World;

class DesktopSaveCarrier : public SaveCarrier {
 public:
  explicit DesktopSaveCarrier(World& world) : world_(world) {}
  TransferOutcome exportSave() override;
  TransferOutcome handOut(const std::string& file) override;
  std::optional<TransferOutcome> pickImport() override { return TransferOutcome{TransferNews::DropToImport, ""}; }

 private:
  World& world_;
};

}  // namespace gs
