// settings_test.cpp: the settings text, the settings file beside the save, and
// the session that reads them once and stores every change.
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/file_io.h"
#include "platform/session.h"
#include "platform/world.h"
#include "support/fresh_dir.h"
#include "support/read_file.h"
#include "support/world_fixture.h"
#include "support/probe.h"
#include "support/refused_create.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

// Checks settings as text, as the session keeps them, and then the news a Session gives about
// saves. The text functions come first because the session tests compare stored files against
// settingsText(). The SessionSettings tests imitate a restart by calling start() again on the same
// directory, so whatever the second world knows beyond the defaults has to come from the file. The
// last tests replace the file with a store in memory and drive a bare Session by hand.
TEST(SettingsText, ReadsBackWhatItWrites) {
  // Differs from the defaults in each of the five fields, so one that the writer or the reader
  // forgets shows up as a mismatch. The 0 here and the 100 in the defaults are the two ends of the
  // volume range.
  const Settings changed{false, 30, 0, true, false};
  for (const Settings& s : {Settings{}, changed}) {
    std::string problem;
    const std::optional<Settings> back = parseSettings(settingsText(s), problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, s);
  }
  // Pins the exact text, key order and closing newline included, so a change in the stored form is
  // noticed even if it still reads back.
  EXPECT_EQ(settingsText(Settings{}), "{\"sound\":true,\"effectsVolume\":100,\"musicVolume\":100,\"guideSeen\":false,"
            "\"goalLine\":true}\n");
}

TEST(SettingsText, MissingKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  std::string problem;
  const std::optional<Settings> s = parseSettings(R"({"musicVolume": 40, "later": [1, 2]})", problem);
  ASSERT_TRUE(s) << problem;
  EXPECT_EQ(*s, (Settings{true, 100, 40, false, true}));
}

// Values are refused, not repaired: 101 and -10 are not clamped, 50.5 is not rounded, "50" is not
// converted, and null does not count as a missing key.
TEST(SettingsText, RefusesWhatIsNotASettingsText) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"", "not a JSON object"},
      {"{\"sound\": tru", "not a JSON object"},
      {"[true, 100]", "not a JSON object"},
      {"{\"sound\": 1}", "'sound' is not true or false"},
      {"{\"effectsVolume\": 101}", "'effectsVolume' is not a whole number from 0 to 100"},
      {"{\"effectsVolume\": -10}", "'effectsVolume' is not a whole number from 0 to 100"},
      {"{\"musicVolume\": 50.5}", "'musicVolume' is not a whole number from 0 to 100"},
      {"{\"musicVolume\": \"50\"}", "'musicVolume' is not a whole number from 0 to 100"},
      {"{\"guideSeen\": null}", "'guideSeen' is not true or false"},
      {"{\"goalLine\": \"no\"}", "'goalLine' is not true or false"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a message left by the one before can't satisfy the check.
    std::string problem;
    EXPECT_FALSE(parseSettings(c.text, problem)) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
  }
}

class SessionSettings : public ::testing::Test {
 protected:
  void SetUp() override { dir = freshTestDirectory(); }
  std::string file() const { return dir + "/settings.json"; }
  // A world as the game makes one, with the settings file beside the save; returns its stderr.
  std::string start() { return startWorldOn(dir, world); }
  std::string dir;
  std::unique_ptr<World> world;
};

TEST_F(SessionSettings, AFirstStartHasTheDefaultsAndSaysNothing) {
  EXPECT_EQ(start(), "");
  EXPECT_EQ(world->session().settings(), Settings{});
  EXPECT_FALSE(fs::exists(file()));  // nothing is written until something changes
}

TEST_F(SessionSettings, AChangeIsStoredAndTheNextStartReadsIt) {
  start();
  // changeSettings takes the full set, so the test starts from the current values to leave the
  // other fields as they are.
  Settings s = world->session().settings();
  s.soundOn = false;
  s.effectsVolume = 60;
  world->session().changeSettings(s);
  // Read with no step() in between, so the store has to happen within changeSettings itself.
  EXPECT_EQ(readFile(file()), settingsText(s));
  EXPECT_EQ(start(), "");
  EXPECT_EQ(world->session().settings(), s);
}

TEST_F(SessionSettings, ADamagedFileGivesTheDefaultsAndOneLine) {
  // The escape \x02 ends before the g, which is not a hex digit; a letter from a to f in its place
  // would be read as part of the number.
  for (const char* text : {"{\"sound\": \"yes\"}", "\x01\x02garbage", "{\"effectsVolume\": 1000}"}) {
    SCOPED_TRACE(text);
    // Opening the stream truncates the file, so each round replaces the damage of the one before.
    std::ofstream(file()) << text;
    const std::string err = start();
    EXPECT_EQ(world->session().settings(), Settings{});
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(file()), std::string::npos) << err;
    EXPECT_NE(err.find("using the defaults"), std::string::npos) << err;
  }
}

