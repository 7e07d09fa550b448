// message.cpp: translating and filling a message's pattern.
#include "platform/message.h"

#include "platform/number_text.h"
#include "platform/world.h"

namespace gs {

// Turns a message into text: the pattern is looked up as a translation key, then each slot is
// filled according to its argument's kind. Pattern and key arguments share one fallback chain for
// languages. Equality compares the pattern and the arguments in use, not the rendered text.
bool operator==(const Message& a, const Message& b) {
  if (a.pattern_ != b.pattern_ || a.count_ != b.count_) return false;
  for (std::size_t i = 0; i < a.count_; ++i) {
    const MessageArg &x = a.args_[i], &y = b.args_[i];
    if (x.kind != y.kind || x.text != y.text || x.value != y.value) return false;
  }
  return true;
}

std::string_view translatedText(const World& world, std::string_view key) {
  if (const std::string* t = world.translations().find(key, world.currentLanguage())) return *t;
  if (const std::string* t = world.translations().find(key, "English")) return *t;
  // The result here is a view of the caller's own key, so that text must outlive it.
  return key;
}

namespace {

void appendArg(const World& world, const MessageArg& a, std::string& out) {
  switch (a.kind) {
    case MessageArg::Kind::Text: out += a.text; break;
    case MessageArg::Kind::Key: out += translatedText(world, a.text); break;
    case MessageArg::Kind::Whole: appendTruncatedIntText(out, a.value); break;
    case MessageArg::Kind::Number: appendFloatText(out, a.value); break;
  }
}

}  // namespace

void renderMessage(const World& world, const Message& message, std::string& out) {
  // Cleared before anything is read, so no view in the message may point into `out`.
  out.clear();
  const std::string_view pattern = translatedText(world, message.pattern());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // "{N}" with one digit N from 1 names a slot; anything else is copied.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const std::size_t slot = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (slot < message.size()) appendArg(world, message.arg(slot), out);
      // With the loop's own step this passes all three characters of "{1}".
      i += 2;
      continue;
    }
    out += pattern[i];
  }
}

}  // namespace gs
