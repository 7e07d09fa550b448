// deposit_sign.cpp: a tapped deposit names itself and its reach.
#include "surface/deposit_sign.h"

#include "platform/message.h"
#include "platform/notice.h"
#include "platform/world.h"
#include "state/shared_names.h"
#include "surface/collect_resources.h"

namespace gs {

// A tap asks the CollectResources on the same object whether the astronaut is in reach, then posts
// the matching notice.
void DepositSign::describe(ClassBuilder<DepositSign>& c) {
  c.field("name", &DepositSign::name).op("Tapped", &DepositSign::Tapped);
}

void DepositSign::Tapped() {
  const CollectResources* deposit = self().behaviour<CollectResources>();
  // On an object without CollectResources, a tap says nothing.
  if (!deposit) return;
  const bool near = deposit->inReach();
  Notice::tell(world(), kCollectChannel, Message(near ? "notice.collect.near" : "notice.collect.far").key(name));
}

}  // namespace gs
