// game_classes.cpp: every behaviour class of the game, registered by name.
// A new behaviour class is added here once.
#include "platform/localization_service.h"
#include "platform/reflection.h"
#include "state/colony_fields.h"

namespace gs {

const ClassRegistry& gameClasses() {
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    registerColonyFields(r);
    r.add<LocalizationService>("LocalizationService");
    return r;
  }();
  return registry;
}

}  // namespace gs
