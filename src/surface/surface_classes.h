// surface_classes.h: registers the behaviour classes of the star-system scenes.
#pragma once

namespace gs {

class ClassRegistry;

void registerSurfaceClasses(ClassRegistry& registry);

}  // namespace gs
