// deposit_sign.h: a deposit that answers a tap. A new player taps what they
// want; the deposit's collect button only shows within its reach, so the
// deposit says what it holds and, out of reach, to walk closer (into the ring
// drawn around it). No game rule is involved: collecting stays the buttons'.
//
//   on the deposit: "button": {"target": "Body1Deposit1", "click": "Tapped"},
//   {"class": "DepositSign", "fields": {"name": "surface.collect.carbon"}}
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class DepositSign : public Behaviour {
 public:
  std::string name;  // translation key of what it holds

  // Tells the collect notice what the deposit holds and whether the astronaut can collect it from here.
  void Tapped();

  static void describe(ClassBuilder<DepositSign>& c);
};

}  // namespace gs
