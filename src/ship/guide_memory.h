// guide_memory.h: what the game remembers of the first-minute guide: whether
// the player has seen it through (finished or skipped), which belongs with the
// player's settings and outlives the program, and the step a guide under way
// has reached, which outlives the ship scene's reloads within one session.
#pragma once

namespace gs {

class World;

bool guideSeen(const World& world);
void rememberGuideSeen(World& world, bool seen);

// The step a guide under way has reached (from 0), and whether one was asked for again.
struct GuideProgress {
  int step = 0;
  bool replaying = false;
};
GuideProgress& guideProgress();

// A new session: the guide as a new player meets it (program start; tests start fresh with it).
void resetGuide();

}  // namespace gs
