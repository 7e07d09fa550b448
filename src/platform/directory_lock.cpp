// directory_lock.cpp: the save lock on a directory, taken in turn, and a game's claim on it.
#include "platform/directory_lock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gs {

namespace {

using Clock = std::chrono::steady_clock;

// The claim's file in the data directory; it stays empty and is never written.
constexpr const char* kClaimFile = "game.lock";

// Tries `operation` once, retrying interruptions; the errno of a failure stays set.
bool tryFlock(int fd, int operation) {
  int rc;
  do rc = ::flock(fd, operation);
  while (rc != 0 && errno == EINTR);
  return rc == 0;
}

#ifndef __EMSCRIPTEN__

// ---- Waiting with a limit ----

// The signal that cuts a blocked lock call short when its time is up; its handler does
// nothing and is set without SA_RESTART, so the call returns EINTR.
int wakeSignal() {
  static const int signal = [] {
    const int s = SIGRTMIN + 5;
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    struct sigaction before {};
    if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_DFL) ::sigaction(s, &action, nullptr);
    return s;
  }();
  return signal;
}

// A timer that interrupts this thread's blocking calls from `deadline` on: once then,
// and every few milliseconds after, in case the first came just before the call began.
class Deadline {
 public:
  explicit Deadline(Clock::time_point deadline) : deadline_(deadline) {}
  ~Deadline() {
    if (armed_) ::timer_delete(timer_);
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

  bool passed() const { return Clock::now() >= deadline_; }

  // Makes sure the timer runs; false when this system gives none (the wait is then unlimited).
  bool arm() {
    if (armed_) return true;
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = wakeSignal();
    event._sigev_un._tid = ::gettid();  // glibc names no macro for it
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) return false;
    armed_ = true;
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline_ - Clock::now());
    const std::int64_t ns = std::max<std::int64_t>(left.count(), 1);
    itimerspec when{};
    when.it_value = {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
    when.it_interval = {0, 5'000'000};
    ::timer_settime(timer_, 0, &when, nullptr);
    return true;
  }

 private:
  Clock::time_point deadline_;
  timer_t timer_{};
  bool armed_ = false;
};

// Runs `attempt(block)`: first without blocking, then blocking until it succeeds or the
// deadline passes. False with errno set: ETIMEDOUT when the time ran out, else the call's own.
template <class Attempt>
bool takeBefore(Deadline& deadline, Attempt attempt) {
  if (attempt(false)) return true;
  if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EACCES && errno != EINTR) return false;
  deadline.arm();
  for (;;) {
    if (attempt(true)) return true;
    if (errno != EINTR) return false;
    if (deadline.passed()) {
      errno = ETIMEDOUT;
      return false;
    }
  }
}

// ---- The queue ----

// Byte 0 of the queue file guards the ticket count in bytes 0 to 7; the ticket
// bytes follow, one a ticket, counted round far beyond any number of saves.
constexpr off_t kFirstPlace = 8;
constexpr std::uint64_t kPlaces = std::uint64_t{1} << 40;

off_t placeOf(std::uint64_t ticket) { return kFirstPlace + static_cast<off_t>(ticket % kPlaces); }

// An exclusive lock on one byte of the queue file, held by this open file (not the process).
bool lockByte(int fd, off_t at, bool block) {
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = at;
  range.l_len = 1;
  return ::fcntl(fd, block ? F_OFD_SETLKW : F_OFD_SETLK, &range) == 0;
}

void unlockByte(int fd, off_t at) {
  struct flock range {};
  range.l_type = F_UNLCK;
  range.l_whence = SEEK_SET;
  range.l_start = at;
  range.l_len = 1;
  ::fcntl(fd, F_OFD_SETLK, &range);
}

// The queue file of the directory, opened for its locks; -1 where there is none to use
// (a read-only directory, something else at its name): the writers then just take turns.
int openQueue(int dirFd) {
  const int fd = ::openat(dirFd, kSaveQueueFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Takes the next ticket and holds its byte; `before` is the ticket before it (-1: none to wait
// for). False when the queue cannot be used (no locks on this file system) or the wait ran out.
bool joinQueue(int fd, Deadline& deadline, std::int64_t& before) {
  if (!takeBefore(deadline, [&](bool block) { return lockByte(fd, 0, block); })) return false;
  unsigned char count[8] = {};
  std::uint64_t ticket = 0;
  if (::pread(fd, count, sizeof count, 0) == static_cast<ssize_t>(sizeof count))
    for (int i = 7; i >= 0; --i) ticket = ticket << 8 | count[i];
  const std::uint64_t next = ticket + 1;
  for (int i = 0; i < 8; ++i) count[i] = static_cast<unsigned char>(next >> (8 * i));
  const bool counted = ::pwrite(fd, count, sizeof count, 0) == static_cast<ssize_t>(sizeof count);
  // A byte of this ticket held by anyone else would be a count gone back; the directory's own lock still holds.
  lockByte(fd, placeOf(ticket), false);
  unlockByte(fd, 0);
  before = counted && ticket > 0 ? static_cast<std::int64_t>(ticket - 1) : -1;
  return true;
}

#endif

}  // namespace

// ---- SaveLock ----

SaveLock::SaveLock(int dirFd) : dirFd_(dirFd) {
#ifdef __EMSCRIPTEN__
  // One program per page and no other writer: there is nothing to wait for.
  held_ = tryFlock(dirFd_, LOCK_EX | LOCK_NB);
#else
  Deadline deadline(Clock::now() + std::chrono::milliseconds(kSaveLockPatienceMs));
  queueFd_ = openQueue(dirFd_);
  std::int64_t before = -1;
  if (queueFd_ >= 0 && !joinQueue(queueFd_, deadline, before)) {
    if (errno == ETIMEDOUT) {
      busy_ = true;
      return;
    }
    ::close(queueFd_);  // a file system without these locks: the directory's lock alone
    queueFd_ = -1;
  }
  // The writer before this one lets go of its byte when it has finished (or died).
  if (before >= 0) {
    const off_t place = placeOf(static_cast<std::uint64_t>(before));
    if (takeBefore(deadline, [&](bool block) { return lockByte(queueFd_, place, block); })) {
      unlockByte(queueFd_, place);
    } else if (errno == ETIMEDOUT) {
      busy_ = true;
      return;
    }
  }
  // First in the queue, only a writer that does not queue (or one whose waiting turn ended
  // early) can still be in the directory.
  if (takeBefore(deadline, [&](bool block) { return ::flock(dirFd_, block ? LOCK_EX : LOCK_EX | LOCK_NB) == 0; })) {
    held_ = true;
    return;
  }
  // Anything but running out of time means this file system has no locks to offer.
  busy_ = errno == ETIMEDOUT;
#endif
}

SaveLock::~SaveLock() {
  if (held_) ::flock(dirFd_, LOCK_UN);
  if (queueFd_ >= 0) ::close(queueFd_);  // lets the next writer in the queue go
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
