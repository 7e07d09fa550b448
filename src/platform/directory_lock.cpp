// directory_lock.cpp: the save lock on a directory and a game's claim on it.
#include "platform/directory_lock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace gs {

namespace {

// The claim's file in the data directory; it stays empty and is never written.
constexpr const char* kClaimFile = "game.lock";

// Tries `operation` once, retrying interruptions; the errno of a failure stays set.
bool tryFlock(int fd, int operation) {
  int rc;
  do rc = ::flock(fd, operation);
  while (rc != 0 && errno == EINTR);
  return rc == 0;
}

}  // namespace

// ---- SaveLock ----

SaveLock::SaveLock(int dirFd) : fd_(dirFd) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kSaveLockPatienceMs);
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (tryFlock(fd_, LOCK_EX | LOCK_NB)) {
      held_ = true;
      return;
    }
    // Anything but "held by another" means this file system has no locks to offer.
    if (errno != EWOULDBLOCK) return;
    if (Clock::now() >= deadline) {
      busy_ = true;
      return;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

SaveLock::~SaveLock() {
  if (held_) ::flock(fd_, LOCK_UN);
}

// ---- DataDirectoryClaim ----

DataDirectoryClaim::DataDirectoryClaim(const std::string& directory) {
  // Never through a link and never blocking on a pipe: whatever stands at the
  // name is only locked, never written.
  fd_ = ::open((directory + "/" + kClaimFile).c_str(),
               O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  // Every running game keeps a shared hold; an exclusive one is granted only to a game that is alone.
  if (!tryFlock(fd_, LOCK_EX | LOCK_NB)) anotherGame_ = errno == EWOULDBLOCK;
  tryFlock(fd_, LOCK_SH | LOCK_NB);
}

DataDirectoryClaim::~DataDirectoryClaim() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace gs
