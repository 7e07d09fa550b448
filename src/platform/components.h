// components.h: the optional parts a scene object can carry besides its
// behaviours: a look, a text label, a button, a box collider, a sound source,
// its placements on each class of screen and animation parameters. They are plain data; the world and the front end
// read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object_id.h"
#include "platform/vec3.h"

namespace gs {

// The tag of an object that was given none.
inline constexpr std::string_view kUntaggedTag = "Untagged";

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

enum class Shape { Rect, RoundRect, Circle, Polygon, Line, Image };
enum class Space { World, Screen };
enum class Anchor { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };
enum class Align { Left, Center, Right };

// A visible reaction to an animation parameter, read from the object's own
// animator or else from its nearest ancestor that has the parameter. It holds
// while the value is above `above`.
struct LookReaction {
  enum class Visibility { Keep, HideWhile, ShowWhile };
  std::string param;
  float above = 0.0f;          // held while the value is above this
  std::optional<float> below;  // instead: held while the parameter is set and at most this (an int "Dead")
  bool tinted = false;
  Color tint;                  // replaces the colour while held
  Vec3 offset;                 // added to the local position while held
  float rotate = 0.0f;         // degrees added while held
  float bob = 0.0f;            // vertical bob amplitude while held (world units or layout pixels)
  float blink = 0.0f;          // blinks this many times a second while held
  Visibility visibility = Visibility::Keep;
  friend bool operator==(const LookReaction&, const LookReaction&) = default;
};

// How an object is drawn. World looks are sized in world units; screen looks in
// pixels of the 1280 x 720 reference layout, placed relative to their anchor.
struct Look {
  Shape shape = Shape::Rect;
  Vec3 size{1, 1, 0};
  Color color;
  bool filled = true;
  float lineWidth = 0.05f;
  float radius = 0.0f;         // corner radius of a rounded rectangle
  std::vector<Vec3> points;    // polygon or line, in the object's local frame
  std::string image;           // PNG file under assets/images
  int layer = 0;
  Space space = Space::World;
  Anchor anchor = Anchor::Center;
  std::vector<LookReaction> reactions;
  std::string tip;             // translation key of the name a tap or a held finger shows (an icon's)
  friend bool operator==(const Look&, const Look&) = default;
};

// Where a screen object stands on one class of screen (the front end picks
// the class by the screen's size in CSS pixels, see frontend/screen_layout.h):
// its position, scale, look size, anchor and corner radius, its label's text
// size and box, or hidden there. An object that pages the rows below it (a
// paged panel) also says how many rows a page holds and how far apart they are.
struct Placement {
  Vec3 position;
  Vec3 scale{1, 1, 1};
  Vec3 size{1, 1, 0};  // the look's size
  Anchor anchor = Anchor::Center;
  float radius = 0.0f;
  float textSize = 24.0f;
  Vec3 textBox;
  bool hidden = false;
  int pageRows = 0;       // above 0: a paged panel showing this many rows a page
  float rowPitch = 0.0f;  // layout pixels from one row down to the next
  friend bool operator==(const Placement&, const Placement&) = default;
};

// An object's placements: `regular` (tablets and desktops) holds the object's
// own values, `compact` (phones) the scene's others. `row` puts the object on
// that row of the paged panel above it. The last two belong to the front end.
struct ScreenPlacements {
  Placement regular, compact;
  int row = -1;
  int applied = -1;     // the class whose placement is in force, -1 none yet
  bool hidden = false;  // hidden on this screen, or on a page not shown
  friend bool operator==(const ScreenPlacements&, const ScreenPlacements&) = default;
};

// A text label: a literal text, or a translation key resolved by the
// localisation service. Setting the text from code replaces the key.
struct TextLabel {
  std::string text;
  std::string key;
  float size = 24.0f;
  Color color;
  Align align = Align::Center;
  Vec3 box{0, 0, 0};  // width and height the text must fit in; 0 means unbounded
  friend bool operator==(const TextLabel&, const TextLabel&) = default;
};

// A button calls operations of a behaviour on its target object.
struct Button {
  ObjectId target;
  std::string click, press, release;
  bool hasArg = false;
  int arg = 0;
  std::string key;  // keyboard key for desktop play, e.g. "Space", "E", "Left"
  bool repeat = false;  // held, it clicks again and again (button_input.h)
};

struct BoxCollider {
  Vec3 size{1, 1, 0};
  Vec3 offset;
  bool trigger = false;
  bool enabled = true;
  friend bool operator==(const BoxCollider&, const BoxCollider&) = default;
};

// A sound source. The headless build only counts plays and stops; the audio
// backend turns them into sound.
struct SoundSource {
  std::string clip;
  bool loop = false;
  bool autoplay = false;  // starts when its scene has started, if still enabled
  bool music = false;     // follows the music volume setting, else the effects volume
  float volume = 1.0f;
  float pitch = 1.0f;
  bool enabled = true;
  bool playing = false;
  int plays = 0;
  int stops = 0;
  friend bool operator==(const SoundSource&, const SoundSource&) = default;
};

// The parts a scene gives an object, held alike by its description and by
// the live object, so that building an object and copying one take them in
// one assignment. (The button names its target differently in each, and the
// animation parameters belong to the live object alone.)
struct ObjectParts {
  std::optional<Look> look;
  std::optional<TextLabel> label;
  std::optional<BoxCollider> collider;
  std::optional<SoundSource> sound;
  std::optional<ScreenPlacements> placements;
  friend bool operator==(const ObjectParts&, const ObjectParts&) = default;
};

// Named bool, int and float values that the renderer reads to animate an
// object; a bool reads 1 or 0 and an int its value, as a float.
class AnimatorParams {
 public:
  void setBool(std::string_view name, bool v) { set(name, v ? 1.0f : 0.0f); }
  void setInt(std::string_view name, int v) { set(name, static_cast<float>(v)); }
  void setFloat(std::string_view name, float v) { set(name, v); }
  bool getBool(std::string_view name) const { return get(name) != 0.0f; }
  int getInt(std::string_view name) const { return static_cast<int>(get(name)); }
  float getFloat(std::string_view name) const { return get(name); }
  bool has(std::string_view name) const { return find(name) != nullptr; }

 private:
  struct Param {
    std::string name;
    float value;
  };
  const Param* find(std::string_view name) const {
    for (const Param& p : params_)
      if (p.name == name) return &p;
    return nullptr;
  }
  float get(std::string_view name) const {
    const Param* p = find(name);
    return p ? p->value : 0.0f;
  }
  void set(std::string_view name, float v) {
    for (Param& p : params_) {
      if (p.name == name) {
        p.value = v;
        return;
      }
    }
    params_.push_back({std::string(name), v});
  }
  std::vector<Param> params_;
};

}  // namespace gs
