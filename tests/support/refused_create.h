// refused_create.h: a file system that refuses to create any file, with the
// errno a full (ENOSPC), read-only (EROFS) or forbidden (EACCES) one gives.
//   RefusedCreate refused(EROFS);
//   ScopedFileOps failing(refused);   // every save and settings write fails while it lives
#pragma once

#include <cerrno>

#include "platform/file_io.h"

namespace gs::test {

class RefusedCreate : public FileOps {
 public:
  explicit RefusedCreate(int error = EACCES) : error_(error) {}
  int openat(int, const char*, int, mode_t) override {
    errno = error_;
    return -1;
  }

 private:
  int error_;
};

}  // namespace gs::test
