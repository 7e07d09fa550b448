// spin.cpp: the spin of one frame.
#include "surface/spin.h"

#include "platform/world.h"

namespace gs {

void Spin::describe(ClassBuilder<Spin>& c) { c.field("speed", &Spin::speed); }

void Spin::onFrame() { self().rotateZ(speed * deltaTime()); }

}  // namespace gs
