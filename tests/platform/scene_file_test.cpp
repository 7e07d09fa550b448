// scene_file_test.cpp: the scene checker refuses every broken scene with a
// message naming the file, the object and the field.
#include <gtest/gtest.h>

#include "platform/scene_json.h"
#include "support/probe.h"

namespace gs::test {
namespace {

// Feeds faulty scenes to the scene checker and holds it to the text of its SceneError. Each
// BrokenScene pairs one faulty document with a piece of the message it must raise, and the
// parameterised test runs once per pair. The plain tests below cover what the table can't: raw
// text that fails before there is a document, nesting limits, and reading from disk. All of them
// check against testClasses(), so the cases about Probe depend on the fields and operations
// registered there.
struct BrokenScene {
  const char* doc;
  const char* message;
};

// Keeps the generated test names stable (the default prints addresses).
void PrintTo(const BrokenScene& c, std::ostream* os) { *os << '"' << c.message << '"'; }

// Adds nothing to the fixture; it only gives the suite its parameter type, which the test reads
// through GetParam().
class BrokenSceneTest : public ::testing::TestWithParam<BrokenScene> {};

// Passes only if checkScene throws SceneError: a normal return reaches FAIL(), and an exception of
// another type isn't caught here, so GoogleTest reports it as a failure.
TEST_P(BrokenSceneTest, IsRefusedWithAClearMessage) {
  // Parsed outside the try, so a typing mistake in a table entry fails the test as a parse error
  // and can't pass for a refusal by the checker.
  const nlohmann::json doc = nlohmann::json::parse(GetParam().doc);
  try {
    checkScene("T", "T.json", doc, testClasses());
    FAIL() << "accepted " << GetParam().doc;
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    // rfind with position 0 can match only at the very start, so this is a prefix test: the
    // message must open with the file name.
    EXPECT_EQ(std::string(e.what()).rfind("T.json: ", 0), 0u) << e.what();
  }
}

// The documents are valid JSON, so they get past the parser and are refused by the checker itself.
// The out-of-range numbers rely on that: 1e39 fits a double but exceeds the largest float, about
// 3.4e38; 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; 18446744073709551615 is
// 2^64 - 1 and would turn into -1 as a signed 64-bit integer. GoogleTest names the cases by index,
// so one inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenSceneTest,
    ::testing::Values(
        BrokenScene{R"([])", "must be a JSON object"},
        BrokenScene{R"({"objects": [{"tag": "x"}]})", "non-empty name"},
        BrokenScene{R"({"objects": [{"name": "A", "colour": 1}]})", "object 'A': field 'colour': unknown key"},
        BrokenScene{R"({"objects": [{"name": "A", "behaviours": [{"class": "Nope"}]}]})", "unknown behaviour class 'Nope'"},
        BrokenScene{R"({"objects": [{"name": "A", "behaviours": [{"class": "Probe", "fields": {"cont": 1}}]}]})",
                    "field 'Probe.cont': unknown field"},
        BrokenScene{R"({"objects": [{"name": "A", "behaviours": [{"class": "Probe", "fields": {"count": 1.5}}]}]})",
                    "field 'Probe.count': expected int"},
        BrokenScene{R"({"objects": [{"name": "A", "behaviours": [{"class": "Probe", "fields": {"frames": 1}}]}]})",
                    "is set by the game"},
        BrokenScene{R"({"objects": [{"name": "A", "behaviours": [{"class": "Probe", "fields": {"slots": [1]}}]}]})",
                    "needs at least 3 entries"},
        BrokenScene{R"({"objects": [{"name": "A", "behaviours": [{"class": "Probe", "fields": {"target": "B"}}]}]})",
                    "no object called 'B'"},
        BrokenScene{R"({"objects": [{"name": "A", "behaviours": [{"class": "Probe", "fields": {"prefab": "A"}}]}]})",
                    "'A' is not a template"},
        BrokenScene{R"({"objects": [{"name": "A"}, {"name": "A"}, {"name": "C", "behaviours": [{"class": "Probe", "fields": {"target": "A"}}]}]})",
                    "used by several objects"},
        BrokenScene{R"({"objects": [{"name": "A", "button": {"click": "Fly"}, "behaviours": [{"class": "Probe"}]}]})",
                    "offers no operation 'Fly'"},
        BrokenScene{R"({"objects": [{"name": "A", "button": {"click": "Choose"}, "behaviours": [{"class": "Probe"}]}]})",
                    "needs an int arg"},
        BrokenScene{R"({"objects": [{"name": "A", "look": {"shape": "image", "image": "../../etc/passwd"}}]})",
                    "plain file name"},
        BrokenScene{R"({"objects": [{"name": "A", "look": {"color": "red"}}]})", "expected a colour"},
        BrokenScene{R"({"objects": [{"name": "A", "look": {"tip": 7}}]})", "field 'look.tip': expected"},
        BrokenScene{R"({"objects": [{"name": "A", "look": {"reactions": [{"param": "Dead", "above": 0, "below": 0}]}}]})",
                    "above or below, not both"},
        BrokenScene{R"({"objects": [{"name": "A", "layout": {"phone": {}}}]})", "field 'layout.phone': unknown key"},
        BrokenScene{R"({"objects": [{"name": "A", "layout": {"compact": {"size": [1, 1]}}}]})",
                    "field 'layout.compact.size': only an object with a look"},
        BrokenScene{R"({"objects": [{"name": "A", "look": {}, "layout": {"compact": {"textSize": 14}}}]})",
                    "field 'layout.compact.textSize': only an object with a label"},
        BrokenScene{R"({"objects": [{"name": "A", "layout": {"pageRows": -1}}]})", "must not be negative"},
        BrokenScene{R"({"objects": [{"name": "A", "layout": {"compact": {"hidden": 1}}}]})", "expected true or false"},
        // Numbers that do not fit the game's 32-bit fields.
        BrokenScene{R"({"objects": [{"name": "A", "look": {"size": [1e39, 1]}}]})",
                    "field 'look.size': expected numbers within the range of a 32-bit float"},
        BrokenScene{R"({"objects": [{"name": "A", "look": {"radius": -1e39}}]})", "within the range of a 32-bit float"},
        BrokenScene{R"({"objects": [{"name": "A", "look": {"layer": 4294967297}}]})", "expected a 32-bit integer"},
        BrokenScene{R"({"objects": [{"name": "A", "behaviours": [{"class": "Probe", "fields": {"speed": 1e39}}]}]})",
                    "field 'Probe.speed': expected float within the range of a 32-bit float"},
        BrokenScene{R"({"objects": [{"name": "A", "behaviours": [{"class": "Probe", "fields": {"count": 18446744073709551615}}]}]})",
                    "field 'Probe.count': expected int"}));

// A scene whose objects nest `depth` levels deep through "children", one line per level.
std::string nestedScene(int depth) {
  // Each level opens two JSON containers, the object and its children array, on top of the two
  // opened by the first line, so depth n nests 2n + 2 deep: 42 for nestedScene(20).
  std::string text = "{\"objects\": [\n";
  for (int i = 0; i < depth; ++i) text += "{\"name\": \"N" + std::to_string(i) + "\", \"children\": [\n";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}\n";
}

