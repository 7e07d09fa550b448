// runner.h: the headless runner: plays a script of commands, one a line.
//
//   scene NAME | frames N | run SECONDS | press [CLASS.]OPERATION [INT]
//   set PATH VALUE | get PATH | expect PATH VALUE | object NAME | dump | scene?
//   save | load | import FILE
//   repeat N [until PATH VALUE]  ...lines...  end
// A VALUE to expect or repeat until may also read ">= NUMBER" or "<= NUMBER".
// PATH is CLASS.FIELD or CLASS.FIELD[INDEX]; VALUE is JSON. A failed expect
// stops the run with status 1; any other fault with status 2, naming the line.
// One command steps at most 10,000,000 frames; set refuses a value that does
// not fit its field or that the save file could not hold.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "runner/help_line.h"

namespace gs {

class World;
struct FieldInfo;

// The --help lines of the built-in commands, in the order shown.
std::span<const HelpLine> runnerCommandHelp();

struct RunnerError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Runner {
 public:
  using Command = std::function<void(const std::vector<std::string>& args, const std::string& rest)>;

  Runner(World& world, float dt, std::ostream& out);

  // Plays every line of `script`; returns the exit status (0, 1 on a failed expect, 2 on a fault).
  int run(std::istream& script, const std::string& scriptName, std::ostream& err);
  // Runs one command line; throws RunnerError on a fault.
  void execute(const std::string& line);
  // Adds a command (the front end adds tap, hold, release, key, screenshot).
  void addCommand(const std::string& name, Command command);
  // The names of every command it knows, in order.
  std::vector<std::string> commandNames() const;
  // Called after every frame the runner steps (the screen commands follow held buttons, as a window does).
  void afterEachFrame(std::function<void()> call) { afterFrame_ = std::move(call); }

  nlohmann::ordered_json get(const std::string& path) const;
  void set(const std::string& path, const nlohmann::json& value);

 private:
  struct Target {
    const FieldInfo* field = nullptr;
    void* address = nullptr;
    bool indexed = false;
    std::size_t index = 0;
  };
  Target resolve(const std::string& path) const;
  struct ScriptLine {
    long number;
    std::string text;
  };
  // Plays the repeat block whose first line is lines[head]; returns the index after its end.
  std::size_t runRepeat(const std::vector<ScriptLine>& lines, std::size_t head);
  void press(const std::string& operation, const std::vector<std::string>& args);
  void runFrames(long frames);
  void addBuiltInCommands();

  World& world_;
  float dt_;
  std::ostream& out_;
  std::map<std::string, Command> commands_;
  long lineNumber_ = 0;  // the script line being played, for messages
  std::function<void()> afterFrame_;

  struct ExpectFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
};

}  // namespace gs
