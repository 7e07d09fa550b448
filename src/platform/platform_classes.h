// platform_classes.h: registers the scene behaviours the platform itself
// offers (the localisation service, panels, pages, notices, the session's
// controls), for the game's registry and the platform's tests alike.
#pragma once

namespace gs {

class ClassRegistry;

void registerPlatformClasses(ClassRegistry& registry);

}  // namespace gs
