// screen_placement.h: puts the screen objects where the screen's class wants
// them and lays out paged panels.
//
// In a scene file, an object's "layout" holds what changes on a compact
// screen (a phone) and what makes a paged panel:
//   "layout": { "compact": { "position": [x, y], "scale": [sx, sy], "size": [w, h], "anchor": "top",
//                            "radius": R, "textSize": S, "textBox": [w, h], "hidden": true,
//                            "pageRows": N, "rowPitch": P },
//               "pageRows": N, "rowPitch": P,   on a panel: N rows a page, P units apart
//               "row": K }                      on a part of a row: row K of the panel above it
// Whatever "compact" leaves out keeps the object's own (regular) value. A
// paged panel carries a Pager (platform/pager.h) for its page buttons; its
// rows are laid out from the top as one long column (each part at its own
// position for row K), and the page in view is moved up into the panel's
// place while the other rows are hidden. Hidden objects are neither drawn
// nor hit, but keep their active flags: those belong to the game. Once the
// controls are placed, the layout's camera point is put in the open among
// them (open_view.h).
#pragma once

#include <vector>

#include "frontend/screen_layout.h"
#include "platform/object_id.h"

namespace gs {

class World;
class GameObject;

class ScreenPlacer {
 public:
  // Applies the placements of the layout's class to every object, turns paged panels to their
  // page and sets the layout's camera point.
  void apply(World& world, ScreenLayout& layout);

 private:
  struct Panel {
    ObjectId id;
    int rows = 0;  // rows found below it
    int page = 0;  // the page in view
  };
  // The paged panel nearest above an object, or null.
  Panel* panelOf(const GameObject& object);
  std::vector<Panel> panels_;  // kept between frames for its memory
  // The camera point found for the controls last placed, and the screen it was found on.
  Vec3 cameraPoint_;
  ScreenLayout placedOn_;
  bool found_ = false;
};

// True when the layout hides the object or one of its ancestors on the screen in use.
bool hiddenByLayout(const GameObject& object);

}  // namespace gs
