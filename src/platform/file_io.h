// file_io.h: whole-file reads and crash-safe file replacement.
//
// A save must never destroy the previous one, so writeFileAtomically puts the
// new bytes in a temporary file next to the target, flushes it to disk and
// renames it over the target: the file on disk is always the old one or the
// new one (directory_change.h does the work, and changes several files of a
// directory together the same way). The system calls go through FileOps so
// that tests can make them fail.
//
//   std::string reason;
//   if (!writeFileAtomically(path, bytes, reason, nullptr, {.dataDirectory = true}))
//     logFault("cannot save " + path + ": " + reason);
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace gs {

// The system calls behind the changes of files; each has the POSIX contract
// (-1 with errno on failure). Tests derive from it to simulate a full disk.
class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual int openat(int dirFd, const char* name, int flags, mode_t mode);
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int fsync(int fd);
  virtual int rename(int dirFd, const char* from, const char* to);
  // A rename that fails with EEXIST instead of replacing a file at `to`.
  virtual int renameNoReplace(int dirFd, const char* from, const char* to);
  // Swaps the files at two names in one step; EINVAL where the file system cannot.
  virtual int exchange(int dirFd, const char* a, const char* b);
};

// The calls in use: the real ones, or a test's.
FileOps& fileOps();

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

// Where a file is written, and so what else the write may touch.
struct WriteDesc {
  // The game's own data directory: writes take turns through its save lock
  // (directory_lock.h), and the temporary files of the same target that a
  // killed writer left there are removed first. Elsewhere (an export into the
  // downloads folder) nothing but the new file is ever touched.
  bool dataDirectory = false;
  // Fails with EEXIST instead of replacing a file already at the path.
  bool keepExisting = false;
};

// Replaces the file at `path` with `bytes` through a temporary file
// "<name>.tmp-XXXXXX" in the same directory. On failure the previous file is
// untouched, the temporary file is removed, `reason` says what went wrong and
// `systemError` (when given) gets the errno of the call that failed (0 when
// none set one).
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& reason,
                         int* systemError = nullptr, const WriteDesc& desc = {});

// The directory part of a path ("." for a bare name) and its last part.
std::string directoryOf(const std::string& path);
std::string nameOf(const std::string& path);

}  // namespace gs