// Covers a failure to read, as opposed to text that reads but does not parse. A directory in the
// way fails for root too, where taking away read permission would not.
TEST_F(SessionSettings, AnUnreadableFileGivesTheDefaultsAndOneLine) {
  fs::create_directory(file());  // a directory where the file should be
  const std::string err = start();
  EXPECT_EQ(world->session().settings(), Settings{});
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
}

TEST_F(SessionSettings, AStoreThatFailsIsSaidOnceAndTheSettingsStillApply) {
  start();
  Settings s = world->session().settings();
  // Declared outside the inner block so that it outlives noCreate, which is built on it.
  RefusedCreate refused(EROFS);
  ::testing::internal::CaptureStderr();
  {
    ScopedFileOps noCreate(refused);
    // Three different volumes, because a change to equal settings writes nothing and so could not
    // fail. Three failed stores must still give a single line, and the last value, 70, stays in
    // force in memory.
    for (int volume : {90, 80, 70}) {
      s.musicVolume = volume;
      world->session().changeSettings(s);
    }
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(world->session().settings().musicVolume, 70);
}

// A store in memory, standing in for the browser's local storage.
class MemoryStore : public SettingsStore {
 public:
  // read() hands this back as it is, so nullopt stands for nothing stored yet.
  std::optional<std::string> text;
  // Lets a test tell a skipped store from one that wrote the same text again.
  int writes = 0;
  std::optional<std::string> read(std::string&) override { return text; }
  bool write(const std::string& t, std::string&) override {
    text = t;
    ++writes;
    return true;
  }
  std::string where() const override { return "in memory"; }
};

TEST(SessionStore, AnotherStoreTakesThePlaceOfTheFile) {
  const std::string dir = freshTestDirectory();
  MemoryStore store;
  store.text = R"({"sound": false})";
  WorldDesc desc;
  desc.classes = &testClasses();
  desc.dataDirectory = dir;
  // Passed as a plain pointer, so store is declared before world and outlives it.
  desc.settingsStore = &store;
  World world(desc);
  EXPECT_FALSE(world.session().settings().soundOn);
  Settings s = world.session().settings();
  world.session().changeSettings(s);  // no change, nothing written
  EXPECT_EQ(store.writes, 0);
  s.guideSeen = true;
  world.session().changeSettings(s);
  EXPECT_EQ(store.writes, 1);
  // The data directory was given as usual, so the missing file shows that the store replaced it
  // rather than being written alongside.
  EXPECT_FALSE(fs::exists(dir + "/settings.json"));
}

// A keeper that holds written saves until the test settles them, as the browser's storage does.
class HeldKeeper : public SaveKeeper {
 public:
  // Counts the requests only; the result comes when the test calls saveSettled().
  int kept = 0;
  void keep() override { ++kept; }
};

// Without a keeper, a successful write is news at once. With one, saveWritten() calls keep() and
// the news waits for saveSettled(), whose outcome is the one told: here ReadOnly, though the write
// itself went well. A failed write skips the keeper. takeSaveNews() clears the news as it hands it
// over.
TEST(SessionSaves, AWrittenSaveWaitsForItsKeeperAndAFailureIsToldAtOnce) {
  Session session(nullptr);
  session.saveWritten({});
  ASSERT_TRUE(session.takeSaveNews());
  EXPECT_FALSE(session.takeSaveNews());  // told once

  HeldKeeper keeper;
  session.setSaveKeeper(&keeper);
  session.saveWritten({});
  EXPECT_EQ(keeper.kept, 1);
  EXPECT_FALSE(session.takeSaveNews());
  session.saveSettled({SaveProblem::ReadOnly, "ReadOnlyError"});
  const std::optional<SaveOutcome> news = session.takeSaveNews();
  ASSERT_TRUE(news);
  EXPECT_EQ(news->problem, SaveProblem::ReadOnly);

  session.saveWritten({SaveProblem::Full, "No space left on device"});
  EXPECT_EQ(keeper.kept, 1);  // nothing written, nothing to keep
  ASSERT_TRUE(session.takeSaveNews());
}

// A used-up quota (EDQUOT) counts as full just like a full disk, and EACCES and EPERM both mean
// denied. EISDIR has no problem of its own and falls to Other. So does 0, which means the result
// can't be used to tell success from failure.
TEST(SessionSaves, SystemErrorsInThePlayersWords) {
  EXPECT_EQ(saveProblemOf(ENOSPC), SaveProblem::Full);
  EXPECT_EQ(saveProblemOf(EDQUOT), SaveProblem::Full);
  EXPECT_EQ(saveProblemOf(EROFS), SaveProblem::ReadOnly);
  EXPECT_EQ(saveProblemOf(EACCES), SaveProblem::Denied);
  EXPECT_EQ(saveProblemOf(EPERM), SaveProblem::Denied);
  EXPECT_EQ(saveProblemOf(EISDIR), SaveProblem::Other);
  EXPECT_EQ(saveProblemOf(0), SaveProblem::Other);
}

}  // namespace
}  // namespace gs::test
