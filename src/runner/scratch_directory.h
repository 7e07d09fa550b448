// scratch_directory.h: a fresh private directory for a run that must not touch
// the player's files (a replayed script, a soak), removed with everything in
// it when the run ends.
//
//   ScratchDirectory scratch("gs_headless_");
//   if (scratch.path().empty()) ... // scratch.error() says why none could be made
#pragma once

#include <string>

namespace gs {

class ScratchDirectory {
 public:
  // Makes "<temporary folder>/<prefix>XXXXXX" for this user alone.
  explicit ScratchDirectory(const std::string& prefix);
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // Empty when none could be made.
  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
};

}  // namespace gs
