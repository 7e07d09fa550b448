// sound_switch.cpp: the mute button.
#include "platform/sound_switch.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace gs {

void SoundSwitch::describe(ClassBuilder<SoundSwitch>& c) {
  c.field("sound", &SoundSwitch::sound).op("Toggle", &SoundSwitch::Toggle);
}

void SoundSwitch::onStart() {
  if (const AudioBackend* audio = world().audio()) muted_ = audio->muted();
  self().animator.setBool(kMutedParam, muted_);
}

void SoundSwitch::Toggle() {
  AudioBackend* audio = world().audio();
  muted_ = !(audio ? audio->muted() : muted_);
  if (audio) audio->setMuted(muted_);
  self().animator.setBool(kMutedParam, muted_);
  if (!muted_) world().playSound(sound);
}

}  // namespace gs
