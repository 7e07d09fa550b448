// ship_classes.cpp: the behaviour classes of the ship scene, by name.
#include "ship/ship_classes.h"

#include "platform/reflection.h"
#include "ship/select_body.h"

namespace gs {

void registerShipClasses(ClassRegistry& registry) {
  registry.add<SelectBody>("SelectBody");
}

}  // namespace gs
