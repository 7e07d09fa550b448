// runner_test.cpp: the headless runner's commands, exit statuses and the
// program's refusal to start on a broken scene file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "runner/runner.h"
#include "support/run_program.h"
#include "support/world_fixture.h"

namespace gs::test {
namespace {

// Adds a way to play scripts on the world that WorldTest sets up. Each call builds a new Runner,
// but the world and both streams belong to the fixture, so a second play in the same test goes on
// from the frames already run and appends to the earlier output.
class RunnerTest : public WorldTest {
 protected:
  // Plays `script` and returns the exit status; output and errors are kept.
  int play(const std::string& script) {
    Runner runner(*world, kDt, out);
    std::istringstream in(script);
    return runner.run(in, "test.gs", err);
  }
  std::ostringstream out, err;
};

TEST_F(RunnerTest, GetPrintsPathAndJsonValue) {
  // The text after # is a comment and does not reach the frames command. A field that refers to an
  // object, such as target, prints as a JSON summary of that object.
  EXPECT_EQ(play("frames 2  # two frames\nget Probe.frames\nget Probe.slots\nget Probe.target\n"), 0) << err.str();
  EXPECT_EQ(out.str(),
            "Probe.frames=2\nProbe.slots=[0,0,0]\n"
            "Probe.target={\"name\":\"Child\",\"active\":true,\"activeInHierarchy\":true,\"tag\":\"Untagged\","
            "\"position\":[-19,0,0],\"text\":null,\"plays\":null}\n");
}

// 10.1 has no exact binary form, and its nearest 32-bit value differs from its nearest 64-bit one.
// The expect therefore passes only if both sides are compared as 32-bit floats, and get must print
// the short form 10.1 and not the digits of the widened value. The dump holds Probe.shared alone,
// although speed and slots were set too.
TEST_F(RunnerTest, SetAndExpectRoundTripFloatsAsThirtyTwoBitValues) {
  EXPECT_EQ(play("set Probe.speed 10.1\nexpect Probe.speed 10.1\nget Probe.speed\n"
                 "set Probe.slots[2] 5\nexpect Probe.slots [0,0,5]\nset Probe.shared 4\ndump\n"),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "Probe.speed=10.1\n{\"Probe.shared\":4}\n");
}

// An operation can be named alone, with its argument after it, or with its class in front as in
// Probe.Ping.
TEST_F(RunnerTest, PressCallsTheOperationWithItsArgument) {
  EXPECT_EQ(play("press Choose 9\nexpect Probe.count 9\npress Probe.Ping\n"), 0) << err.str();
  EXPECT_EQ(logCount("ping:Root"), 1);
}

TEST_F(RunnerTest, FailedExpectStopsWithStatusOneNamingTheLine) {
  // Status 1 means an expectation that did not hold, while 2 is kept for lines the runner cannot
  // carry out. The last command is there to show that the run stops: had it been played, the probe
  // would have counted 101 frames and not 1.
  EXPECT_EQ(play("frames 1\nexpect Probe.frames 5\nframes 100\n"), 1);
  EXPECT_EQ(err.str(), "test.gs:2: expect Probe.frames: expected 5, got 1\n");
  EXPECT_EQ(probe("Root").frames, 1);
}

// A faulty piece of script and a part of the error it must cause. The piece may span several
// lines, as the repeat cases do.
struct FaultyLine {
  const char* line;
  const char* message;
};

// Keeps the generated test names stable (the default prints addresses).
void PrintTo(const FaultyLine& c, std::ostream* os) { *os << '"' << c.message << '"'; }

// Joins the fixture with a parameter, so each faulty line is a test of its own with a fresh world
// and empty streams.
class RunnerFaultTest : public RunnerTest, public ::testing::WithParamInterface<FaultyLine> {};

TEST_P(RunnerFaultTest, StopsWithStatusTwoNamingTheLine) {
  EXPECT_EQ(play(std::string("frames 1\n") + GetParam().line + "\n"), 2);
  EXPECT_EQ(err.str().rfind("test.gs:2: ", 0), 0u) << err.str();
  EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
}

// Several values sit at the edge of a type: 2147483648 is one more than the largest 32-bit int,
// and 18446744073709551615 is the largest unsigned 64-bit number. 1e400 is too large even for a
// double, so it gets the same message as nan, while 1e300 is a valid number and is refused for the
// frames it asks for.
INSTANTIATE_TEST_SUITE_P(Faults, RunnerFaultTest,
                         ::testing::Values(FaultyLine{"jump 3", "unknown command 'jump'"},
                                           FaultyLine{"get Nobody.x", "unknown class 'Nobody'"},
                                           FaultyLine{"get Probe.nothing", "has no field 'nothing'"},
                                           FaultyLine{"get Probe.slots[3]", "index out of range"},
                                           FaultyLine{"set Probe.count \"many\"", "expected int"},
                                           FaultyLine{"set Probe.slots [1]", "needs at least 3 entries"},
                                           FaultyLine{"set Probe.target \"Root\"", "cannot be set"},
                                           FaultyLine{"set Probe.count many", "is not JSON"},
                                           FaultyLine{"press Fly", "offers the operation 'Fly'"},
                                           FaultyLine{"press Choose", "takes one INT"},
                                           FaultyLine{"frames -2", "whole number"},
                                           FaultyLine{"scene Elsewhere", "no scene called 'Elsewhere'"},
                                           FaultyLine{"save", "no save manager"},
                                           FaultyLine{"repeat 2\nframes 1", "'repeat' without its 'end'"},
                                           FaultyLine{"end", "'end' without a 'repeat'"},
                                           FaultyLine{"repeat x\nend", "whole number"},
                                           FaultyLine{"repeat 2 until Probe.frames\nend", "usage: repeat N"},
                                           FaultyLine{"expect Probe.frames >= many", "is not JSON"},
                                           // Values that do not fit their 32-bit fields.
                                           FaultyLine{"set Probe.speed 1e39", "within the range of a 32-bit float"},
                                           FaultyLine{"set Probe.slots[0] 2147483648", "expected array of int"},
                                           FaultyLine{"set Probe.count 18446744073709551615", "expected int"},
                                           // Frame counts that a run would wait days for, or that are no number.
                                           FaultyLine{"run 1e300", "'run 1e300' asks for more than 10000000 frames"},
                                           FaultyLine{"run 1e17", "asks for more than 10000000 frames"},
                                           FaultyLine{"frames 100000000000", "asks for more than 10000000 frames"},
                                           FaultyLine{"run 1e400", "at least 0"},
                                           FaultyLine{"run nan", "at least 0"},
                                           FaultyLine{"run -0.5", "at least 0"}));

TEST_F(RunnerTest, RepeatPlaysItsBlockAndStopsOnceItsConditionHolds) {
  // The nested block plays 3 times 2 + 2 frames, which makes 12. The next repeat checks its
  // condition between passes of 3 frames, going 15, 18, 21, and stops at 21 because 20 is passed
  // inside a block. The last repeat finds its condition already true and plays nothing, so the
  // condition is tested before the first pass too.
  EXPECT_EQ(play("repeat 3\n"
                 "  frames 2\n"
                 "  repeat 2  # nested\n"
                 "    frames 1\n"
                 "  end\n"
                 "end\n"
                 "expect Probe.frames 12\n"
                 "repeat 100 until Probe.frames >= 20\n"
                 "  frames 3\n"
                 "end\n"
                 "expect Probe.frames 21\n"
                 "expect Probe.frames >= 21\n"
                 "expect Probe.frames <= 21\n"
                 "repeat 5 until Probe.frames 21\n"
                 "  frames 1\n"
                 "end\n"
                 "expect Probe.frames 21\n"),
            0)
      << err.str();
}

TEST_F(RunnerTest, AFailureInARepeatNamesItsOwnLine) {
  EXPECT_EQ(play("frames 1\nrepeat 2\n  frames 1\n  expect Probe.frames <= 2\nend\n"), 1);
  EXPECT_EQ(err.str(), "test.gs:4: expect Probe.frames: expected <= 2, got 3\n");
}

TEST_F(RunnerTest, ValuesNestedTooDeepStopTheRunNamingTheLine) {
  // Ten thousand brackets are far beyond the limit of 64 levels. The whole error is compared
  // below, so the huge value must not be echoed in it.
  const std::string deep = std::string(10000, '[') + "0" + std::string(10000, ']');
  for (const char* command : {"set Probe.slots ", "expect Probe.slots "}) {
    SCOPED_TRACE(command);
    // The error stream is shared by both plays of this test, and the exact comparison would
    // otherwise also see the first one's message.
    err.str("");
    EXPECT_EQ(play("frames 1\n" + std::string(command) + deep + "\n"), 2);
    EXPECT_EQ(err.str(), "test.gs:2: VALUE is nested deeper than 64 levels\n");
  }
}

TEST_F(RunnerTest, AFrameCountAtTheLimitStillRuns) {
  // Zero is a valid count for both commands and adds no frames. At four frames to a game second,
  // 2.5 seconds give the 10 frames expected.
  EXPECT_EQ(play("run 0\nframes 0\nrun 2.5\n"), 0) << err.str();
  EXPECT_EQ(probe("Root").frames, 10);
}

TEST_F(RunnerTest, RunAdvancesWholeFramesOfGameTime) {
  // One second of game time comes to 4 frames here, so the fixture's step is a quarter of a
  // second. The scene and object queries print in script order.
  EXPECT_EQ(play("run 1\nscene?\nobject Caption\n"), 0) << err.str();
  EXPECT_EQ(probe("Root").frames, 4);
  EXPECT_EQ(out.str(),
            "scene=Main\nCaption={\"name\":\"Caption\",\"active\":true,\"activeInHierarchy\":true,\"tag\":\"Untagged\","
            "\"position\":[0,20,0],\"text\":\"hello\",\"plays\":0}\n");
}

TEST(ProgramTest, BrokenSceneFileStopsTheProgramWithOneLine) {
  const ProgramRun run = runProgram("--headless --data-dir " + ::testing::TempDir() + " --scenes " +
                                    std::string(GS_TEST_DATA_DIR) + "/broken_scenes");
  EXPECT_NE(run.status, 0);
  // Counting newlines holds the program to a single line of error, and the next check makes sure
  // that it names the file and the object at fault.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("Broken.json: object 'Ship'"), std::string::npos) << run.err;
}

// On Linux a directory can often be opened for reading and fails only when it is read, so it is
// tried beside a path that does not exist. Both must end with status 2 and the same message.
TEST(ProgramTest, AScriptThatIsADirectoryOrMissingIsRefusedWithOneLine) {
  for (const std::string& script : {std::string(GS_TEST_DATA_DIR), ::testing::TempDir() + "/no-such-script"}) {
    SCOPED_TRACE(script);
    const ProgramRun run = runProgram("--headless --data-dir " + ::testing::TempDir() + " --script " + script);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "generation-ship: cannot read the script " + script + "\n");
  }
}

TEST(ProgramTest, WithoutADataDirectoryAReplayNeverTouchesThePlayersSave) {
  // A player's colony where the window keeps it, and a script that saves, as a bug report's would.
  const std::string dir = ::testing::TempDir() + "/replay";
  // The directory has a fixed name, so what an earlier run left must go first, or the checks for
  // empty directories and a single file could fail for old files.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/home/.local/share/generation-ship");
  std::filesystem::create_directories(dir + "/tmp");
  std::filesystem::create_directories(dir + "/cwd");
  const std::string save = dir + "/home/.local/share/generation-ship/playerInfo.dat";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the program is started.
  std::ofstream(save) << "the player's colony";
  std::ofstream(dir + "/save.script") << "scene GenerationShip\nset SpaceShipManager.resourcesQuant[1] 3\nsave\n";
  // No data directory is given, which is the point of the test. The second argument is a shell
  // prefix that sends each place the program might write to under dir: with XDG_DATA_HOME unset,
  // the user's data falls back to .local/share under HOME, while the temporary and current
  // directories are dir's own.
  const ProgramRun run = runProgram("--headless --seed 5 --script " + dir + "/save.script",
                                    "cd " + dir + "/cwd && env -u XDG_DATA_HOME HOME=" + dir + "/home TMPDIR=" + dir + "/tmp");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "") << "the save went somewhere";
  std::ifstream in(save);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's colony");
  // One entry means that the player's save is still alone there, with no backup or temporary file
  // beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir + "/home/.local/share/generation-ship"), {}), 1);
  // It played in a directory of its own, gone at the end.
  EXPECT_TRUE(std::filesystem::is_empty(dir + "/tmp"));
  // A save written to a relative path would have landed in the current directory.
  EXPECT_TRUE(std::filesystem::is_empty(dir + "/cwd"));
}

}  // namespace
}  // namespace gs::test
