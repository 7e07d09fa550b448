// notice_test.cpp: messages composed in the player's language and the notices
// that show them: a told channel reaches its own notices only, each shows
// for its seconds and then hides, and a change of language writes it again.
#include <gtest/gtest.h>

#include "platform/message.h"
#include "platform/notice.h"
#include "platform/world.h"
#include "support/world_fixture.h"

namespace gs::test {
namespace {

class NoticeTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.25f;
  void SetUp() override {
    world = translatedTestWorld("Notices");
    world->step(kDt);
  }
  std::string rendered(const Message& m) {
    std::string out = "old text";
    renderMessage(*world, m, out);
    return out;
  }
  std::string text(const char* name) { return std::string(world->labelText(*world->findByName(name))); }
  bool shown(const char* name) { return world->findByName(name)->activeSelf(); }
  std::unique_ptr<World> world;
};

TEST_F(NoticeTest, AMessageFillsItsSlotsInTheWorldsLanguage) {
  const Message m = Message("short").key("carbon").whole(20).whole(12.9f);
  EXPECT_EQ(rendered(m), "Carbon: needs 20, you have 12");
  EXPECT_EQ(rendered(Message("short").text("Metal").whole(-0.5f).number(12.5f)), "Metal: needs 0, you have 12.5");
  world->setCurrentLanguage("Portuguese");
  EXPECT_EQ(rendered(m), "Carbono: precisa de 20, tem 12");
  // Untranslated: the English text, else the key itself; a slot the message lacks writes nothing.
  EXPECT_EQ(rendered(Message("onlyEnglish").whole(1).whole(2)), "2 before 1");
  EXPECT_EQ(rendered(Message("nowhere")), "nowhere");
  // Slots past the last are dropped, not written out of bounds.
  Message many("short");
  for (int i = 0; i < 10; ++i) many.whole(static_cast<float>(i));
  EXPECT_EQ(many.size(), Message::kMaxArgs);
}

TEST_F(NoticeTest, ATellShowsTheNoticesOfItsChannelOnlyForTheirSeconds) {
  EXPECT_TRUE(Notice::tell(*world, "short", Message("short").key("carbon").whole(20).whole(12)));
  EXPECT_FALSE(Notice::tell(*world, "nobody listens", Message("greeting")));
  EXPECT_TRUE(shown("ShortNotice"));
  EXPECT_TRUE(shown("SecondShortNotice"));
  EXPECT_FALSE(shown("OtherNotice"));
  EXPECT_EQ(text("ShortNotice"), "Carbon: needs 20, you have 12");
  world->step(1.5f);
  EXPECT_TRUE(shown("ShortNotice"));
  world->step(0.75f);
  EXPECT_FALSE(shown("ShortNotice")) << "its two seconds are up";
  EXPECT_TRUE(shown("SecondShortNotice")) << "the default is four";
}

TEST_F(NoticeTest, ANoticeInViewFollowsTheLanguage) {
  Notice::tell(*world, "short", Message("short").key("carbon").whole(20).whole(12));
  world->setCurrentLanguage("Portuguese");
  world->step(kDt);
  EXPECT_EQ(text("ShortNotice"), "Carbono: precisa de 20, tem 12");
}

}  // namespace
}  // namespace gs::test
