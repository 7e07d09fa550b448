// conflict_notice.cpp: the riot's notices follow the conflict flag and the kill count.
#include "ship/conflict_notice.h"

#include "platform/number_text.h"
#include "platform/world.h"
#include "state/colony_state.h"

namespace gs {

void ConflictNotice::describe(ClassBuilder<ConflictNotice>& c) {
  c.field("shown", &ConflictNotice::shown).field("counters", &ConflictNotice::counters);
}

void ConflictNotice::onFrame() {
  const ColonyState& c = colony();
  for (ObjectRef o : shown) world().setActive(o.id, c.ship.populationIsInConflict);
  text_.clear();
  appendIntText(text_, c.npc.inimigosMortos);
  text_ += '/';
  appendIntText(text_, kKillsThatClearUnrest);
  for (LabelRef l : counters) world().setText(l, text_);
}

}  // namespace gs
