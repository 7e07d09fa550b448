// screen_audit.h: a laid-out scene measured as a player's finger and eye meet
// it, in CSS pixels, with the front end's own layout, drawing order, text
// layout and hit test: touch targets and the room between them, text sizes,
// contrast, what overlaps, what is cut off by the screen's edges and notches,
// and what lies partly under a panel.
#pragma once

#include <string>
#include <vector>

#include "frontend/font.h"
#include "frontend/screen_layout.h"

namespace gs {
class World;
}

namespace gs::test {

struct Targets {
  float touch = 44.0f;       // a button's width and height
  float spacing = 8.0f;      // between two buttons
  float text = 12.0f;        // the height of any text
  float strongText = 14.0f;  // numbers and the words on buttons
  float contrast = 4.5f;     // text against what is drawn behind it
};

struct AuditOptions {
  Targets targets;
  // When set, only buttons inside this object (a panel that takes every touch) and the
  // sound switch may be reachable.
  std::string modal;
};

// Every fault of the world as laid out on `layout`, one line each: "OBJECT: what is wrong".
std::vector<std::string> auditScreen(const World& world, const ScreenLayout& layout, const Font& font,
                                     const AuditOptions& options);

}  // namespace gs::test
