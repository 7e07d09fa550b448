// runner.cpp: the headless runner's commands.
#include "runner/runner.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/field_json.h"
#include "platform/json_input.h"
#include "platform/world.h"
#include "runner/json_text.h"
#include "state/colony_state.h"
#include "state/game_manager.h"
#include "state/save_exchange.h"

namespace gs {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// ---- Parsing helpers ----

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The text after the first `skip` words of `line`, trimmed.
std::string restAfter(const std::string& line, std::size_t skip) {
  // Each round passes the blanks before a word and then the word itself, so restAfter("expect A.b
  // [1, 2]", 2) gives "[1, 2]" with its inner blanks kept. When nothing follows the skipped words
  // the result is empty, and a skip of 0 only trims.
  std::size_t pos = 0;
  for (std::size_t i = 0; i < skip; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return {};
  std::size_t end = line.find_last_not_of(" \t\r");
  return line.substr(pos, end - pos + 1);
}

// from_chars skips no blanks and stops at the first unfit character, so 3x fails the test on
// `end`, and a number too large for long fails the one on `ec`. Frame counts, repeat rounds and
// field indices are all read here.
long parseCount(const std::string& text, const char* what) {
  long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0)
    throw RunnerError(std::string(what) + " must be a whole number of at least 0, not '" + text + "'");
  return value;
}

// Most frames that one command steps: over 46 hours of game at 60 frames a
// second. A larger count is a typing slip that would keep the run busy for days.
constexpr double kMostFrames = 10'000'000;

// Refuses a frame count that no run should wait for.
void checkFrames(double frames, const std::string& asked) {
  if (frames > kMostFrames)
    throw RunnerError("'" + asked + "' asks for more than " + std::to_string(static_cast<long>(kMostFrames)) +
                      " frames in one command");
}

int parseInt(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    throw RunnerError("'" + text + "' is not an integer");
  return value;
}

// The VALUE of a set or an expect, with the nesting limit of every outside JSON.
template <class Json>
Json parseValue(const std::string& text) {
  if (text.empty()) throw RunnerError("a VALUE is missing");
  Json value;
  JsonFault fault;
  if (!parseJsonInput(text, value, fault)) {
    // Syntax errors are told from other faults, such as the nesting limit, by the opening words of
    // the message, so this test depends on the wording that parseJsonInput uses.
    if (fault.what.rfind("not valid JSON", 0) == 0)
      throw RunnerError("VALUE '" + text + "' is not JSON (write strings in double quotes)");
    throw RunnerError("VALUE is " + fault.what);
  }
  return value;
}

void requireArgs(const std::vector<std::string>& args, std::size_t count, const char* usage) {
  if (args.size() != count) throw RunnerError(std::string("usage: ") + usage);
}

// A line without its comment.
std::string codeOf(const std::string& line) {
  const std::size_t hash = line.find('#');
  return hash == std::string::npos ? line : line.substr(0, hash);
}

// The command word of a line, or empty.
std::string commandOf(const std::string& line) {
  const std::vector<std::string> words = splitWords(codeOf(line));
  return words.empty() ? std::string() : words.front();
}

// How a line changes the depth of repeat blocks: +1 for a repeat, -1 for an end.
int nestingStep(const std::string& line) {
  // Looks at the command word alone, so an `end` in a comment or as an argument leaves the depth
  // as it is. run and runRepeat both count with it and so agree on where a block ends.
  const std::string word = commandOf(line);
  return word == "repeat" ? 1 : word == "end" ? -1 : 0;
}

constexpr const char* kRepeatUsage = "usage: repeat N [until PATH VALUE] ... end";

// An `until` value holds when the field matches it or, written ">= NUMBER" or
// "<= NUMBER", when the field is at least or at most that number.
bool conditionHolds(const ordered_json& actual, const std::string& value) {
  // No JSON text starts with > or <, so the prefix cannot be mistaken for a value to match. With
  // ">= 5" the part after the sign is trimmed and read as 5, and a field of 7 holds while 4 does
  // not.
  const bool atLeast = value.rfind(">=", 0) == 0, atMost = value.rfind("<=", 0) == 0;
  if (!atLeast && !atMost) return jsonMatches(parseValue<ordered_json>(value), actual);
  const ordered_json bound = parseValue<ordered_json>(restAfter(value.substr(2), 0));
  if (!bound.is_number()) throw RunnerError("'" + value.substr(0, 2) + "' needs a number, not '" + value + "'");
  if (!actual.is_number()) return false;
  return atLeast ? actual.get<double>() >= bound.get<double>() : actual.get<double>() <= bound.get<double>();
}

// A condition as a failed expect names it: the JSON on one line, or the comparison as written.
std::string describeCondition(const std::string& value) {
  if (value.rfind(">=", 0) == 0 || value.rfind("<=", 0) == 0) return value;
  return jsonText(parseValue<ordered_json>(value));
}

constexpr HelpLine kCommandHelp[] = {
    {"scene NAME", "load a scene as at program start (one-time steps run, no frame yet)"},
    {"frames N", "run N frames (at most 10,000,000)"},
    {"run SECONDS", "run frames until that much game time has passed (at most 10,000,000 frames)"},
    {"press [CLASS.]OPERATION [INT]", "call a public operation as its button would"},
    {"set PATH VALUE",
     "set a field: SpaceShipManager.resourcesQuant[1], Player.health; VALUE is JSON, refused if the field or the "
     "save file cannot hold it"},
    {"get PATH", "print a field as JSON"},
    {"expect PATH VALUE",
     "stop with status 1 unless the field matches VALUE (or, written >= N or <= N, is at least or at most N)"},
    {"repeat N [until PATH VALUE] ... end",
     "play the lines up to end N times, or fewer once PATH matches VALUE before a round"},
    {"object NAME", "print a scene object: name, flags, tag, position, label text, sound plays"},
    {"dump", "print every class-wide field on one line"},
    {"scene?", "print the current scene"},
    {"save", "write the save file as the save manager's Save does"},
    {"load", "read the save file as the save manager's Load does"},
    {"import FILE",
     "bring in a save file as the save file card does: checked, the colony being played kept as "
     "playerInfo.dat.bak, the ship loaded from it; prints import=imported or why it was refused"},
};

}  // namespace

