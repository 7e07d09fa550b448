// file_io.h: whole-file reads and crash-safe file replacement.
//
// A save must never destroy the previous one, so writeFileAtomically puts the
// new bytes in a temporary file next to the target, flushes it to disk and
// renames it over the target: the file on disk is always the old one or the
// new one. The temporary file has a fresh name and is created exclusively for
// the user alone, so no link, pipe or other process's file standing at a name
// in the directory is ever written through. Writers of several processes take
// turns through the directory's save lock (directory_lock.h), which also makes
// it safe to remove the temporary files that a killed writer left behind.
// The system calls go through FileOps so that tests can make them fail.
//
//   std::string reason;
//   if (!writeFileAtomically(path, bytes, reason)) logFault("cannot save " + path + ": " + reason);
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace gs {

// The system calls behind writeFileAtomically; each has the POSIX contract
// (-1 with errno on failure). Tests derive from it to simulate a full disk.
class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual int openat(int dirFd, const char* name, int flags, mode_t mode);
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int fsync(int fd);
  virtual int rename(int dirFd, const char* from, const char* to);
};

// Puts `ops` in place of the real system calls for its lifetime (tests only).
class ScopedFileOps {
 public:
  explicit ScopedFileOps(FileOps& ops);
  ~ScopedFileOps();
  ScopedFileOps(const ScopedFileOps&) = delete;
  ScopedFileOps& operator=(const ScopedFileOps&) = delete;

 private:
  FileOps* previous_;
};

// Reads a whole regular file of at most maxBytes into `out` and closes it.
// Nothing larger than the file (or maxBytes) is allocated. On failure returns
// false, leaves `out` as it was and sets `reason`; `tooLarge` (when given)
// tells a file refused for its size from one that could not be read.
bool readWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                   std::string& reason, bool* tooLarge = nullptr);

// Replaces the file at `path` with `bytes` through a temporary file
// "<name>.tmp-XXXXXX" in the same directory, after removing the ones of that
// pattern (and the older "<name>.tmp") that a crashed writer left. On failure
// the previous file is untouched, the temporary file is removed, `reason`
// says what went wrong and `systemError` (when given) gets the errno of the
// call that failed (0 when none set one).
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& reason,
                         int* systemError = nullptr);

}  // namespace gs
