// effect_lifetime.cpp: a feedback effect that removes itself.
#include "ship/effect_lifetime.h"

#include "platform/world.h"

namespace gs {

// Counts the effect's life from its first frame.
void EffectLifetime::onStart() { invoke("Expire", seconds); }

// The effect has been seen; its object goes at the end of the frame.
void EffectLifetime::Expire() { world().destroy(self().id()); }

// The life in seconds, set on the template.
void EffectLifetime::describe(ClassBuilder<EffectLifetime>& c) {
  c.field("seconds", &EffectLifetime::seconds).op("Expire", &EffectLifetime::Expire);
}

}  // namespace gs
