// scene_drawer.h: turns the scene's looks and labels into one frame's draw
// list, world first (through the camera), then the interface, each by layer
// and then in scene order.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frontend/draw_list.h"
#include "frontend/font.h"
#include "frontend/screen_layout.h"
#include "platform/object_id.h"

namespace gs {

class World;
class GameObject;

// Gives where a look's image is: in the atlas, or in a texture of its own.
class TextureSource {
 public:
  virtual ~TextureSource() = default;
  // The image's region; its texture is -1 when the image cannot be had.
  virtual ImageRegion image(const std::string& name) = 0;
};

// Where an object stands in the drawing order; a larger key is drawn later, on top.
struct DrawKey {
  int space;  // 0 world, 1 screen
  int layer;
  std::uint32_t order;
  friend bool operator<(const DrawKey& a, const DrawKey& b) {
    if (a.space != b.space) return a.space < b.space;
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
  }
};

// The key of an object that is `order`-th in the scene. Screen looks never draw
// below their parents' looks, whatever their own layer.
DrawKey drawKey(const GameObject& object, std::uint32_t order);

// True when the object is drawn or hit at all: live, not a template, active in
// the hierarchy and not hidden by the layout on this screen.
bool isShown(const GameObject& object);

class SceneDrawer {
 public:
  // Fills `out` with every shown look and label. `pressed` lists the held buttons.
  void build(const World& world, const ScreenLayout& layout, const Font& font, TextureSource& textures,
             const std::vector<ObjectId>& pressed, DrawList& out);

 private:
  void drawLook(const GameObject& o, const ScreenLayout& layout, const WorldView& view, TextureSource& textures,
                bool pressed, double time, DrawList& out);
  // An opaque rectangle across the whole width of the screen, from y0 to y1 (buffer pixels).
  static bool bandAcross(const GameObject& o, const ScreenLayout& layout, const WorldView& view, double time, float& y0,
                         float& y1);
  // The bands found so far hide the screen from bottom to top.
  bool bandsCover(float height);
  struct Item {
    DrawKey key;
    const GameObject* object;
  };
  std::vector<Item> items_;
  std::vector<std::pair<float, float>> bands_, sortedBands_;
  TextLayout text_;
};

}  // namespace gs