std::span<const HelpLine> runnerCommandHelp() { return kCommandHelp; }

// ---- Construction and the script loop ----

Runner::Runner(World& world, float dt, std::ostream& out) : world_(world), dt_(dt), out_(out) {
  addBuiltInCommands();
}

void Runner::addCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

std::vector<std::string> Runner::commandNames() const {
  std::vector<std::string> names;
  for (const auto& [name, command] : commands_) names.push_back(name);
  return names;
}

// Plays the script line by line. Returns 0 at the end of the script or once the game asks to quit,
// 1 for a failed expect and 2 for another exception; the first error stops the run. lineNumber_ is
// a member because runRepeat moves it to the line being played, so that a message names that line.
int Runner::run(std::istream& script, const std::string& scriptName, std::ostream& err) {
  std::string line;
  for (long number = 1; std::getline(script, line); ++number) {
    lineNumber_ = number;
    try {
      if (commandOf(line) == "repeat") {
        // A block is read whole, up to its end, before its first round.
        std::vector<ScriptLine> block{{number, line}};
        for (int depth = 1; depth > 0;) {
          if (!std::getline(script, line)) throw RunnerError("'repeat' without its 'end'");
          block.push_back({++number, line});
          depth += nestingStep(line);
        }
        runRepeat(block, 0);
      } else {
        execute(line);
      }
      out_.flush();  // a person typing at the prompt sees each answer at once
    } catch (const ExpectFailed& e) {
      err << scriptName << ":" << lineNumber_ << ": " << e.what() << "\n";
      return 1;
    } catch (const std::exception& e) {
      err << scriptName << ":" << lineNumber_ << ": " << e.what() << "\n";
      return 2;
    }
    if (world_.quitRequested()) break;
  }
  return 0;
}

// Plays the block that starts at `head` for its rounds; returns the index after its end.
std::size_t Runner::runRepeat(const std::vector<ScriptLine>& lines, std::size_t head) {
  // run has read a balanced block, so this search meets the matching end before the list runs out.
  // For repeat, repeat, press, end, end from index 0 the depth goes 1, 2, 2, 1, 0 and `end`
  // becomes 4; the nested call from index 1 finds 3.
  std::size_t end = head;
  for (int depth = 1; depth > 0;) depth += nestingStep(lines[++end].text);
  lineNumber_ = lines[head].number;
  const std::string code = codeOf(lines[head].text);
  const std::vector<std::string> words = splitWords(code);
  if (words.size() < 2 || (words.size() > 2 && (words[2] != "until" || words.size() < 5)))
    throw RunnerError(kRepeatUsage);
  const long rounds = parseCount(words[1], "N");
  const std::string until = words.size() > 2 ? words[3] : std::string();
  // Cut from the line and not joined from `words`, so a VALUE with blanks arrives unchanged.
  const std::string value = words.size() > 2 ? restAfter(code, 4) : std::string();
  for (long round = 0; round < rounds && !world_.quitRequested(); ++round) {
    lineNumber_ = lines[head].number;
    // Tested before each round, so a condition that already holds plays nothing. It is not tested
    // after the last round, and using up all rounds is no error: a script that depends on the
    // condition needs an expect after the end.
    if (!until.empty() && conditionHolds(get(until), value)) break;
    // The header has no increment because a nested block moves `i` past its own end, while a plain
    // line moves it by one.
    for (std::size_t i = head + 1; i < end && !world_.quitRequested();) {
      if (commandOf(lines[i].text) == "repeat") {
        i = runRepeat(lines, i);
        continue;
      }
      lineNumber_ = lines[i].number;
      execute(lines[i].text);
      ++i;
    }
  }
  return end + 1;
}

