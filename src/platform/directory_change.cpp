// directory_change.cpp: files staged in flushed temporary files, then renamed into place.
#include "platform/directory_change.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include "platform/directory_lock.h"
#include "platform/fd_guard.h"

namespace gs {
namespace {

// Writes every byte, retrying short writes and interruptions.
bool writeAll(int fd, std::span<const std::uint8_t> bytes, std::string& reason) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = fileOps().write(fd, bytes.data() + done, bytes.size() - done);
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

// Every name in the open directory.
std::vector<std::string> namesIn(int dirFd) {
  std::vector<std::string> names;
  const int listFd = ::dup(dirFd);
  if (listFd < 0) return names;
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return names;
  }
  while (const dirent* e = ::readdir(dir)) names.emplace_back(e->d_name);
  ::closedir(dir);
  return names;
}

// Creates a new temporary file for `target` in the directory, for the user
// alone; another name is tried while something already stands at one.
int createTemporary(int dirFd, const std::string& target, std::string& name) {
  constexpr int kAttempts = 32;
  for (int i = 0; i < kAttempts; ++i) {
    name = temporaryName(target);
    // O_EXCL makes a new regular file and never follows a link, as O_NOFOLLOW says once more.
    const int fd = fileOps().openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                    S_IRUSR | S_IWUSR);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// "YYYYMMDD-HHMMSS" of `when` in local time.
std::string stampOf(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A set-aside name's place in time: its stamp and its number (1 without one); false for other names.
bool setAsideOrder(std::string_view entry, std::string_view prefix, std::tuple<std::string, int>& order) {
  constexpr std::size_t kStamp = 15;  // YYYYMMDD-HHMMSS
  if (entry.substr(0, prefix.size()) != prefix || entry.size() < prefix.size() + kStamp) return false;
  const std::string_view stamp = entry.substr(prefix.size(), kStamp);
  for (std::size_t i = 0; i < kStamp; ++i)
    if (i == 8 ? stamp[i] != '-' : stamp[i] < '0' || stamp[i] > '9') return false;
  std::string_view rest = entry.substr(prefix.size() + kStamp);
  int number = 1;
  if (!rest.empty()) {
    if (rest[0] != '-' || rest.size() < 2 || rest.size() > 4 ||
        rest.substr(1).find_first_not_of("0123456789") != std::string_view::npos)
      return false;
    number = std::stoi(std::string(rest.substr(1)));
  }
  order = {std::string(stamp), number};
  return true;
}

}  // namespace

DirectoryChange::DirectoryChange(const std::string& directory, const WriteDesc& desc)
    : directory_(directory), desc_(desc) {
  // Every step works inside the one directory opened here, whatever its path names meanwhile.
  dirFd_ = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd_ < 0) {
    fail("cannot create a file in " + directory_ + ": " + errnoText());
    return;
  }
  if (!desc_.dataDirectory) return;
  lock_ = std::make_unique<SaveLock>(dirFd_);
  if (lock_->busy()) {
    errno = EBUSY;
    fail("another program kept " + directory_ + " locked for " + std::to_string(kSaveLockPatienceMs / 1000) + " s");
  }
}

DirectoryChange::~DirectoryChange() {
  for (const Staged& s : staged_) ::unlinkat(dirFd_, s.temporary.c_str(), 0);
  lock_.reset();
  if (dirFd_ >= 0) ::close(dirFd_);
}

bool DirectoryChange::fail(std::string why) {
  if (!ok()) return false;
  error_ = errno;
  reason_ = std::move(why);
  return false;
}

// Removes the temporary files of `name` that a killed writer left in the data
// directory; unlinking removes the name only, so a link there never touches its target.
void DirectoryChange::clearLeftovers(const std::string& name) {
  if (!desc_.dataDirectory || !lock_ || !lock_->held()) return;
  if (std::find(cleared_.begin(), cleared_.end(), name) != cleared_.end()) return;
  cleared_.push_back(name);
  for (const std::string& entry : namesIn(dirFd_))
    if (isTemporaryName(entry, name)) ::unlinkat(dirFd_, entry.c_str(), 0);  // a directory there stays
}

bool DirectoryChange::stage(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (!ok()) return false;
  clearLeftovers(name);
  std::string temporary;
  FdGuard fd(createTemporary(dirFd_, name, temporary));
  if (fd.get() < 0) return fail("cannot create " + pathOf(temporary) + ": " + errnoText());
  staged_.push_back({name, temporary});
  std::string why;
  if (!writeAll(fd.get(), bytes, why)) return fail(why);
  if (fileOps().fsync(fd.get()) != 0) return fail("flush failed: " + errnoText());
  if (!fd.closeNow()) return fail("close failed: " + errnoText());
  return true;
}

bool DirectoryChange::commit() {
  if (!ok()) return false;
  while (!staged_.empty()) {
    const Staged& s = staged_.front();
    const int rc = desc_.keepExisting ? fileOps().renameNoReplace(dirFd_, s.temporary.c_str(), s.name.c_str())
                                      : fileOps().rename(dirFd_, s.temporary.c_str(), s.name.c_str());
    if (rc != 0) {
      if (errno == EEXIST) return fail("a file is already at " + pathOf(s.name));
      return fail("cannot replace the file: " + errnoText());
    }
    staged_.erase(staged_.begin());
  }
  // Flushes the renames themselves; best effort, since some file systems refuse it.
  fileOps().fsync(dirFd_);
  return true;
}

bool DirectoryChange::exchange(const std::string& a, const std::string& b, std::size_t maxBytes) {
  if (!ok()) return false;
  if (fileOps().exchange(dirFd_, a.c_str(), b.c_str()) == 0) {
    fileOps().fsync(dirFd_);
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    return fail("cannot swap " + a + " and " + b + ": " + errnoText());
  const std::string middle = b + ".exchanging";
  struct stat st {};
  if (::fstatat(dirFd_, middle.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return fail("an earlier swap left " + pathOf(middle) + "; it may hold a save, so it is not replaced");
  }
  std::vector<std::uint8_t> first, second;
  std::string why;
  if (!readWholeFile(pathOf(a), maxBytes, first, why)) return fail("cannot read " + pathOf(a) + ": " + why);
  if (!readWholeFile(pathOf(b), maxBytes, second, why)) return fail("cannot read " + pathOf(b) + ": " + why);
  if (!stage(middle, first) || !commit() || !stage(a, second) || !commit()) return false;
  if (fileOps().rename(dirFd_, middle.c_str(), b.c_str()) != 0) return fail("cannot replace the file: " + errnoText());
  fileOps().fsync(dirFd_);
  return true;
}

std::string DirectoryChange::setAside(const std::string& name, std::string_view tag, std::time_t when,
                                      std::size_t keep) {
  if (!ok()) return "";
  const std::string prefix = name + "." + std::string(tag) + "-";
  const std::string base = prefix + stampOf(when);
  constexpr int kNumbersTried = 100;
  std::string aside;
  for (int n = 1; n <= kNumbersTried && aside.empty(); ++n) {
    std::string candidate = base;
    if (n > 1) candidate.append("-").append(std::to_string(n));
    if (fileOps().renameNoReplace(dirFd_, name.c_str(), candidate.c_str()) == 0) {
      aside = candidate;
    } else if (errno != EEXIST) {
      fail("cannot rename " + pathOf(name) + ": " + errnoText());
      return "";
    }
  }
  if (aside.empty()) {
    errno = EEXIST;
    fail("every name for " + pathOf(base) + " is taken");
    return "";
  }
  fileOps().fsync(dirFd_);
  // The oldest of the others go, so that the newest `keep` stay, this one among them.
  std::vector<std::pair<std::tuple<std::string, int>, std::string>> others;
  for (const std::string& entry : namesIn(dirFd_))
    if (std::tuple<std::string, int> order; entry != aside && setAsideOrder(entry, prefix, order))
      others.emplace_back(order, entry);
  std::sort(others.begin(), others.end());
  const std::size_t over = std::min(others.size(), others.size() + 1 - std::min(keep, others.size() + 1));
  for (std::size_t i = 0; i < over; ++i) ::unlinkat(dirFd_, others[i].second.c_str(), 0);
  return aside;
}

}  // namespace gs
