// read_file.h: a whole text file as a string, for tests that read what the game wrote.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace gs::test {

// The file's text, or an empty string when it cannot be read.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace gs::test