TEST(SceneFileTest, TextThatIsNotJsonOrNestsTooDeepNamesFileAndLine) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {nestedScene(10000), "T.json:33: nested deeper than 64 levels"},
      {"{\"objects\": [\n{\"name\": \"A\", \"position\": [1e400, 0]}]}", "T.json:2: not valid JSON (number overflow"},
      {"{\"objects\": [\n\n{\"name\": \"A\",}]}", "T.json:3: not valid JSON (syntax error"},
      {"", "T.json:1: not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      checkSceneText("T", "T.json", c.text, testClasses());
      FAIL() << "accepted";
    } catch (const SceneError& e) {
      // Compared as a prefix, so the file and line number are fixed while the wording after the
      // expected part may vary.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
  // Nesting within the limit is taken.
  EXPECT_NO_THROW(checkSceneText("T", "T.json", nestedScene(20), testClasses()));
}

TEST(SceneFileTest, ObjectsBuiltInMemoryNestAtMost32Deep) {
  // A document that never was text meets the objects' own limit.
  nlohmann::json doc = {{"name", "Leaf"}};
  // Each round wraps the previous document as the only child of a new object, leaving Leaf under
  // 1000 ancestors with N999 outermost. json::array is spelled out because a brace list holding a
  // single json value may be taken as a copy of it rather than a one-element array.
  for (int i = 0; i < 1000; ++i) doc = {{"name", "N" + std::to_string(i)}, {"children", nlohmann::json::array({doc})}};
  try {
    checkScene("T", "T.json", {{"objects", nlohmann::json::array({doc})}}, testClasses());
    FAIL() << "accepted";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("children nested deeper than 32 levels"), std::string::npos) << e.what();
  }
}

// EXPECT_THROW accepts SceneError only, so a missing file must not surface as a stream or
// filesystem exception. The second read must also name the faulty object, so that detail has to
// survive the way through a file on disk.
TEST(SceneFileTest, UnreadableFileAndBadJsonAreSceneErrors) {
  EXPECT_THROW(readSceneFile("X", std::string(GS_TEST_DATA_DIR) + "/no-such.json", testClasses()), SceneError);
  try {
    readSceneFile("Broken", std::string(GS_TEST_DATA_DIR) + "/broken_scenes/Broken.json", testClasses());
    FAIL();
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("object 'Ship'"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace gs::test
