// file_io.cpp: whole-file reads, the system calls of file changes, and one file replaced.
#include "platform/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/directory_change.h"
#include "platform/fd_guard.h"

namespace gs {
namespace {

// Sends the system calls that change files through one replaceable object, and adds whole-file
// reads and the replacement of a single file. The object in use sits behind a pointer shared by
// the whole program, which a ScopedFileOps swaps and later puts back. Reads call the system
// directly, so a substitute does not affect them. A write splits its path into directory and name,
// then hands both to a DirectoryChange, which must stage the bytes before it commits them.
FileOps& realOps() {
  static FileOps ops;
  return ops;
}

FileOps* currentOps = &realOps();

}  // namespace

int FileOps::openat(int dirFd, const char* name, int flags, mode_t mode) { return ::openat(dirFd, name, flags, mode); }
ssize_t FileOps::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileOps::fsync(int fd) { return ::fsync(fd); }
int FileOps::rename(int dirFd, const char* from, const char* to) { return ::renameat(dirFd, from, dirFd, to); }

int FileOps::renameNoReplace(int dirFd, const char* from, const char* to) {
#ifndef __EMSCRIPTEN__
  const int rc = ::renameat2(dirFd, from, dirFd, to, RENAME_NOREPLACE);
  // EINVAL and ENOSYS mean the flag or the call is not supported here, so the check below takes
  // over. Other errors, EEXIST among them, go back to the caller with errno as the call left it.
  if (rc == 0 || (errno != EINVAL && errno != ENOSYS)) return rc;
#endif
  // Without the flag (the page's file system, some others): the callers hold the directory's lock.
  struct stat st {};
  // Without following links, a symbolic link at `to` counts as taken even when its target is gone.
  if (::fstatat(dirFd, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::renameat(dirFd, from, dirFd, to);
}

int FileOps::exchange(int dirFd, const char* a, const char* b) {
#ifdef __EMSCRIPTEN__
  (void)dirFd, (void)a, (void)b;
  errno = EINVAL;
  return -1;
#else
  return ::renameat2(dirFd, a, dirFd, b, RENAME_EXCHANGE);
#endif
}

FileOps& fileOps() { return *currentOps; }

// Remembers what was in use, so scopes may nest; they must end in reverse order, and `ops` must
// outlive its scope.
ScopedFileOps::ScopedFileOps(FileOps& ops) : previous_(currentOps) { currentOps = &ops; }
ScopedFileOps::~ScopedFileOps() { currentOps = previous_; }

bool readWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                   std::string& reason, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  // Non-blocking, so that a pipe put in the file's place cannot hang the game before the type check.
  const FdGuard fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    reason = "cannot open: " + errnoText();
    return false;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    reason = "cannot inspect: " + errnoText();
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    reason = "not a regular file";
    return false;
  }
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    reason = "larger than " + std::to_string(maxBytes) + " bytes";
    if (tooLarge) *tooLarge = true;
    return false;
  }
  // One byte of room beyond the stated size tells a file that grew meanwhile.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t done = 0;
  // One read may return fewer bytes than asked for, so this goes on until end of file or a full
  // buffer; a read interrupted by a signal is tried again.
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = "read failed: " + errnoText();
      return false;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  // A file stated as 10 bytes gets a buffer of 11: reading 10 and then 0 leaves `done` at 10,
  // while an eleventh byte fills the buffer and shows that the file grew.
  if (done == bytes.size()) {
    reason = "changed size while being read";
    return false;
  }
  bytes.resize(done);
  out = std::move(bytes);
  return true;
}

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& reason,
                         int* systemError, const WriteDesc& desc) {
  DirectoryChange change(directoryOf(path), desc);
  if (change.stage(nameOf(path), bytes) && change.commit()) return true;
  reason = change.reason();
  if (systemError) *systemError = change.systemError();
  return false;
}

std::string directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // A file directly under the root keeps "/" as its directory, where cutting at the slash would
  // give an empty string.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace gs
