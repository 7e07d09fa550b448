// file_io.cpp: whole-file reads and replacement through a flushed temporary file.
#include "platform/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gs {
namespace {

FileOps& realOps() {
  static FileOps ops;
  return ops;
}

FileOps* currentOps = &realOps();

// The text of the current errno.
std::string errnoText() { return std::strerror(errno); }

// Closes a descriptor when it goes out of scope.
class FdGuard {
 public:
  explicit FdGuard(int fd) : fd_(fd) {}
  ~FdGuard() { closeNow(); }
  FdGuard(const FdGuard&) = delete;
  FdGuard& operator=(const FdGuard&) = delete;
  int get() const { return fd_; }
  // Closes now; false when the close itself fails (a late write error).
  bool closeNow() {
    if (fd_ < 0) return true;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0;
  }

 private:
  int fd_;
};

// Writes every byte, retrying short writes and interruptions.
bool writeAll(int fd, std::span<const std::uint8_t> bytes, std::string& reason) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = currentOps->write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reason = n < 0 ? "write failed: " + errnoText() : "write failed: no progress";
      if (n == 0) errno = 0;  // no call failed; the caller's error code says so
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The directory part of a path, for flushing the rename itself.
std::string directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes a directory entry; best effort, since some file systems refuse it.
void syncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  currentOps->fsync(fd);
  ::close(fd);
}

}  // namespace

ssize_t FileOps::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileOps::fsync(int fd) { return ::fsync(fd); }
int FileOps::rename(const char* from, const char* to) { return ::rename(from, to); }

ScopedFileOps::ScopedFileOps(FileOps& ops) : previous_(currentOps) { currentOps = &ops; }
ScopedFileOps::~ScopedFileOps() { currentOps = previous_; }

bool readWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                   std::string& reason) {
  // Non-blocking, so that a pipe put in the file's place cannot hang the game before the type check.
  FdGuard fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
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
    return false;
  }
  // One byte of room beyond the stated size tells a file that grew meanwhile.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t done = 0;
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
  if (done == bytes.size()) {
    reason = "changed size while being read";
    return false;
  }
  bytes.resize(done);
  out = std::move(bytes);
  return true;
}

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& reason,
                         int* systemError) {
  const std::string temp = path + ".tmp";
  int error = 0;
  FdGuard fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    error = errno;
    reason = "cannot create " + temp + ": " + errnoText();
    if (systemError) *systemError = error;
    return false;
  }
  bool ok = writeAll(fd.get(), bytes, reason);
  if (!ok) error = errno;
  if (ok && currentOps->fsync(fd.get()) != 0) {
    error = errno;
    reason = "flush failed: " + errnoText();
    ok = false;
  }
  if (!fd.closeNow() && ok) {
    error = errno;
    reason = "close failed: " + errnoText();
    ok = false;
  }
  if (ok && currentOps->rename(temp.c_str(), path.c_str()) != 0) {
    error = errno;
    reason = "cannot replace the file: " + errnoText();
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    if (systemError) *systemError = error;
    return false;
  }
  syncDirectory(directoryOf(path));
  return true;
}

}  // namespace gs
