// scratch_directory.cpp: a private temporary directory, removed at the end.
#include "runner/scratch_directory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace gs {

ScratchDirectory::ScratchDirectory(const std::string& prefix) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  // mkdtemp needs the name to end in six X's and rewrites them in place, so pattern becomes the
  // real directory name only on success.
  std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data())) path_ = pattern;
  else error_ = "cannot make a directory " + pattern + ": " + std::strerror(errno);
}

ScratchDirectory::~ScratchDirectory() {
  if (path_.empty()) return;
  std::error_code ec;
  // The error_code overload reports a failed removal in ec, which is ignored, instead of throwing
  // from the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace gs
