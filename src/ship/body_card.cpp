// body_card.cpp: the signs shown and set in a row.
#include "ship/body_card.h"

#include "platform/world.h"
#include "ship/body_contents.h"
#include "ship/star_systems.h"

namespace gs {

void BodyCard::describe(ClassBuilder<BodyCard>& c) {
  c.field("system", &BodyCard::system)
      .field("body", &BodyCard::body)
      .field("materials", &BodyCard::materials, kRawResourceSlots)
      .field("hostiles", &BodyCard::hostiles)
      .field("wildlife", &BodyCard::wildlife)
      .field("pitch", &BodyCard::pitch);
}

void BodyCard::onStart() {
  World& w = world();
  // Only the map of the ship's system stays (the scene start removes the others): only its scene is read.
  const StarSystem* here = starAt(colony().ship.indexDoSistema);
  if (!here || here->name != system) return;
  const std::vector<BodyContents> bodies = bodyContentsOf(w, system);
  const BodyContents* contents = body >= 1 && body <= static_cast<int>(bodies.size()) ? &bodies[body - 1] : nullptr;
  std::vector<ObjectRef> row;
  for (int k = 0; k < kRawResourceSlots; ++k)
    if (contents && contents->holds[k]) row.push_back(materials[k]);
  if (contents && contents->hostiles) row.push_back(hostiles);
  if (contents && contents->wildlife) row.push_back(wildlife);
  for (ObjectRef sign : materials) w.setActive(sign.id, false);
  w.setActive(hostiles.id, false);
  w.setActive(wildlife.id, false);
  for (std::size_t i = 0; i < row.size(); ++i) {
    GameObject* sign = w.get(row[i]);
    if (!sign) continue;
    sign->localPosition.x = pitch * (static_cast<float>(i) - static_cast<float>(row.size() - 1) / 2.0f);
    w.setActive(row[i].id, true);
  }
}

}  // namespace gs
