// body_contents.h: what each body of a star system holds, read from that
// system's own scene file, as a landing would find it: the materials of its
// deposits (science data where a deposit offers it) and whether hostiles
// (enemies or their nest) or wildlife (the aliens and the allied creatures)
// live there. The system map's body cards and the next-goal line show it; no
// game rule reads it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/colony_state.h"

namespace gs {

struct SceneDesc;
class World;

struct BodyContents {
  std::string object;                          // the body's object in the scene, "Body2"
  std::string name;                            // the translation key of its name, "body.Rigel.2"
  std::array<bool, kRawResourceSlots> holds{};  // by RawResource slot
  bool hostiles = false;
  bool wildlife = false;
};

// The bodies of a star-system scene (named after its star), by body number from 1 (its SelectBody's
// list); none when it has no selector.
std::vector<BodyContents> bodyContentsOf(const SceneDesc& scene);

// The bodies of the star system `star`, read from its shipped scene; none (and one line) when it cannot be read.
std::vector<BodyContents> bodyContentsOf(World& world, std::string_view star);

}  // namespace gs
