// icon_tips.h: the names of the icons. A finger that lands on an icon, and on
// no button, shows the name its look's "tip" key gives, in a bubble beside
// it, while it is held and for a moment after; a tap elsewhere takes it away.
// The icon's touch area is grown to a finger's size, so the game's small
// icons (a price line's, the status display's) can be asked too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontend/draw_list.h"
#include "frontend/font.h"
#include "frontend/screen_layout.h"
#include "platform/object_id.h"

namespace gs {

class World;

inline constexpr float kTipReach = 44.0f;      // CSS pixels: the touch area of an icon, at the least
inline constexpr float kTipTextSize = 15.0f;   // CSS pixels
inline constexpr double kTipLingers = 2.5;     // seconds it stays after the finger goes

// The shown icon with a tip whose touch area holds the pixel (the nearest one), or an invalid id.
ObjectId tipAt(const World& world, Vec3 pixel, const ScreenLayout& layout);

// A tip asked for: its icon, and until when it stays (while held, for good).
struct IconTip {
  ObjectId icon;
  bool held = false;
  double until = 0.0;
};

// The tip is in view: asked for, its time not up, and its icon still shown (a view that
// hides the icon takes its name away too).
bool tipInView(const World& world, const IconTip& tip);

// A box in buffer pixels.
struct TipArea {
  float x0, y0, x1, y1;
};

// Where a tip's bubble stands, in buffer pixels: beside its icon, inside the safe area.
struct TipBubble {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Xform text;           // the text's frame: its centre, one unit a buffer pixel
  TextLabel label;      // the text's size and box
  std::string_view name;
};
// It stands where it covers none of the buttons a finger can reach, if there is such a place.
// `buttons` is room for their boxes, reused so that a frame allocates nothing.
TipBubble tipBubble(const World& world, const ScreenLayout& layout, const Font& font, ObjectId icon,
                    std::vector<TipArea>& buttons);
inline TipBubble tipBubble(const World& world, const ScreenLayout& layout, const Font& font, ObjectId icon) {
  std::vector<TipArea> buttons;
  return tipBubble(world, layout, font, icon, buttons);
}

// Draws a tip in view: its bubble and name over everything else.
class TipDrawer {
 public:
  void draw(const World& world, const ScreenLayout& layout, const Font& font, const IconTip& tip, DrawList& out);

 private:
  TextLayout text_;
  std::vector<TipArea> buttons_;
};

}  // namespace gs
