// effect_lifetime.h: the short life of a feedback effect on the ship.
//
// The resource buttons copy an effect template and keep no reference to the
// copy; this behaviour on the template lets each copy remove itself, so the
// copies do not pile up over a long stay on the ship.
//
//   {"class": "EffectLifetime", "fields": {"seconds": 1.5}}
#pragma once

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class EffectLifetime : public Behaviour {
 public:
  float seconds = 1.5f;

  void onStart() override;
  void Expire();

  static void describe(ClassBuilder<EffectLifetime>& c);
};

}  // namespace gs
