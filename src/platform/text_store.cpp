// text_store.cpp: small texts kept in files.
#include "platform/text_store.h"

#include <cstdint>
#include <span>
#include <vector>

#include "platform/app_paths.h"
#include "platform/file_io.h"

namespace gs {

// A text goes to and from disk as its plain bytes through the helpers of file_io.h, with no
// conversion here. TextFile reads up to one size limit, in read() and setAside() alike, and both
// of its writes go through the atomic replacement with the data directory option set.
bool writeTextFile(const std::string& path, const std::string& text, std::string& reason, const WriteDesc& desc) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  return writeFileAtomically(path, std::span<const std::uint8_t>(data, text.size()), reason, nullptr, desc);
}

bool TextStore::setAside(std::string&) { return false; }

TextFile::TextFile(const std::string& directory, const std::string& name, std::size_t maxBytes)
    : path_(directory + "/" + name), maxBytes_(maxBytes) {}

std::optional<std::string> TextFile::read(std::string& problem) {
  // Returns before `problem` is touched, which is how a caller tells a missing file from an
  // unreadable one.
  if (!fileExists(path_)) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  if (!readWholeFile(path_, maxBytes_, bytes, problem)) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

bool TextFile::write(const std::string& text, std::string& reason) {
  return writeTextFile(path_, text, reason, {.dataDirectory = true});
}

bool TextFile::setAside(std::string& where) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  const std::string aside = path_ + ".damaged";
  // Copies rather than renames, so the original stays in place until the next write. `where` is
  // set only once both steps have succeeded.
  if (!readWholeFile(path_, maxBytes_, bytes, reason) ||
      !writeFileAtomically(aside, bytes, reason, nullptr, {.dataDirectory = true}))
    return false;
  where = aside;
  return true;
}

}  // namespace gs
