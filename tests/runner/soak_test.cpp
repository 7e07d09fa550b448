// soak_test.cpp: a short soak of the shipped game under the sanitizers, and
// the soak's own checks, each shown to catch the fault it is there for; a save
// it cannot write fails the run, and it never plays in a data directory that
// holds a player's files.
#include "runner/soak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "platform/behaviour.h"
#include "platform/file_io.h"
#include "platform/game_object.h"
#include "platform/reflection.h"
#include "platform/scene_catalog.h"
#include "platform/world.h"
#include "runner/command_line.h"
#include "state/colony_fields.h"
#include "state/colony_state.h"
#include "state/state_classes.h"
#include "support/refused_create.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

// Breaks the game in one chosen way each time its button is pressed.
class Breaker : public Behaviour {
 public:
  // The names given here are what the scene's button asks for in its click entry, so a test case
  // picks its fault by passing one of them to breakerRun.
  static void describe(ClassBuilder<Breaker>& c) {
    c.op("Nothing", &Breaker::Nothing)
        .op("Poison", &Breaker::Poison)
        .op("Shrink", &Breaker::Shrink)
        .op("Drift", &Breaker::Drift)
        .op("Leak", &Breaker::Leak)
        .op("Pile", &Breaker::Pile)
        .op("Throw", &Breaker::Throw)
        .op("CorruptSave", &Breaker::CorruptSave);
  }
  void Nothing() {}
  void Poison() { colony().ship.counter = std::nanf(""); }
  // One slot fewer than the four that the soak asks for, the smallest shortage that its check must
  // notice.
  void Shrink() { colony().ship.resourcesQuant.resize(3); }
  void Drift() { self().localPosition.x = INFINITY; }
  // Three more objects for every press in the second half of the run, none in the first.
  void Leak() {
    // The runs last 120 game seconds, so 60 is their middle. Objects that appear only after it
    // make the second half larger than the first, which is the growth the soak looks for.
    for (int i = 0; i < 3 && world().time() > 60.0; ++i) world().createObject("leaked");
  }
  // Delayed calls that pile up faster than they run, to a little past the limit.
  void Pile() {
    // The delay of 1000 seconds is longer than the whole run, so none of these calls comes due.
    // Stopping at 5100 takes the count past the soak's limit of 5000 without letting it grow for
    // the rest of the run.
    for (int i = 0; i < 100 && world().pendingInvokes() < 5100; ++i) invoke("Nothing", 1000.0f);
  }
  void Throw() { throw std::runtime_error("broken on purpose"); }
  void CorruptSave() { std::ofstream(world().dataDirectory() + "/playerInfo.dat") << "not a save"; }
};

// Built once on first use and kept until the program ends, because the soak options hold only a
// pointer to it. The state registrations stand beside Breaker because the scene also needs
// GameManager and the faults name SpaceShipManager fields.
const ClassRegistry& breakerClasses() {
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    registerStateClasses(r);
    registerColonyFields(r);
    r.add<Breaker>("Breaker");
    return r;
  }();
  return registry;
}

class SoakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time, in one process or
    // several, out of each other's directories.
    root_ = fs::temp_directory_path() / ("gs_soak_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "scenes");
    fs::create_directories(root_ / "data");
  }
  void TearDown() override {
    fs::remove_all(root_);
    // The colony is shared by the whole process, and a case may have left nan or a shortened list
    // in it.
    resetColonyToNewGame();
  }

  // A scene with the save manager and one button that calls `operation` on the breaker.
  SoakOptions breakerRun(const std::string& operation) {
    // The data directory is emptied for each run, since a test may ask for several and a save from
    // the one before must not be there at the start.
    fs::remove_all(root_ / "data");
    fs::create_directories(root_ / "data");
    std::ofstream(root_ / "scenes" / "Break.json") << R"({"objects": [
      {"name": "Saver", "behaviours": [{"class": "GameManager"}]},
      {"name": "Breaker", "behaviours": [{"class": "Breaker"}]},
      {"name": "Button", "button": {"target": "Breaker", "click": ")" + operation + R"("}}
    ]})";
    SoakOptions o;
    // At 60 frames a second this is the 7200 frames that the checks expect, and with a save every
    // 5 seconds there is room for 24 saves, above the 20 they ask for.
    o.gameSeconds = 120.0;
    o.seed = 5;
    o.classes = &breakerClasses();
    o.scenesDirectory = (root_ / "scenes").string();
    o.dataDirectory = (root_ / "data").string();
    o.saveEverySeconds = 5.0;
    return o;
  }

  fs::path root_;
};

