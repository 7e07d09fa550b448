// sound_on_create.cpp: the sound of an object as it appears.
#include "platform/sound_on_create.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace gs {

void SoundOnCreate::describe(ClassBuilder<SoundOnCreate>&) {}

void SoundOnCreate::onCreate() { world().playSound(SoundRef{self().id()}); }

}  // namespace gs
