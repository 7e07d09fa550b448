// write_bytes.h: bytes written as a whole file, for tests that hand the game a
// save file of their making (a whole one, or one cut short).
#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace gs::test {

// Writes `bytes` to `path`, replacing what was there.
inline void writeBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace gs::test
