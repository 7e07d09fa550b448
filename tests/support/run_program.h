// run_program.h: runs the built program with arguments and keeps what it
// printed, in files of the running test's own (ctest runs tests side by side).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "support/read_file.h"

namespace gs::test {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out, err;
};

// `environment` is put before the program, as in "env NAME=VALUE".
inline ProgramRun runProgram(const std::string& arguments, const std::string& environment = "") {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  const std::string stem = ::testing::TempDir() + "/" + name;
  const std::string command = environment + " " + std::string(GS_EXECUTABLE) + " " + arguments + " </dev/null >" + stem + ".out 2>" +
                              stem + ".err";
  ProgramRun run;
  const int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readFile(stem + ".out");
  run.err = readFile(stem + ".err");
  return run;
}

}  // namespace gs::test
