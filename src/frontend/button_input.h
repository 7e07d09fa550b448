// button_input.h: mouse, touch and keyboard on the scene's buttons.
//
// A pointer that goes down on a button calls its press operation; leaving
// the button calls release; going up over it calls release and then click.
// Every pointer (finger) holds its own button, so an arrow can be held while
// another finger taps fire. A key bound to a button does the same from
// keyboard. Only buttons active in the hierarchy can be hit, and a solid look
// drawn over a button (a panel) takes the touch instead; an outline drawn over
// it (a selection ring) does not. A finger on an icon asks for its name
// (icon_tips.h), unless a button the icon is no part of takes the touch.
// A repeating button (a ship action, a collect button) held past a short
// delay clicks again at a steady rate, each time exactly as a tap clicks it,
// and blinks at every click; it stops when let go or when the button goes
// (a deposit out of reach hides its button). Let go after repeating, it
// clicks no more. Game time paces it, so a pause holds it too.
#pragma once

#include <string_view>
#include <vector>

#include "frontend/icon_tips.h"
#include "frontend/scene_drawer.h"
#include "frontend/screen_layout.h"
#include "platform/object_id.h"

namespace gs {

class World;
class GameObject;

class ButtonInput {
 public:
  explicit ButtonInput(World& world) : world_(world) {}

  // Pointer positions are framebuffer pixels, origin bottom left, y up.
  void pointerDown(int pointer, Vec3 pixel, const ScreenLayout& layout);
  void pointerMove(int pointer, Vec3 pixel, const ScreenLayout& layout);
  void pointerUp(int pointer, Vec3 pixel, const ScreenLayout& layout);
  // Key names as in the scenes: "Left", "Right", "Up", "Down", "Space", "Escape", "Enter", "A".."Z".
  // A key presses the topmost shown button bound to it that a tap on its middle would reach.
  void keyDown(std::string_view key, const ScreenLayout& layout);
  void keyUp(std::string_view key);
  // Releases everything held (focus lost, window hidden).
  void releaseAll();

  // The button whose look (or part) is topmost under a pixel, or an invalid id.
  ObjectId hit(Vec3 pixel, const ScreenLayout& layout) const;
  // Once a frame: lets go of buttons that are gone or hidden and notes the held ones.
  void update();
  // The buttons held at the last update.
  const std::vector<ObjectId>& pressed() const { return pressed_; }
  // The icon whose name a finger asked for (icon_tips.h).
  const IconTip& tip() const { return tip_; }

 private:
  struct Hold {
    int source;  // pointer number, or -1 - (key index) for keys
    ObjectId button;
    double since;       // game time of the press
    int repeats = 0;    // clicks it has made while held
  };
  // The clicks a repeating hold owes by now.
  void repeat(Hold& hold);
  // Starts a hold and calls press; ends one with release (and click when it counts).
  void press(int source, ObjectId button);
  void end(std::size_t holdIndex, bool click);
  // The hold number of a key, the button a key presses, the hold of a source.
  int keySource(std::string_view key) const;
  ObjectId keyButton(std::string_view key, const ScreenLayout& layout) const;
  std::size_t find(int source) const;
  bool partOf(ObjectId part, ObjectId whole) const;

  World& world_;
  std::vector<Hold> holds_;
  std::vector<ObjectId> pressed_;
  IconTip tip_;
  int tipPointer_ = 0;  // the pointer holding the tip
};

// A held repeating button clicks first after kRepeatDelay, then every kRepeatEvery seconds, and
// looks let go for kRepeatBlink after each click.
inline constexpr double kRepeatDelay = 0.4;
inline constexpr double kRepeatEvery = 0.15;
inline constexpr double kRepeatBlink = 0.05;

// The button-binding names a keyboard key answers to: "A" also answers to "Left", and so on for WASD.
std::string_view keyAlias(std::string_view key);

// True when the local point lies in the object's hit area (its look, else its label's box).
bool hitsObject(const GameObject& object, Vec3 local);

// The topmost button or solid look under a pixel, and where it is drawn; none when nothing takes the touch.
struct TouchTop {
  const GameObject* object = nullptr;
  DrawKey key{-1, 0, 0};
};
TouchTop touchTopAt(const World& world, Vec3 pixel, const ScreenLayout& layout);

}  // namespace gs
