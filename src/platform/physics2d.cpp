// physics2d.cpp: overlap tests between axis-aligned boxes and contact events.
#include "platform/physics2d.h"

#include <algorithm>
#include <cmath>

#include "platform/world.h"

namespace gs {

namespace {
// Finds overlapping boxes and reports them to the behaviours of both objects. A step gathers the
// enabled colliders, tests each pair of boxes once and stores it in a fixed id order, so it can be
// matched against the pairs of the step before to tell new contacts from lasting ones.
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
    const Box box{id, c.x - hw, c.y - hh, c.x + hw, c.y + hh, o->collider->trigger};
    if (std::isfinite(box.minX) && std::isfinite(box.maxX) && std::isfinite(box.minY) && std::isfinite(box.maxY))
      boxes_.push_back(box);
  }

  // Sweep the boxes from the left: each meets only those that start before it ends.
  byLeft_.resize(boxes_.size());
  for (std::uint32_t i = 0; i < byLeft_.size(); ++i) byLeft_[i] = i;
  std::sort(byLeft_.begin(), byLeft_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return boxes_[a].minX < boxes_[b].minX;
  });
  touching_.clear();
  for (std::size_t p = 0; p < byLeft_.size(); ++p) {
    const Box& a = boxes_[byLeft_[p]];
    for (std::size_t q = p + 1; q < byLeft_.size() && boxes_[byLeft_[q]].minX <= a.maxX; ++q) {
      const Box& b = boxes_[byLeft_[q]];
      if (a.maxY < b.minY || b.maxY < a.minY) continue;
      touching_.emplace_back(std::min(byLeft_[p], byLeft_[q]), std::max(byLeft_[p], byLeft_[q]));
    }
  }
  // The events go in the scene order of the pairs, as a walk over every pair would find them.
  std::sort(touching_.begin(), touching_.end());
  current_.clear();
  for (const auto& [i, j] : touching_) {
    const Box& a = boxes_[i];
    const Box& b = boxes_[j];
    current_.push_back(before(a.id, b.id) ? Pair{a.id, b.id} : Pair{b.id, a.id});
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
