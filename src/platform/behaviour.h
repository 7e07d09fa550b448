// behaviour.h: the base of every behaviour class attached to a scene object.
//
// A behaviour overrides the steps it needs; the world calls them:
//   onCreate   once, when its object is first active (after the whole scene exists)
//   onStart    once, before its first frame step
//   onFrame    every frame while its object is active in the hierarchy
//   onCollisionBegin / onTriggerBegin / onTriggerStay   on 2D contacts
//
//   class Spin : public Behaviour {
//     public: float speed = 0; void onFrame() override { self().rotateZ(speed * deltaTime()); } };
#pragma once

#include <string_view>

#include "platform/object_id.h"

namespace gs {

class GameObject;
class World;
struct ClassInfo;

// One key per behaviour class, a single address in the whole program: tells a
// behaviour's class without the compiler's type information, which the page's
// program is built without (a tenth of its download).
template <class T>
const void* classKey() {
  static const char key = 0;
  return &key;
}

class Behaviour {
 public:
  Behaviour() = default;
  // A copy made for a template copy belongs to no object until the world attaches it.
  Behaviour(const Behaviour&) {}
  Behaviour& operator=(const Behaviour&) = delete;
  virtual ~Behaviour() = default;

  virtual void onCreate() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onCollisionBegin(GameObject& /*other*/) {}
  virtual void onTriggerBegin(GameObject& /*other*/) {}
  virtual void onTriggerStay(GameObject& /*other*/) {}

  GameObject& self() const { return *object_; }
  World& world() const;
  const ClassInfo& classInfo() const { return *class_; }
  // This behaviour as a T when T is its registered class, else null.
  template <class T>
  T* as() {
    return classKey_ == classKey<T>() ? static_cast<T*>(this) : nullptr;
  }
  bool created() const { return created_; }
  bool started() const { return started_; }

 protected:
  // Game time of the current frame, in seconds.
  float deltaTime() const;
  // Runs one of this behaviour's operations by name after `seconds` of game time.
  void invoke(std::string_view operation, float seconds);

 private:
  friend class World;
  GameObject* object_ = nullptr;
  const ClassInfo* class_ = nullptr;
  const void* classKey_ = nullptr;  // its class's key, set with class_
  bool created_ = false;
  bool started_ = false;
};

}  // namespace gs
