// font_test.cpp: the shipped font, UTF-8 and the label layout.
#include "frontend/font.h"

#include <gtest/gtest.h>

#include "support/shipped_atlas.h"

namespace gs::test {
namespace {

TEST(Utf8, DecodesAndReplacesBrokenSequences) {
  // For the two-byte C3 A7, the low bits give 3 * 64 + 0x27 = 0xE7. A broken sequence gives one
  // replacement mark and does not swallow the next character, so the bracket after C3 survives.
  const std::pair<std::string, std::vector<std::uint32_t>> cases[] = {
      {"Ab", {'A', 'b'}},
      {"\xC3\xA7\xC3\xA3o", {0xE7, 0xE3, 'o'}},      // ção
      {"\xE2\x80\x94", {0x2014}},                     // em dash
      {"\xC3", {0xFFFD}},                             // cut short
      {"\xC3(", {0xFFFD, '('}},                       // bad continuation
      {"\xFF", {0xFFFD}}};
  for (const auto& [text, expected] : cases) {
    std::vector<std::uint32_t> got;
    // nextCodepoint moves i itself and must do so on broken bytes too, or this loop would never
    // end.
    for (std::size_t i = 0; i < text.size();) got.push_back(nextCodepoint(text, i));
    EXPECT_EQ(got, expected) << text;
  }
}

TEST(Font, HasEveryEnglishAndPortugueseLetter) {
  const Font& f = shippedFont();
  const std::string letters = "AZaz09 çÇãõáéíóúâêôàÃÕÁÉÍÓÚÂÊÔÀ!?.,:;%-+()€—…“”";
  for (std::size_t i = 0; i < letters.size();) {
    const std::uint32_t cp = nextCodepoint(letters, i);
    const Glyph* g = f.glyph(cp);
    ASSERT_NE(g, nullptr) << cp;
    // An unknown letter gets a glyph too, so a non-null result alone does not show that the font
    // has this one.
    EXPECT_EQ(g->codepoint, cp);
  }
  EXPECT_EQ(f.glyph(0x4E2D)->codepoint, 0xFFFDu);  // a Chinese letter shows the replacement mark
}

TEST(Font, EdgesStayAboutOnePixelSoftAtAnySize) {
  const Font& f = shippedFont();
  EXPECT_GT(f.softness(12), f.softness(48));
  EXPECT_GT(f.softness(48), f.softness(200));
}

TEST(TextLayout, WrapsToTheBoxAndShrinksToItsHeight) {
  const Font& f = shippedFont();
  TextLayout layout;
  DrawList list;
  TextLabel label;
  label.size = 20;
  // A box width of 0 sets no limit, so the text stays on one line.
  label.box = {0, 0, 0};
  EXPECT_EQ(layout.draw(list, f, {}, "one two three four five six", label, {}).lines, 1u);
  // 3 + 3 + 5 + 4 + 4 + 3 letters make 22. The list is not cleared here, so the count has to come
  // before the next draw.
  EXPECT_EQ(list.vertices().size(), 22u * 6);  // one quad per letter, none for spaces

  label.box = {120, 0, 0};
  EXPECT_GT(layout.draw(list, f, {}, "one two three four five six", label, {}).lines, 1u);

  label.box = {120, 30, 0};
  EXPECT_LT(layout.draw(list, f, {}, "one two three four five six", label, {}).size, 20.0f);  // shrunk to fit the height
}

}  // namespace
}  // namespace gs::test
