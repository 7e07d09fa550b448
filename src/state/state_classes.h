// state_classes.h: registers the behaviour classes of the save manager.
#pragma once

namespace gs {

class ClassRegistry;

void registerStateClasses(ClassRegistry& registry);

}  // namespace gs
