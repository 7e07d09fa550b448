// program_help_test.cpp: --help lists every option and runner command the
// program knows, the README lists the same, and the program answers --help,
// --version and wrong options as a command-line program should.
#include "frontend/program_help.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "frontend/desktop.h"
#include "frontend/screen_commands.h"
#include "runner/command_line.h"
#include "runner/runner.h"
#include "support/run_program.h"
#include "support/world_fixture.h"

namespace gs::test {
namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;  // usage, what it does

// The "  USAGE  TEXT" lines of a help text that follow the heading starting with `heading`.
Lines helpLines(const std::string& help, const std::string& heading) {
  // Stays empty when the heading is not found, so callers that compare lists check the size first.
  Lines lines;
  std::istringstream in(help);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    // Matching the start of the line is enough, so a heading may go on after the given words.
    if (line.rfind(heading, 0) == 0) {
      inside = true;
    } else if (inside && line.rfind("  ", 0) == 0) {
      // The search starts after the two-space indent, and the next double space ends the usage,
      // which may itself hold single spaces. In "  --opt N  Text" the gap is at 9, giving "--opt
      // N" and, from 11, "Text". An entry needs such a gap, or the second substr throws.
      const std::size_t gap = line.find("  ", 2);
      const std::size_t text = line.find_first_not_of(' ', gap);
      lines.emplace_back(line.substr(2, gap - 2), line.substr(text));
    } else if (inside) {
      // The first line without the indent ends the section, so entries under later headings are
      // not mixed in.
      break;
    }
  }
  return lines;
}

// A Markdown cell as plain text: code marks dropped, escaped bars restored.
std::string plainCell(std::string cell) {
  std::string out;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '`') continue;
    // Skips just the backslash; the bar after it is copied on the next pass, so "a\|b" becomes
    // "a|b".
    if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == '|') continue;
    out += cell[i];
  }
  const std::size_t first = out.find_first_not_of(' '), last = out.find_last_not_of(' ');
  // A cell of nothing but spaces has no first character to cut from and gives an empty string.
  return first == std::string::npos ? "" : out.substr(first, last - first + 1);
}

// The rows of the first two-column table under the README heading `heading`.
Lines readmeTable(const std::string& heading) {
  // If the file cannot be opened the loop never runs and the result is empty, which then fails the
  // comparison with the help's entries.
  std::ifstream in(std::string(GS_TEST_SOURCE_DIR) + "/../README.md");
  Lines rows;
  bool inside = false, header = true;
  for (std::string line; std::getline(in, line);) {
    // A line starting with # either opens the wanted section, when it equals the heading in full,
    // or closes it, whatever its level.
    if (line.rfind("#", 0) == 0) {
      if (inside) break;
      inside = line == heading;
      continue;
    }
    // Prose between the heading and the table is passed over; once rows have been read, the first
    // line that is not a row ends the table.
    if (!inside || line.rfind("|", 0) != 0) {
      if (inside && !rows.empty()) break;
      continue;
    }
    if (header) {  // the title row and the |---| row
      // Stays true through the title row and turns false on the dashed row, which is itself
      // skipped by the continue.
      header = line.find("---") == std::string::npos;
      continue;
    }
    // Starts behind the opening bar and steps over escaped bars, so split lands on the bar between
    // the two cells. The second cell then runs up to the last bar of the line.
    std::size_t split = 1;
    while ((split = line.find('|', split)) != std::string::npos && line[split - 1] == '\\') ++split;
    rows.emplace_back(plainCell(line.substr(1, split - 1)),
                      plainCell(line.substr(split + 1, line.rfind('|') - split - 1)));
  }
  return rows;
}

// Captures what printHelp writes, so the tests parse the same text that the program's --help
// output is compared with below.
std::string helpText() {
  std::ostringstream out;
  printHelp(out);
  return out.str();
}

std::string usageText() {
  std::ostringstream out;
  printUsage(out);
  return out.str();
}

TEST(ProgramHelp, TheReadmeListsTheOptionsAndCommandsOfHelp) {
  const Lines options = helpLines(helpText(), "Options:");
  // Guards the comparison: if the help's format changed and nothing was parsed, two empty lists
  // would otherwise count as equal.
  ASSERT_GE(options.size(), 10u);
  EXPECT_EQ(readmeTable("## Options"), options);
  const Lines commands = helpLines(helpText(), "Runner commands");
  ASSERT_GE(commands.size(), 10u);
  EXPECT_EQ(readmeTable("## The headless runner"), commands);
}

// A value of the kind each placeholder asks for.
std::string sampleValue(const std::string& placeholder) {
  const std::map<std::string, std::string> samples = {
      {"N", "3"}, {"SECONDS", "0.5"}, {"HOURS", "1"}, {"WxH", "640x360"}, {"RATIO", "1.5"}};
  const auto it = samples.find(placeholder);
  // Placeholders outside the table, such as names or paths, get "x", so a new kind with stricter
  // rules needs its own sample.
  return it == samples.end() ? "x" : it->second;
}