// Every fault the soak reports, one a line, for failure messages.
std::string faultText(const SoakReport& r) {
  std::ostringstream out;
  printSoakReport(r, out);
  return out.str();
}

TEST_F(SoakTest, EachCheckCatchesItsFault) {
  struct Case {
    const char* operation;
    const char* fault;  // empty: the run is clean
  };
  const Case cases[] = {
      {"Nothing", ""},
      {"Poison", "SpaceShipManager.counter is nan"},
      {"Shrink", "SpaceShipManager.resourcesQuant has 3 slots, fewer than 4"},
      {"Drift", "object 'Breaker' has a non-finite position"},
      {"Leak", "objects in Break grew"},
      {"Pile", "more than 5000 delayed calls pending in Break"},
      {"Throw", "exception: broken on purpose"},
      {"CorruptSave", "the save file does not read back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    std::ostringstream log;
    const SoakReport r = runSoak(breakerRun(c.operation), log);
    // The frame count is the same for the faulty cases, so a fault, even a thrown exception, is
    // recorded and the run still goes on to its end.
    EXPECT_EQ(r.frames, 7200u);
    EXPECT_GT(r.presses, 200u);
    EXPECT_GT(r.saves, 20u);
    if (*c.fault == '\0') {
      EXPECT_TRUE(r.ok()) << faultText(r);
      continue;
    }
    // This has to be an ASSERT, since front() on an empty list of faults would be undefined. It
    // also ends the test, so the cases after a missed fault are not tried.
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.faults.front().find(c.fault), std::string::npos) << faultText(r);
    EXPECT_NE(r.faults.front().find("Break"), std::string::npos) << faultText(r);
  }
}

TEST_F(SoakTest, ASaveThatCannotBeWrittenFailsTheRun) {
  // Stands in for a full disk: creating a file fails with ENOSPC, whose system text is looked for
  // in the fault below.
  RefusedCreate full(ENOSPC);
  std::ostringstream log;
  ::testing::internal::CaptureStderr();
  std::optional<SoakReport> r;
  {
    // The replacement lasts only for this block, so the report is declared outside it and checked
    // once the normal file operations are back. The scene that breakerRun writes goes through a
    // standard stream and is not refused.
    ScopedFileOps failing(full);
    r = runSoak(breakerRun("Nothing"), log);
  }
  ::testing::internal::GetCapturedStderr();
  ASSERT_FALSE(r->ok());
  EXPECT_NE(r->faults.front().find("a save could not be written"), std::string::npos) << faultText(*r);
  EXPECT_NE(r->faults.front().find("No space left on device"), std::string::npos) << faultText(*r);
}

// The soak program on a data directory given with --data-dir.
struct SoakDirectory {
  const char* name;
  std::vector<const char*> files;  // what the directory holds before
  int status;
  const char* refusal;  // part of the one line; empty when it plays
};

TEST_F(SoakTest, ItPlaysOnlyInAnEmptyOrMissingDataDirectory) {
  // This scene does without Breaker, because ProgramOptions is given no class registry here. Its
  // button calls Save directly, so presses write a save as well.
  std::ofstream(root_ / "scenes" / "Break.json") << R"({"objects": [
    {"name": "Saver", "behaviours": [{"class": "GameManager"}]},
    {"name": "Button", "button": {"target": "Saver", "click": "Save"}}]})";
  const SoakDirectory cases[] = {
      {"missing", {}, 0, ""},
      {"empty", {}, 0, ""},
      {"a player's save", {"playerInfo.dat"}, 2, "holds playerInfo.dat"},
      {"a player's settings", {"settings.json"}, 2, "holds settings.json"},
      {"something else", {"notes.txt"}, 2, "is not empty"},
  };
  for (const SoakDirectory& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = root_ / "given";
    fs::remove_all(dir);
    // The name of the case decides this: only "missing" leaves the directory for the program to
    // create.
    if (std::string(c.name) != "missing") fs::create_directories(dir);
    for (const char* file : c.files) std::ofstream(dir / file) << "the player's";
    ProgramOptions o;
    // 0.002 hours is 7.2 game seconds, enough for the run to leave a save behind.
    o.soakHours = 0.002;
    o.seed = 3;
    o.scenesDirectory = (root_ / "scenes").string();
    o.dataDirectory = dir.string();
    std::ostringstream out, err;
    EXPECT_EQ(runSoakProgram(o, out, err), c.status) << out.str() << err.str();
    const std::string said = err.str();
    if (*c.refusal == '\0') {
      EXPECT_EQ(said, "");
      EXPECT_TRUE(fs::exists(dir / "playerInfo.dat")) << "the soak saved in the directory it was given";
      continue;
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(c.refusal), std::string::npos) << said;
    // A refusal must leave the files as they were, so the text written before the run is read
    // back.
    for (const char* file : c.files) {
      std::ifstream in(dir / file);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's") << file;
    }
    EXPECT_EQ(out.str(), "") << "nothing was played";
  }
}

