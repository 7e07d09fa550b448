// file_io.cpp: whole-file reads and replacement through a flushed temporary file.
#include "platform/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/directory_lock.h"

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

// The directory part of a path.
std::string directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The last part of a path.
std::string nameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr std::string_view kTemporaryMark = ".tmp";
constexpr std::size_t kRandomLetters = 6;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A temporary name for `target`: "<target>.tmp-" and six random letters.
std::string temporaryName(const std::string& target) {
  std::random_device entropy;
  std::string name = target + std::string(kTemporaryMark) + "-";
  for (std::size_t i = 0; i < kRandomLetters; ++i) name += kLetters[entropy() % kLetters.size()];
  return name;
}

// True for the names temporaryName gives `target`, and for the fixed "<target>.tmp" of older versions.
bool isTemporaryName(std::string_view entry, const std::string& target) {
  if (entry.substr(0, target.size()) != target) return false;
  entry.remove_prefix(target.size());
  if (entry.substr(0, kTemporaryMark.size()) != kTemporaryMark) return false;
  entry.remove_prefix(kTemporaryMark.size());
  if (entry.empty()) return true;
  return entry.size() == kRandomLetters + 1 && entry[0] == '-' &&
         entry.substr(1).find_first_not_of(kLetters) == std::string_view::npos;
}

// Removes the temporary files of `target` that a killed writer left in the
// directory. Only under the save lock, when no other writer can be using one;
// unlinking removes the name only, so a link there never touches its target.
void removeLeftTemporaries(int dirFd, const std::string& target) {
  const int listFd = ::dup(dirFd);
  if (listFd < 0) return;
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return;
  }
  std::vector<std::string> left;
  while (const dirent* e = ::readdir(dir))
    if (isTemporaryName(e->d_name, target)) left.emplace_back(e->d_name);
  ::closedir(dir);
  for (const std::string& name : left) ::unlinkat(dirFd, name.c_str(), 0);  // a directory there stays
}

// Creates a new temporary file for `target` in the directory, for the user
// alone; another name is tried while something already stands at one.
int createTemporary(int dirFd, const std::string& target, std::string& name) {
  constexpr int kAttempts = 32;
  for (int i = 0; i < kAttempts; ++i) {
    name = temporaryName(target);
    // O_EXCL makes a new regular file and never follows a link, as O_NOFOLLOW says once more.
    const int fd = currentOps->openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                      S_IRUSR | S_IWUSR);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

int FileOps::openat(int dirFd, const char* name, int flags, mode_t mode) { return ::openat(dirFd, name, flags, mode); }
ssize_t FileOps::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileOps::fsync(int fd) { return ::fsync(fd); }
int FileOps::rename(int dirFd, const char* from, const char* to) { return ::renameat(dirFd, from, dirFd, to); }

ScopedFileOps::ScopedFileOps(FileOps& ops) : previous_(currentOps) { currentOps = &ops; }
ScopedFileOps::~ScopedFileOps() { currentOps = previous_; }

bool readWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                   std::string& reason, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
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
    if (tooLarge) *tooLarge = true;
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
  // The errno of the call that failed, kept before the cleanup can change it.
  auto failed = [&](std::string why) {
    const int error = errno;
    reason = std::move(why);
    if (systemError) *systemError = error;
    return false;
  };
  // Every step works inside the one directory opened here, whatever its path names meanwhile.
  const std::string dir = directoryOf(path), target = nameOf(path);
  FdGuard dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.get() < 0) return failed("cannot create a file in " + dir + ": " + errnoText());
  const SaveLock lock(dirFd.get());
  if (lock.busy()) {
    errno = EBUSY;
    return failed("another program kept " + dir + " locked for " + std::to_string(kSaveLockPatienceMs / 1000) + " s");
  }
  if (lock.held()) removeLeftTemporaries(dirFd.get(), target);
  std::string temp;
  FdGuard fd(createTemporary(dirFd.get(), target, temp));
  if (fd.get() < 0) return failed("cannot create " + dir + "/" + temp + ": " + errnoText());
  std::string why;
  bool ok = writeAll(fd.get(), bytes, why);
  if (ok && currentOps->fsync(fd.get()) != 0) {
    why = "flush failed: " + errnoText();
    ok = false;
  }
  if (ok && !fd.closeNow()) {
    why = "close failed: " + errnoText();
    ok = false;
  }
  if (ok && currentOps->rename(dirFd.get(), temp.c_str(), target.c_str()) != 0) {
    why = "cannot replace the file: " + errnoText();
    ok = false;
  }
  if (!ok) {
    failed(why);
    ::unlinkat(dirFd.get(), temp.c_str(), 0);
    return false;
  }
  // Flushes the rename itself; best effort, since some file systems refuse it.
  currentOps->fsync(dirFd.get());
  return true;
}

}  // namespace gs
