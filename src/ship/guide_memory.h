// guide_memory.h: what the game remembers of the first-minute guide: whether
// the player has seen it through (finished or skipped), which is one of the
// player's settings (platform/settings.h) and outlives the program and every
// colony, and the step a guide under way has reached, which outlives the ship
// scene's reloads within one run.
#pragma once

namespace gs {

class World;

bool guideSeen(const World& world);
void rememberGuideSeen(World& world);

// The step a guide under way has reached (from 0), and whether one was asked for again.
struct GuideProgress {
  int step = 0;
  bool replaying = false;
};
GuideProgress& guideProgress();

// The guide's progress as a new run starts it (tests start fresh with it).
void resetGuide();

}  // namespace gs
