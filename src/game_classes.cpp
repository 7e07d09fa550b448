// game_classes.cpp: every behaviour class of the game, registered by name.
// Each subsystem registers its own classes in its *_classes.cpp file.
#include "game_classes.h"

#include "platform/platform_classes.h"
#include "ship/ship_classes.h"
#include "state/colony_fields.h"
#include "state/state_classes.h"
#include "surface/surface_classes.h"

namespace gs {

const ClassRegistry& gameClasses() {
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    registerColonyFields(r);
    registerPlatformClasses(r);
    registerStateClasses(r);
    registerShipClasses(r);
    registerSurfaceClasses(r);
    return r;
  }();
  return registry;
}

}  // namespace gs
