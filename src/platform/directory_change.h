// directory_change.h: files of one directory changed together, so that no
// moment of the change, a crash or a full disk included, loses a file.
//
// Every new content is first written to a temporary file "<name>.tmp-XXXXXX"
// beside its name and flushed to disk (stage); nothing at any name changes
// until commit renames them into place, in the order staged, each rename
// replacing one whole file by another. A failure before that leaves every
// file as it was and removes the temporary files. The temporary file has a
// fresh name and is created exclusively for the user alone, so no link, pipe
// or other process's file standing at a name is ever written through.
//
// In the game's data directory (WriteDesc::dataDirectory) the change holds the
// directory's save lock from start to end, and the temporary files that a
// killed writer left for a name are removed before it is staged: under the
// lock no other writer can be using one. Elsewhere nothing but the names
// staged is touched.
//
//   DirectoryChange change(dir, {.dataDirectory = true});
//   change.stage("playerInfo.dat.bak", previous) && change.stage("playerInfo.dat", imported) && change.commit();
//   if (!change.ok()) logFault("cannot import: " + change.reason());
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

namespace gs {

class SaveLock;

class DirectoryChange {
 public:
  // Opens `directory` (and in the data directory waits for its save lock).
  explicit DirectoryChange(const std::string& directory, const WriteDesc& desc = {});
  // Removes whatever was staged and not committed.
  ~DirectoryChange();
  DirectoryChange(const DirectoryChange&) = delete;
  DirectoryChange& operator=(const DirectoryChange&) = delete;

  // No step has failed. After the first failure every later step does nothing and returns false.
  bool ok() const { return reason_.empty(); }
  // What failed, and the errno of the call that failed (0 when none set one).
  const std::string& reason() const { return reason_; }
  int systemError() const { return error_; }

  const std::string& directory() const { return directory_; }
  std::string pathOf(std::string_view name) const { return directory_ + "/" + std::string(name); }

  // Writes `bytes` for `name` to a new temporary file and flushes it; `name` itself is unchanged yet.
  bool stage(const std::string& name, std::span<const std::uint8_t> bytes);
  // Renames every staged file over its name, in the order staged, then flushes the directory.
  bool commit();
  // Swaps the files at two names. Where the file system cannot do it in one step, a copy of
  // `a` goes to "<b>.exchanging" first, then `b`'s bytes over `a`, then that copy over `b`:
  // each file stays whole under one of the names throughout. Both must be regular files of
  // at most `maxBytes`.
  bool exchange(const std::string& a, const std::string& b, std::size_t maxBytes);
  // Renames `name` to "<name>.<tag>-YYYYMMDD-HHMMSS" (the local time of `when`; "-2", "-3" ...
  // added when taken), never over another file, then removes the oldest of these names
  // beyond the newest `keep`. The new name; empty when it failed.
  std::string setAside(const std::string& name, std::string_view tag, std::time_t when, std::size_t keep);

 private:
  bool fail(std::string why);
  void clearLeftovers(const std::string& name);

  struct Staged {
    std::string name, temporary;
  };

  std::string directory_;
  WriteDesc desc_;
  int dirFd_ = -1;
  std::unique_ptr<SaveLock> lock_;
  std::vector<Staged> staged_;
  std::vector<std::string> cleared_;  // names whose left temporaries are gone already
  std::string reason_;
  int error_ = 0;
};

}  // namespace gs