// Hands the command its arguments in two forms: split into words, and as `rest`, the same text
// with its inner blanks kept, for values and names that may contain them. A blank line or one with
// only a comment does nothing.
void Runner::execute(const std::string& line) {
  const std::string code = codeOf(line);
  std::vector<std::string> words = splitWords(code);
  if (words.empty()) return;
  if (words[0] == "end") throw RunnerError("'end' without a 'repeat'");
  auto it = commands_.find(words[0]);
  if (it == commands_.end()) throw RunnerError("unknown command '" + words[0] + "'");
  const std::string rest = restAfter(code, 1);
  words.erase(words.begin());
  it->second(words, rest);
}

// ---- Built-in commands ----

void Runner::addBuiltInCommands() {
  addCommand("scene", [this](const std::vector<std::string>& args, const std::string&) {
    requireArgs(args, 1, "scene NAME");
    world_.loadSceneNow(args[0]);
  });
  addCommand("frames", [this](const std::vector<std::string>& args, const std::string&) {
    requireArgs(args, 1, "frames N");
    const long frames = parseCount(args[0], "N");
    checkFrames(static_cast<double>(frames), "frames " + args[0]);
    runFrames(frames);
  });
  addCommand("run", [this](const std::vector<std::string>& args, const std::string&) {
    requireArgs(args, 1, "run SECONDS");
    char* end = nullptr;
    const double seconds = std::strtod(args[0].c_str(), &end);
    if (*end != '\0' || !(seconds >= 0) || !std::isfinite(seconds))
      throw RunnerError("SECONDS must be a number of at least 0, not '" + args[0] + "'");
    // The tolerance keeps "run 2" at 60 frames per second at exactly 120 frames.
    const double frames = std::ceil(seconds / dt_ - 1e-6);
    // A part of a frame counts as a whole one: run 0.05 with a step of 0.02 comes to 2.5 and plays
    // 3 frames, and run 0 plays none. The limit is tested on the double, because converting a
    // value that no long can hold is undefined.
    checkFrames(frames, "run " + args[0]);
    runFrames(static_cast<long>(frames));
  });
  addCommand("press", [this](const std::vector<std::string>& args, const std::string&) {
    if (args.empty() || args.size() > 2) throw RunnerError("usage: press [CLASS.]OPERATION [INT]");
    press(args[0], args);
  });
  addCommand("get", [this](const std::vector<std::string>& args, const std::string&) {
    requireArgs(args, 1, "get PATH");
    out_ << args[0] << "=" << jsonText(get(args[0])) << "\n";
  });
  addCommand("set", [this](const std::vector<std::string>& args, const std::string& rest) {
    // Only the minimum is checked, because a VALUE with blanks spreads over several words: A.b [1,
    // 2] makes three arguments, and the value is read from `rest` instead.
    if (args.size() < 2) throw RunnerError("usage: set PATH VALUE");
    set(args[0], parseValue<json>(restAfter(rest, 1)));
  });
  addCommand("expect", [this](const std::vector<std::string>& args, const std::string& rest) {
    if (args.size() < 2) throw RunnerError("usage: expect PATH VALUE");
    const std::string expected = restAfter(rest, 1);
    const ordered_json actual = get(args[0]);
    if (!conditionHolds(actual, expected))
      throw ExpectFailed("expect " + args[0] + ": expected " + describeCondition(expected) + ", got " + jsonText(actual));
  });
  // A block is played by run(), which reads it whole; a line alone cannot hold one.
  addCommand("repeat", [](const std::vector<std::string>&, const std::string&) {
    throw RunnerError("'repeat' needs its lines up to 'end' in the same script");
  });
  addCommand("object", [this](const std::vector<std::string>& args, const std::string& rest) {
    if (args.empty()) throw RunnerError("usage: object NAME");
    const GameObject* o = world_.findByName(rest);
    if (!o) throw RunnerError("no object called '" + rest + "' in the scene");
    out_ << rest << "=" << jsonText(objectToJson(world_, o->id())) << "\n";
  });
  addCommand("dump", [this](const std::vector<std::string>& args, const std::string&) {
    requireArgs(args, 0, "dump");
    ordered_json all = ordered_json::object();
    // Class-wide fields have an address of their own, so no behaviour of the class has to be in
    // the scene. Each key is written as the PATH that get takes.
    for (const ClassInfo* cls : world_.classes().classes())
      for (const FieldInfo& f : cls->staticFields)
        all[cls->name + "." + f.name] = fieldToJson(f, f.staticAddress, world_);
    out_ << jsonText(all) << "\n";
  });
  addCommand("scene?", [this](const std::vector<std::string>& args, const std::string&) {
    requireArgs(args, 0, "scene?");
    out_ << "scene=" << world_.currentScene() << "\n";
  });
  // The registered save manager's operations; without one, one is created as at program start.
  for (const char* op : {"save", "load"}) {
    addCommand(op, [this, op](const std::vector<std::string>& args, const std::string&) {
      requireArgs(args, 0, op);
      GameManager* manager = GameManager::gm;
      if (!manager) {
        const ClassInfo* cls = world_.classes().find("GameManager");
        if (!cls || !cls->create) throw RunnerError("this game has no save manager");
        manager = static_cast<GameManager*>(&world_.addBehaviour(world_.createObject("GameManager"), *cls));
      }
      op[0] == 's' ? manager->Save() : manager->Load();
    });
  }
  addCommand("import", [this](const std::vector<std::string>& args, const std::string& rest) {
    if (args.empty()) throw RunnerError("usage: import FILE");
    // The outcome is printed, a refusal included, so the script goes on and its exit status does
    // not show that the import was refused. `news` indexes kTransferNewsNames, whose order has to
    // follow its values.
    const TransferOutcome outcome = importSave(world_, rest);
    out_ << "import=" << kTransferNewsNames[static_cast<std::size_t>(outcome.news)]
         << (outcome.detail.empty() ? "" : ": " + outcome.detail) << "\n";
  });
}

