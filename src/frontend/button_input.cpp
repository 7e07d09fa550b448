// button_input.cpp: hit testing and the press, release and click calls.
#include "frontend/button_input.h"

#include <algorithm>
#include <cmath>

#include "frontend/scene_drawer.h"
#include "platform/world.h"

namespace gs {

namespace {
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A solid look, as a panel is, takes the touches that land on it; an outline or a line does not.
bool takesTouches(const GameObject& o) {
  return o.look && o.look->color.a > 0.0f && o.look->filled && o.look->shape != Shape::Line;
}

// The button a touch on `top` counts for: its own, or the button it is part of.
ObjectId buttonOf(const GameObject* top) {
  for (const GameObject* o = top; o; o = o->parent())
    if (o->button) return o->id();
  return {};
}

constexpr std::string_view kKeys[] = {"Left", "Right", "Up", "Down", "Space", "Escape", "Enter", "A", "B", "C", "D",
                                      "E",    "F",     "G",  "H",    "I",     "J",      "K",     "L", "M", "N", "O",
                                      "P",    "Q",     "R",  "S",    "T",     "U",      "V",     "W", "X", "Y", "Z",
                                      "0",    "1",     "2",  "3",    "4",     "5",      "6",     "7", "8", "9"};
}  // namespace

std::string_view keyAlias(std::string_view key) {
  if (key == "A") return "Left";
  if (key == "D") return "Right";
  if (key == "W") return "Up";
  if (key == "S") return "Down";
  return {};
}

bool hitsObject(const GameObject& object, Vec3 p) {
  if (object.look) {
    const Look& l = *object.look;
    if (l.shape == Shape::Circle) {
      const float rx = l.size.x * 0.5f, ry = l.size.y * 0.5f;
      return rx > 0 && ry > 0 && (p.x * p.x) / (rx * rx) + (p.y * p.y) / (ry * ry) <= 1.0f;
    }
    if (l.shape == Shape::Polygon || l.shape == Shape::Line) {
      float x0 = l.points[0].x, x1 = x0, y0 = l.points[0].y, y1 = y0;
      for (const Vec3& q : l.points) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
      }
      return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
    }
    return std::fabs(p.x) <= l.size.x * 0.5f && std::fabs(p.y) <= l.size.y * 0.5f;
  }
  if (object.label)
    return std::fabs(p.x) <= object.label->box.x * 0.5f && std::fabs(p.y) <= object.label->box.y * 0.5f;
  return false;
}

TouchTop touchTopAt(const World& world, Vec3 pixel, const ScreenLayout& layout) {
  // The topmost solid thing drawn under the pixel takes the touch, as a panel over buttons does.
  const WorldView view = WorldView::of(world, layout);
  TouchTop top;
  std::uint32_t order = 0;
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    ++order;
    if (!o || !isShown(*o) || (!o->button && !takesTouches(*o))) continue;
    Vec3 local;
    if (!objectXform(*o, layout, view).invert(pixel, local) || !hitsObject(*o, local)) continue;
    const DrawKey key = drawKey(*o, order);
    if (!top.object || top.key < key) top = {o, key};
  }
  return top;
}

// True when `part` is `whole` or lies under it.
bool ButtonInput::partOf(ObjectId part, ObjectId whole) const {
  for (const GameObject* o = world_.get(part); o; o = o->parent())
    if (o->id() == whole) return true;
  return false;
}

ObjectId ButtonInput::hit(Vec3 pixel, const ScreenLayout& layout) const {
  return buttonOf(touchTopAt(world_, pixel, layout).object);
}

std::size_t ButtonInput::find(int source) const {
  for (std::size_t i = 0; i < holds_.size(); ++i)
    if (holds_[i].source == source) return i;
  return kNone;
}

void ButtonInput::press(int source, ObjectId button) {
  if (!button.valid() || find(source) != kNone) return;
  holds_.push_back({source, button, world_.time()});
  if (GameObject* b = world_.get(button)) world_.callButton(button, b->button->press);
}

void ButtonInput::end(std::size_t i, bool click) {
  const ObjectId button = holds_[i].button;
  // A hold that repeated made its clicks already.
  click = click && holds_[i].repeats == 0;
  holds_.erase(holds_.begin() + static_cast<std::ptrdiff_t>(i));
  GameObject* b = world_.get(button);
  if (!b || !b->button) return;
  // Copy the names: an operation may load a scene or change the button.
  const std::string release = b->button->release, clickOp = b->button->click;
  world_.callButton(button, release);
  if (click && isShown(*b)) world_.callButton(button, clickOp);
}

