// state_classes.cpp: the behaviour classes of the save manager, by name.
#include "state/state_classes.h"

#include "platform/reflection.h"
#include "state/game_manager.h"

namespace gs {

void registerStateClasses(ClassRegistry& registry) { registry.add<GameManager>("GameManager"); }

}  // namespace gs
