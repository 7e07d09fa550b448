// fresh_dir.h: an empty scratch directory of the running test's own, so that
// a save file written by one test is never read by another running beside it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace gs::test {

inline std::string freshTestDirectory() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace gs::test
