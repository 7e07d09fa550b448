// game_object.h: one object of a scene: name, tag, active flag, parent and
// children, transform, optional components and behaviours.
//
// Positions, rotations and scales are stored relative to the parent; the
// accessors without "local" give world values. Rotation is about z, in
// degrees; as in most 2D engines a mirrored parent does not mirror the
// rotation of its children.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/object_id.h"
#include "platform/vec3.h"

namespace gs {

class World;

// The look, label, collider, sound and placements are its ObjectParts.
class GameObject : public ObjectParts {
 public:
  GameObject(World& world, ObjectId id) : world_(&world), id_(id) {}
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  ObjectId id() const { return id_; }
  World& world() const { return *world_; }

  std::string name;
  std::string tag{kUntaggedTag};

  // Own flag; an object is active in the hierarchy only when it and all its parents are
  // (and it is no template, nor part of one). Kept up to date by setActive, not walked.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool isTemplate() const { return template_; }
  bool destroyPending() const { return destroyPending_; }

  GameObject* parent() const { return parent_; }
  const std::vector<ObjectId>& children() const { return children_; }

  Vec3 localPosition;
  float localRotation = 0.0f;
  Vec3 localScale{1, 1, 1};

  Vec3 position() const;
  void setPosition(Vec3 worldPosition);
  float rotation() const;
  void setRotation(float worldDegrees);
  // Turns the object about its own z axis.
  void rotateZ(float degrees) { localRotation += degrees; }
  Vec3 right() const;
  Vec3 up() const;
  Vec3 worldScale() const;

  std::optional<Button> button;
  AnimatorParams animator;

  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  // The first behaviour of registered class T on this object, or null.
  template <class T>
  T* behaviour() const {
    for (const auto& b : behaviours_)
      if (T* t = b->template as<T>()) return t;
    return nullptr;
  }

 private:
  friend class World;
  World* world_;
  ObjectId id_;
  std::uint64_t sceneOrder_ = 0;  // its place in the scene's order: later objects have larger ones
  GameObject* parent_ = nullptr;  // a parent outlives its children: they go first
  std::vector<ObjectId> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  bool active_ = true;
  bool template_ = false;
  bool activeInHierarchy_ = true;
  bool startPending_ = false;  // in the world's list of objects with a behaviour not started
  bool destroyPending_ = false;
  bool kept_ = false;
};

}  // namespace gs
