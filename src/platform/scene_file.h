// scene_file.h: reading and checking a scene file.
//
// A scene file is JSON: { "objects": [ OBJECT, ... ] } where an OBJECT has
//   "name" (required), "tag", "active", "template", "position", "rotation",
//   "scale", "look", "label", "layout", "button", "collider", "sound",
//   "behaviours": [ { "class": NAME, "fields": { FIELD: VALUE } } ], "children": [ OBJECT ]
// Reference fields name objects of the same file. Every fault is a SceneError
// naming the file, the object and the field (or the line, for text that is not
// JSON or nests too deep); nothing half-read is ever used.
//
// Drawing (read by the front end):
//   "look": { "shape": rect|roundRect|circle|polygon|line|image, "size": [w, h],
//     "color": "#rrggbb[aa]", "filled", "lineWidth", "radius", "points": [[x, y]...]
//     (polygons are convex), "image": "file.png" (under assets/images),
//     "layer": INT (higher draws on top), "space": world|screen, "anchor": center|
//     top|bottom|left|right|topLeft|topRight|bottomLeft|bottomRight,
//     "reactions": [ { "param": NAME, "above": 0 | "below": 0, "tint": "#rrggbb", "offset": [x, y],
//       "rotate": DEG, "bob": AMPLITUDE, "blink": PER_SECOND, "visible": BOOL } ],
//     "tip": KEY (a translation key: the name a tap or a held finger on the look shows, for icons) }
//   A reaction holds while the animation parameter (on the object or its nearest
//   ancestor that has it) is above "above", or, with "below", once it is set and at
//   most "below" (a creature's int "Dead"); "visible": false hides the look while
//   it holds, true shows it only while it holds.
//   Screen looks are placed in layout units (CSS pixels, or more on a large
//   screen), x right and y up, relative to their anchor on the edge or corner of
//   the screen's safe area; the object's own values are its place on a tablet or
//   desktop, its "layout" the place on a phone (frontend/screen_layout.h):
//   "layout": { "compact": { "position", "scale", "size", "anchor", "radius",
//     "textSize", "textBox", "hidden", "pageRows", "rowPitch" }, "pageRows": N,
//     "rowPitch": P, "row": K }  (a paged panel and its rows: frontend/screen_placement.h).
//   World looks are in world units, seen through the camera: the object named
//   "Main Camera" centres the view on its position and shows 10 world units of
//   height times its y scale (10 with no camera).
//   Children add their positions to their parents'; a screen object's anchor is
//   the first one off centre from itself up. On screen a child never draws below
//   its parent. A label is drawn in its object's look space and anchor (else its
//   nearest ancestor's, else the screen's centre); its size is the text height in
//   layout pixels on screen, in world units in the world. A button's hit area is
//   its look (or label box); whatever look is drawn topmost under a touch takes it.
//   "sound": { "clip", "loop", "autoplay", "music" (true: the music volume setting
//     applies, else the effects volume), "volume", "pitch", "enabled" }
//   Keys for "key": Left Right Up Down Space Escape Enter A..Z 0..9 (WASD also answer
//   for the arrows unless a button binds the letter itself). A button with
//   "repeat": true clicks again and again while it is held (frontend/button_input.h).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components.h"
#include "platform/field_value.h"
#include "platform/log.h"
#include "platform/reflection.h"

namespace gs {

struct SceneError : LoadError {
  using LoadError::LoadError;
};

// Objects nest at most this deep (a root is at depth 1).
inline constexpr int kMaxSceneDepth = 32;

struct ButtonDesc {
  std::string target;  // object whose behaviours offer the operations; empty means the object itself
  std::string click, press, release;
  std::optional<int> arg;
  std::string key;
  bool repeat = false;
  friend bool operator==(const ButtonDesc&, const ButtonDesc&) = default;
};

struct BehaviourDesc {
  const ClassInfo* cls = nullptr;
  std::vector<std::pair<const FieldInfo*, FieldValue>> values;
  friend bool operator==(const BehaviourDesc&, const BehaviourDesc&) = default;
};

// The look, label, collider, sound and placements are its ObjectParts.
struct ObjectDesc : ObjectParts {
  std::string name;
  std::string tag{kUntaggedTag};
  bool active = true;
  bool isTemplate = false;
  Vec3 position;
  float rotation = 0.0f;
  Vec3 scale{1, 1, 1};
  std::optional<ButtonDesc> button;
  std::vector<BehaviourDesc> behaviours;
  std::vector<ObjectDesc> children;
  friend bool operator==(const ObjectDesc&, const ObjectDesc&) = default;
};

struct SceneDesc {
  std::string name;
  std::string file;
  std::vector<ObjectDesc> objects;
  friend bool operator==(const SceneDesc&, const SceneDesc&) = default;
};

// Reads and checks a scene file against the registered classes.
SceneDesc readSceneFile(const std::string& name, const std::string& file, const ClassRegistry& classes);

// Checks the text of a scene file; `file` names it in the errors.
SceneDesc checkSceneText(const std::string& name, const std::string& file, std::string_view text,
                         const ClassRegistry& classes);

}  // namespace gs
