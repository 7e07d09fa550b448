// physics2d.h: 2D contacts between box colliders.
//
// Each frame, every overlapping pair of enabled colliders on objects active in
// the hierarchy is compared with the pairs of the previous frame: a new pair
// with a trigger among them produces "trigger begins" on both sides and then
// "trigger lasts" every following frame; a new pair of two solid colliders
// produces one "collision begins". Nothing is pushed apart. The events come in
// the scene order of the pairs' objects (the first, then the second); a box
// whose place is not a finite number touches nothing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/object_id.h"

namespace gs {

class World;

class Physics2D {
 public:
  // Finds this frame's overlaps and tells the behaviours of both objects.
  void step(World& world);
  void clear() { pairs_.clear(); }

 private:
  struct Pair {
    ObjectId a, b;
    friend bool operator==(const Pair&, const Pair&) = default;
  };
  struct Box {
    ObjectId id;
    float minX, minY, maxX, maxY;
    bool trigger;
  };
  std::vector<Box> boxes_;             // in scene order
  std::vector<std::uint32_t> byLeft_;  // the boxes by their left edge, for the sweep
  std::vector<std::pair<std::uint32_t, std::uint32_t>> touching_;  // pairs of boxes, by scene order
  std::vector<Pair> pairs_;
  std::vector<Pair> current_;
};

}  // namespace gs