void Runner::runFrames(long frames) {
  // The quit test comes before each step, so the frame that asks to quit still gets its
  // afterFrame_ call and is the last one.
  for (long i = 0; i < frames && !world_.quitRequested(); ++i) {
    world_.step(dt_);
    if (afterFrame_) afterFrame_();
  }
}

// ---- Operations ----

void Runner::press(const std::string& name, const std::vector<std::string>& args) {
  std::string className, opName = name;
  if (const std::size_t dot = name.find('.'); dot != std::string::npos) {
    className = name.substr(0, dot);
    opName = name.substr(dot + 1);
  }
  // The behaviour that offers the operation: on an active object first, as a button would reach it.
  Behaviour* owner = nullptr;
  const OperationInfo* op = nullptr;
  // The first pass takes behaviours on active objects, the second those on any object that is no
  // template, so an operation on an inactive object can still be pressed. Within a pass the first
  // match in scene order wins; naming the CLASS picks between several.
  for (int pass = 0; pass < 2 && !owner; ++pass) {
    for (ObjectId id : world_.objects()) {
      const GameObject* o = world_.get(id);
      if (!o || o->isTemplate() || (pass == 0 && !o->activeInHierarchy())) continue;
      for (const auto& b : o->behaviours()) {
        const ClassInfo& cls = b->classInfo();
        if (!className.empty() && cls.name != className) continue;
        if (const OperationInfo* found = cls.operation(opName)) {
          owner = b.get();
          op = found;
          break;
        }
      }
      if (owner) break;
    }
  }
  if (!owner) throw RunnerError("no behaviour in the scene offers the operation '" + name + "'");
  // `args` still holds the operation's name, so two entries mean that an INT was given; a missing
  // and a superfluous one are refused alike.
  if (op->takesInt != (args.size() == 2))
    throw RunnerError("operation '" + name + "' takes " + (op->takesInt ? "one INT" : "no argument"));
  world_.call(*owner, opName, op->takesInt ? std::optional<int>(parseInt(args[1])) : std::nullopt);
}

// ---- Field paths ----

