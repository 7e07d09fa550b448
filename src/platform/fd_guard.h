// fd_guard.h: a file descriptor closed when it goes out of scope, for the
// platform's own file code, and the words of the current errno.
#pragma once

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace gs {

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

// The text of the current errno.
inline std::string errnoText() { return std::strerror(errno); }

}  // namespace gs
