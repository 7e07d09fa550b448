// session.cpp: settings read and stored, saves settled.
#include "platform/session.h"

#include <cerrno>
#include <cstdio>

namespace gs {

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

Session::Session(SettingsStore* store) : store_(store) {
  if (!store_) return;
  std::string problem;
  const std::optional<std::string> text = store_->read(problem);
  if (!text) {
    // Nothing stored yet is the first start, not a fault.
    if (!problem.empty())
      std::fprintf(stderr, "generation-ship: cannot read the settings %s: %s; using the defaults\n",
                   store_->where().c_str(), problem.c_str());
    return;
  }
  if (const std::optional<Settings> s = parseSettings(*text, problem)) {
    settings_ = *s;
    return;
  }
  std::fprintf(stderr, "generation-ship: the settings %s are damaged (%s); using the defaults\n",
               store_->where().c_str(), problem.c_str());
}

void Session::changeSettings(const Settings& settings) {
  if (settings == settings_) return;
  settings_ = settings;
  std::string reason;
  if (!store_ || store_->write(settingsText(settings_), reason)) return;
  if (!storeFailed_)
    std::fprintf(stderr, "generation-ship: cannot keep the settings in %s: %s\n", store_->where().c_str(),
                 reason.c_str());
  storeFailed_ = true;
}

void Session::saveWritten(const SaveOutcome& outcome) {
  if (outcome.ok() && keeper_) keeper_->keep();
  else saveSettled(outcome);
}

void Session::saveSettled(const SaveOutcome& outcome) { saveNews_ = outcome; }

std::optional<SaveOutcome> Session::takeSaveNews() {
  std::optional<SaveOutcome> news;
  news.swap(saveNews_);
  return news;
}

bool Session::takeUpdateNews() {
  const bool news = updateNews_;
  updateNews_ = false;
  return news;
}

}  // namespace gs