Runner::Target Runner::resolve(const std::string& path) const {
  // Turns a PATH into the field's description and its address, for get and set alike. The index is
  // only parsed here; whether it lies within the field is checked by the caller, which has the
  // value at hand. For a field of a behaviour the address belongs to that behaviour, so it is good
  // only while the behaviour lives.
  const std::size_t dot = path.find('.');
  if (dot == std::string::npos) throw RunnerError("PATH '" + path + "' must read CLASS.FIELD or CLASS.FIELD[INDEX]");
  const std::string className = path.substr(0, dot);
  std::string fieldName = path.substr(dot + 1);
  Target t;
  if (const std::size_t open = fieldName.find('['); open != std::string::npos) {
    if (fieldName.back() != ']') throw RunnerError("PATH '" + path + "' has an unclosed index");
    t.indexed = true;
    // For f[12] the bracket stands at 1 and the text has 5 characters, so 5 - 1 - 2 = 2 characters
    // are cut out: 12. Empty brackets give an empty text, which parseCount refuses.
    t.index = static_cast<std::size_t>(parseCount(fieldName.substr(open + 1, fieldName.size() - open - 2), "INDEX"));
    fieldName.resize(open);
  }
  const ClassInfo* cls = world_.classes().find(className);
  if (!cls) throw RunnerError("unknown class '" + className + "' in PATH '" + path + "'");
  // Class-wide fields come first and need no scene; any other field needs a behaviour of the class
  // in the current scene, and the one that findBehaviour returns is used.
  if ((t.field = cls->staticField(fieldName))) {
    t.address = t.field->staticAddress;
    return t;
  }
  if (!(t.field = cls->field(fieldName))) throw RunnerError("class " + className + " has no field '" + fieldName + "'");
  Behaviour* b = world_.findBehaviour(*cls);
  if (!b) throw RunnerError("no " + className + " in the current scene");
  t.address = t.field->address(*b);
  return t;
}

ordered_json Runner::get(const std::string& path) const {
  const Target t = resolve(path);
  ordered_json value = fieldToJson(*t.field, t.address, world_);
  if (!t.indexed) return value;
  if (!value.is_array() || t.index >= value.size())
    throw RunnerError("PATH '" + path + "': index out of range (the field holds " +
                      std::to_string(value.is_array() ? value.size() : 0) + " entries)");
  return value[t.index];
}

// The checks on the field's kind, value and length come before the assignment, so these refusals
// leave the game as it was. The check against the save file needs the new value in place and
// therefore comes after it, with an undo.
void Runner::set(const std::string& path, const json& value) {
  const Target t = resolve(path);
  if (isReferenceKind(t.field->kind)) throw RunnerError("PATH '" + path + "' refers to scene objects and cannot be set");
  json whole = value;
  if (t.indexed) {
    // fieldToJson gives an ordered_json and `whole` is a json, so the entries go over through
    // text. The one entry is then replaced in the full array, which lets the checks below judge
    // the field as a whole.
    whole = json::parse(fieldToJson(*t.field, t.address, world_).dump());
    if (!whole.is_array() || t.index >= whole.size()) throw RunnerError("PATH '" + path + "': index out of range");
    whole[t.index] = value;
  }
  if (std::string fault = checkPlainValue(*t.field, whole); !fault.empty())
    throw RunnerError("PATH '" + path + "': " + fault);
  if (whole.is_array() && t.field->kind != FieldKind::Vector) {
    // The game indexes these arrays by fixed slots; a shorter one would be read out of bounds.
    const std::size_t current = fieldToJson(*t.field, t.address, world_).size();
    // A class-wide array keeps its exact length, so with 5 entries both 4 and 6 are refused; a
    // behaviour's array may grow or shrink but not fall below minLength.
    if (t.field->isStatic() && whole.size() != current)
      throw RunnerError("PATH '" + path + "' must keep its " + std::to_string(current) + " entries");
    if (whole.size() < t.field->minLength)
      throw RunnerError("PATH '" + path + "' needs at least " + std::to_string(t.field->minLength) + " entries");
  }
  // A class-wide field is colony state: a value that the save could not hold back is refused and undone.
  std::vector<std::uint8_t> bytes;
  std::string before, after;
  const ColonyState previous = colony();
  // A state that could not be saved even before this change is not held against it: the check
  // after the assignment is skipped then, so set can still be used on such a game. A behaviour's
  // own field is not tested against the save at all.
  const bool savable = !t.field->isStatic() || encodeSave(previous, bytes, before);
  // Fields that refer to scene objects were refused at the top, so the lookup passed here has
  // nothing to find and returns an empty id.
  assignField(*t.field, t.address, fieldValueOf(*t.field, whole), [](const std::string&) { return ObjectId{}; });
  if (savable && t.field->isStatic() && !encodeSave(colony(), bytes, after)) {
    colony() = previous;
    throw RunnerError("PATH '" + path + "': " + after);
  }
}

}  // namespace gs
