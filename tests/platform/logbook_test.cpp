// logbook_test.cpp: the logbook's text, its file beside the save, and the
// session that reads it once and stores it with every save.
#include "platform/logbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/session.h"
#include "platform/world.h"
#include "support/fresh_dir.h"
#include "support/probe.h"
#include "support/read_file.h"
#include "support/world_fixture.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

Logbook aVoyage() {
  Logbook book;
  // The fractions are halves and quarters, which binary floating point holds exactly.
  book.voyage = {812.5, {"Rigel", "Alnilam"}, 3, 41.0, 12.0, 1, 40.5, 6.5, 1, false};
  book.lostColony = VoyageRecord{60.25, {"Rigel"}, 0, 4.0, 0.0, 0, 0.0, 75.0, 0, false};
  return book;
}

TEST(LogbookText, ReadsBackWhatItWrites) {
  // The empty book covers the text of a game in which nothing has happened yet.
  for (const Logbook& book : {Logbook{}, aVoyage()}) {
    std::string problem;
    const std::optional<Logbook> back = parseLogbook(logbookText(book), problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, book);
  }
}

TEST(LogbookText, MissingKeysAreEmptyAndUnknownOnesAreIgnored) {
  std::string problem;
  // "later" and "log" are unknown keys at two levels, inside a voyage and beside it. Of the known
  // ones just "landings" is given, so the rest must equal a default Logbook.
  const std::optional<Logbook> book = parseLogbook(R"({"voyage": {"landings": 2, "later": 1}, "log": []})", problem);
  ASSERT_TRUE(book) << problem;
  Logbook expected;
  expected.voyage.landings = 2;
  EXPECT_EQ(*book, expected);
}

TEST(LogbookText, RefusesWhatIsNotALogbook) {
  // Counts and amounts have separate rules: 2.5 is refused for deaths as not whole, while seconds
  // and materials may have fractions but not be negative. Values are not converted either, so 0
  // does not pass for false.
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({"voyage": 3})", "a voyage is not a JSON object"},
      {R"({"voyage": {"landings": -1}})", "'landings' is not a whole number from 0 up"},
      {R"({"voyage": {"deaths": 2.5}})", "'deaths' is not a whole number from 0 up"},
      {R"({"voyage": {"seconds": "long"}})", "'seconds' is not a number from 0 up"},
      {R"({"voyage": {"materials": -4}})", "'materials' is not a number from 0 up"},
      {R"({"voyage": {"stars": "Rigel"}})", "'stars' is not a list of star names"},
      {R"({"voyage": {"stars": [1]}})", "'stars' is not a list of star names"},
      {R"({"voyage": {"ended": 0}})", "'ended' is not true or false"},
      {R"({"lostColony": []})", "a voyage is not a JSON object"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(parseLogbook(c.text, problem)) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
  }
}

class SessionLogbook : public ::testing::Test {
 protected:
  void SetUp() override { dir = freshTestDirectory(); }
  std::string file() const { return dir + "/logbook.json"; }
  // A world as the game makes one, with the logbook beside the save; returns its stderr.
  std::string start() { return startWorldOn(dir, world); }
  Session& session() { return world->session(); }
  std::string dir;
  std::unique_ptr<World> world;
};

TEST_F(SessionLogbook, AFirstStartIsEmptyAndSaysNothing) {
  EXPECT_EQ(start(), "");
  EXPECT_EQ(session().logbook(), Logbook{});
  EXPECT_FALSE(session().logbookStartedAfresh());
  // Starting does not create the file; the first store does.
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(SessionLogbook, EverySaveStoresItAndTheNextStartReadsIt) {
  start();
  session().logbook() = aVoyage();
  session().saveWritten({});
  EXPECT_EQ(readFile(file()), logbookText(aVoyage()));
  // This change is made in memory after the save, so the value read after the next start shows
  // that keepLogbook wrote it.
  session().logbook().voyage.deaths = 2;
  session().keepLogbook();
  EXPECT_EQ(start(), "");
  EXPECT_EQ(session().logbook().voyage.deaths, 2);
  EXPECT_EQ(session().logbook().voyage.stars, (std::vector<std::string>{"Rigel", "Alnilam"}));
}

TEST_F(SessionLogbook, AnUnchangedLogbookIsNotWrittenAgain) {
  std::ofstream(file()) << logbookText(aVoyage());
  start();
  const auto written = fs::last_write_time(file());
  // The time is set back an hour because a rewrite within the clock's resolution could leave it
  // looking unchanged. A write now would move it by an hour.
  fs::last_write_time(file(), written - std::chrono::hours(1));
  session().keepLogbook();
  EXPECT_EQ(fs::last_write_time(file()), written - std::chrono::hours(1));
}

TEST_F(SessionLogbook, ADamagedLogbookStartsEmptyWithOneLineAndIsKeptAside) {
  // The first text is sound JSON with a wrong type in it, the second is not JSON at all. Both must
  // end the same way.
  for (const char* text : {"{\"voyage\": {\"landings\": \"many\"}}", "\x01\x02garbage"}) {
    SCOPED_TRACE(text);
    // Removes the copy set aside in the round before, so the checks below see this round's.
    fs::remove(file() + ".damaged");
    std::ofstream(file()) << text;
    const std::string err = start();
    EXPECT_EQ(session().logbook(), Logbook{});
    EXPECT_TRUE(session().logbookStartedAfresh());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(file()), std::string::npos) << err;
    EXPECT_EQ(session().logbookSetAside(), file() + ".damaged");
    EXPECT_EQ(readFile(file() + ".damaged"), text);
    // The new logbook is stored where the old one stood; the damaged one stays as it was.
    session().logbook().voyage.landings = 1;
    session().keepLogbook();
    std::string problem;
    // The parse gives an optional, and an empty one equals no logbook, so text that cannot be
    // parsed fails here too and prints its problem.
    EXPECT_EQ(parseLogbook(readFile(file()), problem), session().logbook()) << problem;
    EXPECT_EQ(readFile(file() + ".damaged"), text);
  }
}

TEST_F(SessionLogbook, AnUnreadableLogbookIsLeftAsItIsAndNotWrittenOver) {
  fs::create_directory(file());  // a directory where the file should be, which cannot be read or set aside
  const std::string err = start();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(session().logbookStartedAfresh());
  // Without a change there would be nothing to store, and the check would pass even if keepLogbook
  // were willing to write over the entry.
  session().logbook().voyage.landings = 1;
  session().keepLogbook();
  EXPECT_TRUE(fs::is_directory(file()));
}

}  // namespace
}  // namespace gs::test
