// open_view.h: where the camera's point stands on a screen whose controls
// cover part of it. The world view is drawn so that the camera's point (the
// astronaut, whom the camera follows) lands at the centre of the largest part
// of the safe area that no control covers: every button of the scene, shown
// now or later (a collect button, the fire button), and every bar across the
// screen (the status strip). What lies within reach of the astronaut, in any
// direction, then stands in the open. Scenes without a camera keep the
// screen's centre. Computed from the placed controls whenever they are placed
// again (a scene load, another class of screen).
#pragma once

#include "frontend/screen_layout.h"

namespace gs {

class World;

// An axis-aligned rectangle in layout units from the screen's bottom left.
struct LayoutRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  Vec3 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0}; }
};

// The largest rectangle of the safe area (by its shorter side, then by its area) that no
// control of the world overlaps; the whole safe area when nothing covers it.
LayoutRect openArea(const World& world, const ScreenLayout& layout);

// Where the world view puts the camera's point, in layout units: the open area's centre
// when the scene has a camera, else the screen's centre.
Vec3 cameraPointOn(const World& world, const ScreenLayout& layout);

}  // namespace gs
