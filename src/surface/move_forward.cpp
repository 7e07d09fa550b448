// move_forward.cpp: the shot's flight and life time.
#include "surface/move_forward.h"

#include "platform/world.h"

namespace gs {

// With the default fields a shot covers about 15 units in its one second of life, since both the
// step and the countdown scale with the frame time.
void MoveForward::describe(ClassBuilder<MoveForward>& c) {
  c.field("maxSpeed", &MoveForward::maxSpeed).field("timer", &MoveForward::timer);
}

void MoveForward::onFrame() {
  GameObject& me = self();
  me.setPosition(me.position() - rotateZ({0.0f, maxSpeed * deltaTime(), 0.0f}, me.rotation()));
  timer -= deltaTime();
  if (timer <= 0.0f) world().destroy(me.id());
}

}  // namespace gs
