// surface_classes.cpp: the behaviour classes of the star-system scenes, by name.
#include "surface/surface_classes.h"

#include "platform/reflection.h"

namespace gs {

void registerSurfaceClasses(ClassRegistry& /*registry*/) {}

}  // namespace gs
