// save_file_panel.cpp: the save file card's texts and buttons.
#include "platform/save_file_panel.h"

#include "platform/world.h"

namespace gs {

namespace {

// Where no front end carries files (the headless runner).
constexpr const char* kCannotHandOut = "this version of the game cannot hand out files";

}  // namespace

void SaveFilePanel::describe(ClassBuilder<SaveFilePanel>& c) {
  // keepingStates (5 entries) and news (11) are registered with the entry count of their enum,
  // because showKeeping() and showNews() use the enum's value as an index into the list. A scene
  // must therefore list these objects in the enum's order.
  c.field("panel", &SaveFilePanel::panel)
      .field("keepingStates", &SaveFilePanel::keepingStates, kStorageKeepingCount)
      .field("keepingWhere", &SaveFilePanel::keepingWhere)
      .field("news", &SaveFilePanel::news, kTransferNewsCount)
      .field("newsDetail", &SaveFilePanel::newsDetail)
      .field("sound", &SaveFilePanel::sound)
      .op("OpenSaveFile", &SaveFilePanel::OpenSaveFile)
      .op("CloseSaveFile", &SaveFilePanel::CloseSaveFile)
      .op("Export", &SaveFilePanel::Export)
      .op("Import", &SaveFilePanel::Import);
}

void SaveFilePanel::onStart() {
  showKeeping();
  showNews(std::nullopt, "");
}

void SaveFilePanel::OpenSaveFile() {
  // What the last export or import did belongs to that moment: the card opens without it.
  showNews(std::nullopt, "");
  // Asked again at each opening, since the session's answer can change while the card is closed.
  showKeeping();
  world().setActive(panel.id, true);
  world().playSound(sound);
}

void SaveFilePanel::CloseSaveFile() {
  world().setActive(panel.id, false);
  world().playSound(sound);
}

void SaveFilePanel::Export() {
  world().playSound(sound);
  // Without a carrier the click still ends in tell(), so the player reads a reason instead of
  // seeing nothing happen.
  SaveCarrier* carrier = world().session().saveCarrier();
  tell(carrier ? carrier->exportSave()
               : TransferOutcome{TransferNews::ExportFailed, kCannotHandOut});
}

void SaveFilePanel::Import() {
  world().playSound(sound);
  SaveCarrier* carrier = world().session().saveCarrier();
  if (!carrier) {
    tell({TransferNews::ImportNotKept, "this version of the game cannot take in files"});
    return;
  }
  // nullopt means the player is still choosing: the card stays as it is, and the front end calls
  // tell() once the import is done.
  if (const std::optional<TransferOutcome> now = carrier->pickImport()) tell(*now);
}

void SaveFilePanel::handOut(const std::string& file) {
  world().playSound(sound);
  SaveCarrier* carrier = world().session().saveCarrier();
  tell(carrier ? carrier->handOut(file)
               : TransferOutcome{TransferNews::ExportFailed, kCannotHandOut});
}

void SaveFilePanel::tell(const TransferOutcome& outcome) {
  // An export may have saved first, which can change where the colony is kept, so that part is
  // refreshed along with the news.
  showKeeping();
  showNews(outcome.news, outcome.detail);
  world().setActive(panel.id, true);
}

void SaveFilePanel::showKeeping() {
  const Session& session = world().session();
  const auto shown = static_cast<std::size_t>(session.storageKeeping());
  // One object at most stays on: Kept has the value 3, so keepingStates[3] is shown and the others
  // are hidden.
  for (std::size_t i = 0; i < keepingStates.size(); ++i) world().setActive(keepingStates[i].id, i == shown);
  world().setText(keepingWhere, session.storageWhere());
}

void SaveFilePanel::showNews(std::optional<TransferNews> shown, const std::string& detail) {
  // `shown` is tested before it is read, so nullopt hides every news object.
  for (std::size_t i = 0; i < news.size(); ++i)
    world().setActive(news[i].id, shown && i == static_cast<std::size_t>(*shown));
  world().setText(newsDetail, detail);
}

}  // namespace gs
