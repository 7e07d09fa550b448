// ship_classes.h: registers the behaviour classes of the ship scene.
#pragma once

namespace gs {

class ClassRegistry;

void registerShipClasses(ClassRegistry& registry);

}  // namespace gs
