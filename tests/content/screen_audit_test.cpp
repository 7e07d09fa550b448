// screen_audit_test.cpp: the screen audit finds each kind of fault on a small
// hand-made screen of a 640 x 360 phone, names the object, and finds nothing on
// a sound one.
#include "content/screen_audit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "game_classes.h"
#include "platform/world.h"
#include "support/fresh_dir.h"
#include "support/shipped_atlas.h"

namespace gs::test {
namespace {

// Scene-file objects: a screen look, a button (a PanelToggle with nothing to toggle) and a label.
std::string look(const char* name, int x, int y, int w, int h, const char* colour = "#1a2650", int layer = 1,
                 const std::string& more = "") {
  // The position is the middle of the rectangle, with 0, 0 at the middle of the screen. `more` is
  // spliced in before the closing brace, so it must be empty or start with a comma.
  return "{\"name\": \"" + std::string(name) + "\", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) +
         "], \"look\": {\"shape\": \"rect\", \"space\": \"screen\", \"size\": [" + std::to_string(w) + ", " +
         std::to_string(h) + "], \"color\": \"" + colour + "\", \"layer\": " + std::to_string(layer) + "}" + more + "}";
}
std::string button(const char* name, int x, int y, int w, int h, const std::string& more = "", int layer = 1) {
  return look(name, x, y, w, h, "#1a2650", layer,
              ", \"button\": {\"click\": \"Toggle\"}, \"behaviours\": [{\"class\": \"PanelToggle\"}]" + more);
}
std::string label(const char* text, float size, int w, int h, const char* colour = "#ffffff") {
  // The text goes into the JSON unescaped, so a quote or backslash in it must already be escaped
  // by the caller.
  return ", \"label\": {\"text\": \"" + std::string(text) + "\", \"size\": " + std::to_string(size) +
         ", \"color\": \"" + colour + "\", \"box\": [" + std::to_string(w) + ", " + std::to_string(h) + "]}";
}
// Opaque, on layer 0 and far larger than the screen, so every text has a solid backdrop even
// without a plate of its own.
const std::string kGround = look("Ground", 0, 0, 2000, 2000, "#0a0a1a", 0);

class ScreenAuditTest : public ::testing::Test {
 protected:
  // The faults of a scene of these objects on a 640 x 360 phone.
  std::vector<std::string> audit(const std::vector<std::string>& objects, const std::string& modal = "") {
    const std::string dir = freshTestDirectory();
    std::string scene = "{\"objects\": [" + kGround;
    for (const std::string& o : objects) scene += ",\n" + o;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // world reads it. Its name must match the scene loaded below.
    std::ofstream(dir + "/Screen.json") << scene << "]}";
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.dataDirectory = dir;
    desc.scenesDir = dir;
    World world(desc);
    world.loadSceneNow("Screen");
    AuditOptions options;
    options.modal = modal;
    // The targets stay at their defaults, and the numbers in the tests rely on them: 44 for touch,
    // 8 for spacing, 12 and 14 for text, 4.5 for contrast.
    return auditScreen(world, ScreenLayout::fit(640, 360), shippedFont(), options);
  }
  static bool found(const std::vector<std::string>& faults, const std::string& part) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
  }
};

TEST_F(ScreenAuditTest, ASoundScreenHasNoFaults) {
  // The buttons span x -160..-40 and 40..160, so 80 px lie between them. The note's 12 px text
  // sits exactly on its limit, which must pass.
  const std::vector<std::string> faults = audit({button("Go", -100, 0, 120, 48, label("Go", 16, 110, 40)),
                                                 button("Back", 100, 0, 120, 48, label("Back", 16, 110, 40)),
                                                 look("Note", 0, 100, 300, 30, "#1a2650", 1, label("A note", 12, 290, 28))});
  // The message is evaluated only when the check fails, and then the list is not empty, so front()
  // is valid.
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(ScreenAuditTest, FindsEachKindOfFaultByName) {
  // Each object breaks a rule on purpose. Left ends at x -75 and Right starts at -71, which leaves
  // 4 px. Half spans 20..100 and Cover starts at 80, so the samples on Half's right side, at x 86,
  // land under Cover.
  const std::vector<std::string> faults = audit({
      button("Small", -250, 120, 40, 40),
      button("Left", -100, 120, 50, 50), button("Right", -46, 120, 50, 50),  // 4 px apart
      look("Tiny", 100, 120, 100, 20, "#1a2650", 1, label("tiny", 10, 100, 20)),
      button("Quiet", 0, 40, 140, 48, label("Quiet", 12, 130, 40)),  // words on a button need 14
      look("Faint", 200, 40, 140, 30, "#808080", 1, label("faint", 14, 140, 30, "#999999")),
      look("Long", -200, 40, 60, 20, "#1a2650", 1, label("a text far too long for its box", 14, 60, 20)),
      button("Edge", 310, -40, 60, 60),  // past the right edge
      look("Plate", -200, -120, 200, 60, "#1a2650", 1, ", \"children\": [{\"name\": \"First\"" +
           label("First words", 14, 120, 30) + "}, {\"name\": \"Second\", \"position\": [10, -6]" +
           label("Second words", 14, 120, 30) + "}]"),
      button("Half", 60, -120, 80, 60), look("Cover", 120, -120, 80, 80, "#1a2650", 5),  // over its right half
      look("Raw", 250, -140, 100, 30, "#1a2650", 1, label("Suit {1}", 14, 100, 30)),  // a pattern nobody filled
  });
  // These are parts of lines, and other faults may appear beside them: the test asks that each of
  // these is found, not that the list holds nothing else.
  for (const char* fault : {"Small: touch target 40 x 40", "Left: only 4 CSS px from Right", "Tiny: text \"tiny\" 10",
                            "Quiet: text \"Quiet\" 12", "Faint: contrast", "Long: text \"a text far too long",
                            "Edge: button reaches past", "First: overlaps Second", "Half: partly covered",
                            "Half: partly under Cover", "Raw: text \"Suit {1}\" shows a slot of its pattern unfilled"})
    EXPECT_TRUE(found(faults, fault)) << "no fault \"" << fault << "\" in\n" << ::testing::PrintToString(faults);
}

TEST_F(ScreenAuditTest, APanelThatTakesTheTouchLeavesOnlyItsOwnButtons) {
  // Layer 6 puts the button above its panel on layer 5.
  const std::string back = button("MapBack", 0, 0, 120, 48, "", 6);
  const std::vector<std::string> faults =
      audit({button("Beside", 0, -150, 120, 48),
             look("Map", 0, 40, 640, 260, "#1a2650", 5, ", \"children\": [" + back + "]")}, "Map");
  // Beside spans y -174..-126 and Map only -90..170, so the panel doesn't cover the button and a
  // touch still reaches it.
  EXPECT_TRUE(found(faults, "Beside: can be tapped while Map is open"));
  // MapBack is a child of Map, so the walk up its parents meets the modal name and it is spared.
  EXPECT_FALSE(found(faults, "MapBack: can be tapped"));
}

}  // namespace
}  // namespace gs::test
