// guide_memory.cpp: the guide's seen flag, in the player's settings, and its progress.
#include "ship/guide_memory.h"

#include "platform/world.h"

namespace gs {

namespace {
GuideProgress progress;
}  // namespace

bool guideSeen(const World& world) { return world.session().settings().guideSeen; }

void rememberGuideSeen(World& world) {
  Settings s = world.session().settings();
  if (s.guideSeen) return;
  s.guideSeen = true;
  world.session().changeSettings(s);
}

GuideProgress& guideProgress() { return progress; }

void resetGuide() { progress = {}; }

}  // namespace gs