TEST(ProgramHelp, EveryOptionItListsIsAcceptedWithAValueOfItsKind) {
  for (const auto& [usage, text] : helpLines(usageText(), "Options:")) {
    if (usage == "--help" || usage == "--version") continue;  // answered before the options are read
    std::vector<std::string> args;
    std::istringstream words(usage);
    // The first word is the option itself and stays; later words are placeholders and get sample
    // values, so "--opt N" becomes "--opt" and "3".
    for (std::string w; words >> w;) args.push_back(args.empty() ? w : sampleValue(w));
    std::string error;
    DesktopOptions desktop;
    // The desktop's reader goes first and the general parser gets the arguments as it leaves them.
    // Both must succeed, and ASSERT stops at the first option that the desktop's reader refuses.
    ASSERT_TRUE(takeDesktopOptions(args, desktop, error)) << usage << ": " << error;
    EXPECT_TRUE(parseProgramOptions(args, error).has_value()) << usage << ": " << error;
  }
}

using ProgramHelpCommands = WorldTest;

TEST_F(ProgramHelpCommands, ItListsEveryCommandTheRunnerKnows) {
  Runner runner(*world, kDt, std::cout);
  // The screen commands are added separately, and without this step the help would list more
  // commands than the runner knows.
  addScreenCommands(runner, *world);
  std::vector<std::string> listed;
  for (const auto& [usage, text] : helpLines(helpText(), "Runner commands"))
    listed.push_back(usage.substr(0, usage.find(' ')));
  // The help has its own order, so its names are sorted before the comparison. Comparing whole
  // vectors catches missing, extra and repeated commands.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, runner.commandNames());
}

struct ProgramAnswer {
  const char* arguments;
  int status;
  const char* out;  // printed on standard output (its start)
  const char* err;  // printed on standard error (its start)
};

// GoogleTest finds this overload by its name and argument type, and shows the command line as the
// test's parameter instead of raw bytes.
void PrintTo(const ProgramAnswer& a, std::ostream* os) { *os << '"' << a.arguments << '"'; }

class ProgramAnswers : public ::testing::TestWithParam<ProgramAnswer> {};

TEST_P(ProgramAnswers, ExitStatusAndWhatItPrints) {
  const ProgramAnswer& a = GetParam();
  const ProgramRun run = runProgram(a.arguments);
  EXPECT_EQ(run.status, a.status) << run.err;
  // Searching backwards from position 0 can only match at the start. An empty expectation matches
  // any output, so the checks below demand silence on that stream.
  EXPECT_EQ(run.out.rfind(a.out, 0), 0u) << run.out;
  EXPECT_EQ(run.err.rfind(a.err, 0), 0u) << run.err;
  if (!*a.out) {
    EXPECT_EQ(run.out, "");
  }
  if (!*a.err) {
    EXPECT_EQ(run.err, "");
  }
}

// ProgramAnswer holds bare pointers, so the strings behind c_str() live at namespace scope and
// outlast the parameters made from them.
const std::string kVersionLine = "generation-ship " GS_PROJECT_VERSION;
const std::string kBadValue = "generation-ship: --dt needs a positive number of seconds, not 'zero'\n"
                              "(generation-ship --help lists every option)\n";

// Refused command lines exit with 2 and print on standard error only. The first case shows that
// --help is answered even after other options.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramAnswers,
    ::testing::Values(ProgramAnswer{"--headless --seed 3 --help", 0, "Usage: generation-ship", ""},
                      ProgramAnswer{"--version", 0, kVersionLine.c_str(), ""},
                      ProgramAnswer{"--bogus", 2, "", "generation-ship: unknown option '--bogus'\nUsage:"},
                      ProgramAnswer{"--headless extra", 2, "", "generation-ship: unknown option 'extra'\nUsage:"},
                      ProgramAnswer{"--headless --dt zero", 2, "", kBadValue.c_str()},
                      ProgramAnswer{"--headless --seed", 2, "", "generation-ship: --seed needs a value\n"},
                      ProgramAnswer{"--frames none", 2, "", "generation-ship: --frames needs a positive"},
                      ProgramAnswer{"--headless --assets /nonexistent", 2, "",
                                    "generation-ship: cannot find the game's files"}));

TEST(ProgramHelp, HelpIsTheWholeTextAndVersionOneLine) {
  EXPECT_EQ(runProgram("--help").out, helpText());
  const ProgramRun version = runProgram("--version");
  EXPECT_EQ(std::count(version.out.begin(), version.out.end(), '\n'), 1) << version.out;
  const ProgramRun unknown = runProgram("--bogus");
  // Compares the complete error output, where the cases above check just its beginning: the
  // message, then the full usage text.
  EXPECT_EQ(unknown.err, "generation-ship: unknown option '--bogus'\n" + usageText());
}

}  // namespace
}  // namespace gs::test
