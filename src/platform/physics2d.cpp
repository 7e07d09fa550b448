// physics2d.cpp: overlap tests between axis-aligned boxes and contact events.
#include "platform/physics2d.h"

#include <algorithm>
#include <cmath>

#include "platform/world.h"

namespace gs {

namespace {
bool before(ObjectId a, ObjectId b) { return a.index != b.index ? a.index < b.index : a.generation < b.generation; }
}  // namespace

void Physics2D::step(World& world) {
  boxes_.clear();
  for (ObjectId id : world.colliderObjects()) {
    const GameObject* o = world.get(id);
    if (!o || !o->collider || !o->collider->enabled || !o->activeInHierarchy()) continue;
    const Vec3 s = o->worldScale();
    const Vec3 c = o->position() + rotateZ({o->collider->offset.x * s.x, o->collider->offset.y * s.y, 0}, o->rotation());
    const float hw = std::fabs(o->collider->size.x * s.x) * 0.5f, hh = std::fabs(o->collider->size.y * s.y) * 0.5f;
    boxes_.push_back({id, c.x - hw, c.y - hh, c.x + hw, c.y + hh, o->collider->trigger});
  }

  current_.clear();
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
      const Box& a = boxes_[i];
      const Box& b = boxes_[j];
      if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) continue;
      current_.push_back(before(a.id, b.id) ? Pair{a.id, b.id} : Pair{b.id, a.id});
    }
  }

  for (const Pair& pair : current_) {
    GameObject* a = world.get(pair.a);
    GameObject* b = world.get(pair.b);
    if (!a || !b) continue;
    const bool isNew = std::find(pairs_.begin(), pairs_.end(), pair) == pairs_.end();
    // A handler may switch a collider off; the events already found still arrive.
    const bool trigger = (a->collider && a->collider->trigger) || (b->collider && b->collider->trigger);
    auto tell = [&](GameObject& self, GameObject& other) {
      for (std::size_t k = 0; k < self.behaviours().size(); ++k) {
        Behaviour& behaviour = *self.behaviours()[k];
        if (!trigger) {
          if (isNew) behaviour.onCollisionBegin(other);
        } else if (isNew) {
          behaviour.onTriggerBegin(other);
        } else {
          behaviour.onTriggerStay(other);
        }
      }
    };
    tell(*a, *b);
    tell(*b, *a);
  }
  pairs_.swap(current_);
}

}  // namespace gs
