// compact_scene_test.cpp: the compact form of a checked scene reads back as the
// same description, and a damaged or foreign file is refused with one line
// that names it.
#include <gtest/gtest.h>

#include <string>

#include "platform/compact_scene.h"
#include "support/probe.h"

namespace gs::test {
namespace {

// Every key a scene may give, each away from its default, and a field of every kind.
constexpr const char* kEveryKey = R"({"objects": [
  {"name": "Root", "tag": "Ground", "active": false, "position": [1, 2, 3], "rotation": 45, "scale": [2, 3],
   "look": {"shape": "polygon", "size": [4, 5], "color": "#10203040", "filled": false, "lineWidth": 0.5,
            "radius": 6, "points": [[0, 0], [1, 0], [0, 1]], "layer": 7, "space": "screen", "anchor": "topLeft",
            "tip": "tip.key",
            "reactions": [{"param": "Dead", "below": 1, "tint": "#ff0000", "offset": [1, 1], "rotate": 9,
                           "bob": 0.25, "blink": 2, "visible": false},
                          {"param": "Walk", "above": 0.5, "visible": true}]},
   "label": {"text": "hello", "key": "some.key", "size": 18, "color": "#00ff00", "align": "right", "box": [100, 40]},
   "layout": {"row": 2, "pageRows": 3, "rowPitch": 40,
              "compact": {"position": [9, 8], "scale": [0.5, 0.5], "size": [1, 2], "anchor": "bottom",
                          "radius": 3, "textSize": 14, "textBox": [60, 20], "hidden": true, "pageRows": 2,
                          "rowPitch": 30}},
   "button": {"target": "Prefab", "click": "Choose", "press": "Choose", "release": "Choose", "arg": -4, "key": "Space",
              "repeat": true},
   "collider": {"size": [2, 2], "offset": [0.5, 0], "trigger": true, "enabled": false},
   "sound": {"clip": "click", "loop": true, "autoplay": true, "music": true, "volume": 0.5, "pitch": 1.5,
             "enabled": false},
   "behaviours": [{"class": "Probe", "fields": {
       "count": -3, "speed": 2.5, "slots": [1, 2, 3, 4], "target": "Root", "prefab": "Prefab", "items": ["Root", null],
       "toggles": null, "flag": true, "note": "n", "aim": [1, 2], "weights": [0.5, 1e-3], "words": ["a", ""]}}],
   "children": [{"name": "Child", "behaviours": [{"class": "Probe"}]}]},
  {"name": "Prefab", "template": true, "behaviours": [{"class": "Probe"}]}
]})";

SceneDesc everyKey() { return checkSceneText("T", "T.json", kEveryKey, testClasses()); }

TEST(CompactSceneTest, EveryPartReadsBackAsTheCheckedDescription) {
  const SceneDesc checked = everyKey();
  const std::string bytes = compactScene(checked);
  const SceneDesc read = readCompactScene("T", "T.scene", bytes, testClasses());
  EXPECT_EQ(read.objects, checked.objects);
  EXPECT_EQ(read.name, "T");
  EXPECT_EQ(read.file, "T.scene");
  // And it writes the same bytes again: the form holds nothing the description does not.
  EXPECT_EQ(compactScene(read), bytes);
}

// The file's message: one line, starting with its name.
void expectRefusal(std::string_view bytes, const ClassRegistry& classes, const std::string& why) {
  try {
    readCompactScene("T", "scenes/T.scene", bytes, classes);
    ADD_FAILURE() << "accepted, expected: " << why;
  } catch (const SceneError& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.rfind("scenes/T.scene: ", 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_NE(message.find(why), std::string::npos) << message;
  }
}

TEST(CompactSceneTest, AChangedByteAnywhereIsRefused) {
  const std::string bytes = compactScene(everyKey());
  // The header's bytes, then a spread of the body's, each changed alone.
  for (std::size_t i = 0; i < bytes.size(); i += i < 24 ? 1 : 7) {
    std::string changed = bytes;
    changed[i] = static_cast<char>(changed[i] ^ 0x20);
    SCOPED_TRACE("byte " + std::to_string(i));
    expectRefusal(changed, testClasses(), "damaged");
  }
}

TEST(CompactSceneTest, AShortenedLengthenedOrForeignFileIsRefused) {
  const std::string bytes = compactScene(everyKey());
  expectRefusal(bytes.substr(0, bytes.size() - 1), testClasses(), "its length");
  expectRefusal(bytes + '\0', testClasses(), "its length");
  expectRefusal(bytes.substr(0, 10), testClasses(), "not a compact scene");
  expectRefusal(R"({"objects": []})", testClasses(), "not a compact scene");
  // A build whose classes lack one the scene names.
  const ClassRegistry none;
  expectRefusal(bytes, none, "no behaviour class 'Probe'");
}

TEST(CompactSceneTest, AFileThatCannotBeReadIsASceneErrorNamingIt) {
  try {
    readCompactSceneFile("X", std::string(GS_TEST_DATA_DIR) + "/no-such.scene", testClasses());
    FAIL();
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("no-such.scene"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace gs::test