TEST_F(SoakTest, ARunThatMustReachEveryOutcomeSaysWhatItMissed) {
  SoakOptions o = breakerRun("Nothing");
  // The scene offers a single button that does nothing, so no outcome can be reached and the list
  // of misses is complete. It is looked for in the last fault.
  o.requireEveryOutcome = true;
  std::ostringstream log;
  const SoakReport r = runSoak(o, log);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.faults.back().find("the run never reached a landing in a riot, a hostile killed, a calmed riot, "
                                 "an astronaut's death, a lost colony"),
            std::string::npos)
      << faultText(r);
}

TEST(SoakOutcomesTest, MissingNamesEverySystemWithoutAJourneyAndEveryEventNeverSeen) {
  SoakOutcomes o;
  o.journeys = {{"Rigel", 2}, {"Alnitak", 1}};
  o.riotLandings = o.kills = o.deaths = 1;
  // The misses come in a fixed order, first the systems in the order they are passed in and then
  // the events. Rigel and Alnitak have journeys, and riot landings, kills and deaths are at 1,
  // which leaves two systems and two events.
  EXPECT_EQ(missingOutcomes(o, {"Rigel", "Mintaka", "Alnilam", "Alnitak"}),
            (std::vector<std::string>{"a journey to Mintaka", "a journey to Alnilam", "a calmed riot", "a lost colony"}));
  o.journeys["Mintaka"] = o.journeys["Alnilam"] = 1;
  o.calmedRiots = o.colonyLosses = 3;
  EXPECT_TRUE(missingOutcomes(o, {"Rigel", "Mintaka", "Alnilam", "Alnitak"}).empty());
}

TEST_F(SoakTest, TheSameSeedPlaysTheSameRun) {
  std::ostringstream log;
  const SoakReport a = runSoak(breakerRun("Nothing"), log);
  // breakerRun gives the same seed again and a fresh data directory, so both runs start alike.
  const SoakReport b = runSoak(breakerRun("Nothing"), log);
  EXPECT_EQ(a.presses, b.presses);
  EXPECT_EQ(a.frames, b.frames);
}

TEST(SoakOptionsTest, SoakTakesPositiveHoursAndRunsHeadless) {
  std::string error;
  const auto o = parseProgramOptions({"--soak", "0.5", "--seed", "9"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->soakHours, 0.5);
  EXPECT_EQ(o->seed, 9u);
  // Nothing on the command line asks for headless play, so --soak must switch it on by itself.
  // Among the bad values, inf can be read as a number but is no length for a run.
  EXPECT_TRUE(o->headless);
  for (const char* bad : {"0", "-1", "x", "inf"}) {
    EXPECT_FALSE(parseProgramOptions({"--soak", bad}, error)) << bad;
    EXPECT_NE(error.find("--soak needs a positive number of hours"), std::string::npos) << error;
  }
}

TEST_F(SoakTest, ShortSoakOfTheShippedGameFindsNothing) {
  SoakOptions o;
  // With legs of 60 seconds this makes three legs, of which one, the second, is stocked.
  o.gameSeconds = 180.0;
  o.legSeconds = 60.0;  // the second minute is a stocked new game
  o.seed = 11;
  o.dataDirectory = (root_ / "data").string();
  std::ostringstream log;
  const SoakReport r = runSoak(o, log);
  EXPECT_TRUE(r.ok()) << faultText(r) << log.str();
  EXPECT_GT(r.presses, 300u);
  EXPECT_EQ(r.stockedLegs, 1u);
  // The stocked minute leans toward a journey, and makes it.
  EXPECT_GE(r.outcomes.journeys.size(), 1u) << faultText(r);
}

}  // namespace
}  // namespace gs::test
