// session.cpp: settings read and stored, saves settled.
#include "platform/session.h"

#include <cerrno>

#include "platform/log.h"

namespace gs {

// Reads the settings and the logbook from their stores at construction, writes them back when they
// change, and passes save results on to whoever asks. An outcome enters through saveWritten, goes
// by way of the keeper or straight to saveSettled, and waits there until takeSaveNews empties it.
// The take methods give their news once, so a second reader of the same news would find nothing.
SaveProblem saveProblemOf(int systemError) {
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveProblem::Full;
    case EROFS:
      return SaveProblem::ReadOnly;
    case EACCES:
    case EPERM:
      return SaveProblem::Denied;
    default:
      return SaveProblem::Other;
  }
}

Session::Session(SettingsStore* store, TextStore* logbookStore) : store_(store), logbookStore_(logbookStore) {
  readLogbook();
  if (!store_) return;
  std::string problem;
  const std::optional<std::string> text = store_->read(problem);
  if (!text) {
    // Nothing stored yet is the first start, not a fault.
    if (!problem.empty()) logFault("cannot read the settings " + store_->where() + ": " + problem + "; using the defaults");
    return;
  }
  if (const std::optional<Settings> s = parseSettings(*text, problem)) {
    settings_ = *s;
    return;
  }
  logFault("the settings " + store_->where() + " are damaged (" + problem + "); using the defaults");
}

void Session::changeSettings(const Settings& settings) {
  if (settings == settings_) return;
  // Updated before the write, so the new values hold for this run even when the store refuses
  // them.
  settings_ = settings;
  std::string reason;
  if (!store_ || store_->write(settingsText(settings_), reason)) return;
  if (!storeFailed_) logFault("cannot keep the settings in " + store_->where() + ": " + reason);
  storeFailed_ = true;
}

void Session::readLogbook() {
  if (!logbookStore_) return;
  std::string problem;
  const std::optional<std::string> text = logbookStore_->read(problem);
  if (!text && problem.empty()) return;  // none yet: the first voyage starts it
  if (text) {
    if (const std::optional<Logbook> book = parseLogbook(*text, problem)) {
      logbook_ = *book;
      logbookStored_ = *text;
      return;
    }
  }
  // The play goes on with an empty logbook; what could not be read is set aside, never written over.
  logbookAfresh_ = true;
  const std::string where = logbookStore_->where();
  if (logbookStore_->setAside(logbookAside_)) {
    logFault("the logbook " + where + " cannot be read (" + problem + "); a new one starts, the old one kept as " +
             logbookAside_);
    return;
  }
  // Without a store every later keepLogbook returns at once, which is what keeps the unreadable
  // text from being overwritten.
  logbookStore_ = nullptr;
  logFault("the logbook " + where + " cannot be read (" + problem + "); it is left as it is and this run's is not kept");
}

void Session::keepLogbook() {
  if (!logbookStore_) return;
  std::string text = logbookText(logbook_);
  // logbookStored_ starts as the text of an empty logbook, so an untouched logbook writes nothing.
  // A failed write leaves it as it was, and the next call tries again.
  if (text == logbookStored_) return;
  std::string reason;
  if (logbookStore_->write(text, reason)) {
    logbookStored_ = std::move(text);
    // Clearing the flag lets a later failure be logged again; failures in a row give one line.
    logbookStoreFailed_ = false;
    return;
  }
  if (!logbookStoreFailed_) logFault("cannot keep the logbook in " + logbookStore_->where() + ": " + reason);
  logbookStoreFailed_ = true;
}

void Session::saveWritten(const SaveOutcome& outcome) {
  keepLogbook();
  lastWrite_ = outcome;
  if (!outcome.ok()) ++failedWrites_;
  // A good write with a keeper is not news yet: takeSaveNews stays empty until saveSettled is
  // called. A failed write skips the keeper, having nothing new to keep.
  if (outcome.ok() && keeper_) keeper_->keep();
  else saveSettled(outcome);
}

void Session::saveSettled(const SaveOutcome& outcome) { saveNews_ = outcome; }

std::optional<SaveOutcome> Session::takeSaveNews() {
  std::optional<SaveOutcome> news;
  news.swap(saveNews_);
  return news;
}

void Session::saveSetAside(const SetAsideSave& save) {
  setAside_ = save;
  setAsideNews_ = true;
  if (keeper_) keeper_->keepRenamed();
}

bool Session::takeSetAsideNews() {
  const bool news = setAsideNews_;
  setAsideNews_ = false;
  return news;
}

bool Session::takeUpdateNews() {
  const bool news = updateNews_;
  updateNews_ = false;
  return news;
}

}  // namespace gs
