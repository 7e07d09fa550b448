// notice.cpp: showing, rewriting and hiding a timed message.
#include "platform/notice.h"

#include "platform/world.h"

namespace gs {

// Shows a message for a set time on each matching notice of a channel. Telling stores the message,
// sets its end time, writes the label and activates the object; the frame step then hides it or
// rewrites it.
void Notice::describe(ClassBuilder<Notice>& c) {
  c.field("channel", &Notice::channel).field("label", &Notice::label).field("seconds", &Notice::seconds);
}

bool Notice::tell(World& world, std::string_view channel, const Message& message) {
  bool told = false;
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    // Inactive objects are not skipped, because a hidden notice must be found to be shown.
    if (!o || o->isTemplate() || o->destroyPending()) continue;
    if (Notice* notice = o->behaviour<Notice>(); notice && notice->channel == channel) {
      notice->show(message);
      told = true;
    }
  }
  return told;
}

void Notice::show(const Message& message) {
  message_ = message;
  until_ = world().time() + seconds;
  write();
  world().setActive(self().id(), true);
}

void Notice::write() {
  language_ = world().currentLanguage();
  renderMessage(world(), message_, text_);
  world().setText(label, text_);
}

void Notice::onFrame() {
  if (world().time() >= until_) {
    world().setActive(self().id(), false);
    return;
  }
  if (language_ != world().currentLanguage()) write();
}

}  // namespace gs
