// panel_toggle.cpp: opening and closing a visual panel from a button.
#include "platform/panel_toggle.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace gs {

void PanelToggle::describe(ClassBuilder<PanelToggle>& c) {
  c.field("panel", &PanelToggle::panel).field("sound", &PanelToggle::sound).op("Toggle", &PanelToggle::Toggle);
}

void PanelToggle::Toggle() {
  GameObject* shown = world().get(panel);
  if (!shown) return;
  world().setActive(panel.id, !shown->activeSelf());
  world().playSound(sound);
}

}  // namespace gs
