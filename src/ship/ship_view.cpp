// ship_view.cpp: the view in sight, from the controller's view objects.
#include "ship/ship_view.h"

#include "platform/world.h"
#include "ship/ship_slots.h"
#include "ship/space_ship_manager.h"

namespace gs {

namespace {

// A reference the world cannot resolve counts as hidden.
bool isShown(const World& w, ObjectRef ref) {
  const GameObject* o = w.get(ref);
  return o && o->activeInHierarchy();
}

}  // namespace

ShipView shipViewOf(const World& w, const SpaceShipManager& m) {
  // Covers are tested before the views because a view can stay active beneath one: GoToStarSystem
  // shows kShipExterior together with kTravelSequence, which must give Covered.
  if (isShown(w, m.upgradeSetActiveOnOff[kUpgradePanel]) || isShown(w, m.objects[kSystemMapView]) ||
      isShown(w, m.objects[kGalaxyMapView]) || isShown(w, m.objects[kTravelSequence]) ||
      isShown(w, m.objects[kLandingSequence]) || isShown(w, m.objects[kColonyLostScreen]))
    return ShipView::Covered;
  if (isShown(w, m.objects[kShipInterior])) return ShipView::Interior;
  // With neither view shown the answer is also Covered, never a stale view.
  return isShown(w, m.objects[kShipExterior]) ? ShipView::Exterior : ShipView::Covered;
}

}  // namespace gs
