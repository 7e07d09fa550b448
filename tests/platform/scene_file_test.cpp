// scene_file_test.cpp: the scene checker refuses every broken scene with a
// message naming the file, the object and the field.
#include <gtest/gtest.h>

#include "platform/scene_file.h"
#include "support/probe.h"

namespace gs::test {
namespace {

struct BrokenScene {
  const char* doc;
  const char* message;
};

// Keeps the generated test names stable (the default prints addresses).
void PrintTo(const BrokenScene& c, std::ostream* os) { *os << '"' << c.message << '"'; }

class BrokenSceneTest : public ::testing::TestWithParam<BrokenScene> {};

TEST_P(BrokenSceneTest, IsRefusedWithAClearMessage) {
  const nlohmann::json doc = nlohmann::json::parse(GetParam().doc);
  try {
    checkScene("T", "T.json", doc, testClasses());
    FAIL() << "accepted " << GetParam().doc;
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    EXPECT_EQ(std::string(e.what()).rfind("T.json: ", 0), 0u) << e.what();
  }
}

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
        BrokenScene{R"({"objects": [{"name": "A", "look": {"reactions": [{"param": "Dead", "above": 0, "below": 0}]}}]})",
                    "above or below, not both"},
        BrokenScene{R"({"objects": [{"name": "A", "layout": {"phone": {}}}]})", "field 'layout.phone': unknown key"},
        BrokenScene{R"({"objects": [{"name": "A", "layout": {"compact": {"size": [1, 1]}}}]})",
                    "field 'layout.compact.size': only an object with a look"},
        BrokenScene{R"({"objects": [{"name": "A", "look": {}, "layout": {"compact": {"textSize": 14}}}]})",
                    "field 'layout.compact.textSize': only an object with a label"},
        BrokenScene{R"({"objects": [{"name": "A", "layout": {"pageRows": -1}}]})", "must not be negative"},
        BrokenScene{R"({"objects": [{"name": "A", "layout": {"compact": {"hidden": 1}}}]})", "expected true or false"}));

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
