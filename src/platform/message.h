// message.h: a text the game composes at run time in the player's language:
// a pattern from the translations with numbered slots, and what fills them.
//
//   "notice.short": { "English": "{1}: needs {2}, you have {3}", "Portuguese": "{1}: precisa de {2}, tem {3}" }
//   Message m = Message("notice.short").key("surface.collect.carbon").whole(20).whole(12.5f);
//   renderMessage(world, m, text);   // "Carbon: needs 20, you have 12"
//
// Every piece is a view of text that outlives the message (translation keys
// and names from the game's tables), so a message is copied freely and
// rendered again when the language changes, without allocating.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gs {

class World;

struct MessageArg {
  enum class Kind { Text, Key, Whole, Number };
  Kind kind = Kind::Text;
  std::string_view text;  // Text: shown as it is; Key: a translation key
  float value = 0.0f;     // Whole: truncated toward zero; Number: float text
};

class Message {
 public:
  static constexpr std::size_t kMaxArgs = 6;

  Message() = default;
  explicit Message(std::string_view pattern) : pattern_(pattern) {}

  // The next slot, in order: a translated key, a text shown as it is, a whole number or a float.
  Message& key(std::string_view k) { return add({MessageArg::Kind::Key, k, 0.0f}); }
  Message& text(std::string_view t) { return add({MessageArg::Kind::Text, t, 0.0f}); }
  Message& whole(float v) { return add({MessageArg::Kind::Whole, {}, v}); }
  Message& number(float v) { return add({MessageArg::Kind::Number, {}, v}); }

  std::string_view pattern() const { return pattern_; }
  std::size_t size() const { return count_; }
  const MessageArg& arg(std::size_t i) const { return args_[i]; }
  bool empty() const { return pattern_.empty(); }
  friend bool operator==(const Message& a, const Message& b);

 private:
  Message& add(MessageArg a) {
    if (count_ < kMaxArgs) args_[count_++] = a;
    return *this;
  }
  std::string_view pattern_;
  std::array<MessageArg, kMaxArgs> args_{};
  std::size_t count_ = 0;
};

// The text of `key` in the world's language, else in English, else the key itself.
std::string_view translatedText(const World& world, std::string_view key);

// Writes the message in the world's language into `out`: "{N}" takes slot N (from 1);
// a slot the message lacks writes nothing.
void renderMessage(const World& world, const Message& message, std::string& out);

}  // namespace gs
