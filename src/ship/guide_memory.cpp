// guide_memory.cpp: the guide's seen flag and progress.
//
// Until the player's settings have a store of their own, the seen flag lasts
// as long as the program: a new start shows the guide again.
#include "ship/guide_memory.h"

namespace gs {

namespace {
bool seen = false;
GuideProgress progress;
}  // namespace

bool guideSeen(const World&) { return seen; }
void rememberGuideSeen(World&, bool value) { seen = value; }

GuideProgress& guideProgress() { return progress; }

void resetGuide() {
  seen = false;
  progress = {};
}

}  // namespace gs