void ButtonInput::pointerDown(int pointer, Vec3 pixel, const ScreenLayout& layout) {
  const ObjectId button = hit(pixel, layout);
  // A finger on an icon asks for its name, on a button too when the icon is part of it (a body's
  // hazard signs on its card); any other touch puts the name away.
  const ObjectId icon = tipAt(world_, pixel, layout);
  tip_ = !button.valid() || partOf(icon, button) ? IconTip{icon, true, 0.0} : IconTip{};
  tipPointer_ = pointer;
  press(pointer, button);
}

void ButtonInput::pointerMove(int pointer, Vec3 pixel, const ScreenLayout& layout) {
  const std::size_t i = find(pointer);
  if (i != kNone && hit(pixel, layout) != holds_[i].button) end(i, false);
}

void ButtonInput::pointerUp(int pointer, Vec3 pixel, const ScreenLayout& layout) {
  if (tip_.held && pointer == tipPointer_) {
    tip_.held = false;
    tip_.until = world_.time() + kTipLingers;
  }
  const std::size_t i = find(pointer);
  if (i != kNone) end(i, hit(pixel, layout) == holds_[i].button);
}

int ButtonInput::keySource(std::string_view key) const {
  for (std::size_t i = 0; i < std::size(kKeys); ++i)
    if (kKeys[i] == key) return -1 - static_cast<int>(i);
  return 0;
}

ObjectId ButtonInput::keyButton(std::string_view key, const ScreenLayout& layout) const {
  // A button bound to the key itself beats one bound to its alias (a scene may bind "W" to something else).
  // Topmost first; a key presses only what a tap on the button's middle would reach, so nothing
  // answers beneath a card that covers it (the pause card over the walking arrows).
  const WorldView view = WorldView::of(world_, layout);
  std::vector<std::pair<DrawKey, ObjectId>> bound;
  for (std::string_view name : {key, keyAlias(key)}) {
    if (name.empty()) continue;
    bound.clear();
    std::uint32_t order = 0;
    for (ObjectId id : world_.objects()) {
      const GameObject* o = world_.get(id);
      ++order;
      if (!o || !o->button || o->button->key != name || !isShown(*o)) continue;
      bound.emplace_back(drawKey(*o, order), id);
    }
    std::sort(bound.begin(), bound.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    for (const auto& [drawn, id] : bound) {
      const Vec3 middle = objectXform(*world_.get(id), layout, view).apply(0, 0);
      const GameObject* top = touchTopAt(world_, middle, layout).object;
      if (!top || buttonOf(top) == id) return id;
    }
  }
  return {};
}

void ButtonInput::keyDown(std::string_view key, const ScreenLayout& layout) {
  const int source = keySource(key);
  if (source != 0) press(source, keyButton(key, layout));
}

void ButtonInput::keyUp(std::string_view key) {
  const std::size_t i = find(keySource(key));
  if (i != kNone && keySource(key) != 0) end(i, true);
}

void ButtonInput::releaseAll() {
  while (!holds_.empty()) end(holds_.size() - 1, false);
}

void ButtonInput::repeat(Hold& hold) {
  const double held = world_.time() - hold.since;
  if (held < kRepeatDelay) return;
  const int due = 1 + static_cast<int>((held - kRepeatDelay) / kRepeatEvery);
  while (hold.repeats < due) {
    ++hold.repeats;
    // Copy the name: the operation may change the button.
    const GameObject* b = world_.get(hold.button);
    if (!b || !b->button || !isShown(*b)) return;
    const std::string click = b->button->click;
    world_.callButton(hold.button, click);
  }
}

void ButtonInput::update() {
  // A held button that went away is let go; one that was hidden is released as a slide-off.
  for (std::size_t i = holds_.size(); i-- > 0;) {
    const GameObject* b = world_.get(holds_[i].button);
    if (!b) holds_.erase(holds_.begin() + static_cast<std::ptrdiff_t>(i));
    else if (!isShown(*b)) end(i, false);
  }
  // Indexed: a click may hide a button, which the next update lets go.
  for (std::size_t i = 0; i < holds_.size(); ++i) {
    const GameObject* b = world_.get(holds_[i].button);
    if (b && b->button && b->button->repeat && !b->button->click.empty()) repeat(holds_[i]);
  }
  pressed_.clear();
  for (const Hold& h : holds_) {
    // A repeating button looks let go for a moment after each click: the rhythm shows.
    const double sinceClick = world_.time() - h.since - kRepeatDelay - kRepeatEvery * (h.repeats - 1);
    if (h.repeats > 0 && sinceClick < kRepeatBlink) continue;
    pressed_.push_back(h.button);
  }
}

}  // namespace gs
