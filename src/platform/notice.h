// notice.h: a message that shows for a few seconds where the scene put it:
// why a tap did nothing, or what just happened. The code names the notice by
// its channel; the scene decides where it stands and how it looks. No game
// rule reads it.
//
//   { "name": "JourneyNotice", "active": false, "look": ..., "label": {"key": "notice.short", ...},
//     "behaviours": [ { "class": "Notice", "fields": { "channel": "journey", "label": "JourneyNotice" } } ] }
//   Notice::tell(world, "journey", Message("notice.short").key(...).whole(190).whole(70));
#pragma once

#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/message.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class Notice : public Behaviour {
 public:
  std::string channel;   // what it tells of; the code names it
  LabelRef label;        // where the message is written
  float seconds = 4.0f;  // how long it stays

  // Shows `message` on every notice of `channel` in the scene; false when there is none.
  static bool tell(World& world, std::string_view channel, const Message& message);

  // Hides the notice once its time is up; writes it again when the language changes.
  void onFrame() override;
  // The message shown, or an empty one.
  const Message& message() const { return message_; }

  static void describe(ClassBuilder<Notice>& c);

 private:
  void show(const Message& message);
  void write();

  Message message_;
  double until_ = 0.0;
  std::string language_;
  std::string text_;
};

}  // namespace gs
