// labels_test.cpp: every text label of every shipped scene, in English and in
// Portuguese, is translated and drawable with the shipped font, and every text
// of strings.json is shown by some scene. How big the texts are, whether they
// fit and read well on each screen: screens_test.cpp.
#include <gtest/gtest.h>

#include <set>

#include "content/shipped_scenes.h"
#include "frontend/font.h"
#include "platform/translations.h"
#include "support/shipped_atlas.h"

namespace gs::test {
namespace {

const char* const kLanguages[] = {"English", "Portuguese"};

const Translations& shippedTexts() {
  static const Translations texts = [] {
    Translations t;
    t.load(std::string(GS_ASSETS_DIR) + "/i18n/strings.json");
    return t;
  }();
  return texts;
}

// The texts a label shows: its translations, or its literal text.
std::vector<std::pair<std::string, std::string>> textsOf(const TextLabel& label) {
  std::vector<std::pair<std::string, std::string>> out;
  if (label.key.empty()) {
    out.emplace_back("literal", label.text);
    return out;
  }
  for (const char* language : kLanguages) {
    const std::string* t = shippedTexts().find(label.key, language);
    if (!t || t->empty()) {
      ADD_FAILURE() << "no " << language << " text for '" << label.key << "'";
      continue;
    }
    out.emplace_back(language, *t);
  }
  return out;
}

class ShippedLabels : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLabels, AreTranslatedAndDrawableWithTheShippedFont) {
  int labels = 0;
  walkObjects(shippedScene(GetParam()), [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
    if (!o.label) return;
    ++labels;
    SCOPED_TRACE(o.name);
    ASSERT_GT(o.label->box.x, 0) << "a label needs a box to fit in";
    ASSERT_GT(o.label->box.y, 0) << "a label needs a box to fit in";
    for (const auto& [language, text] : textsOf(*o.label)) {
      EXPECT_FALSE(text.empty()) << language;
      for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = nextCodepoint(text, i);
        // A missing letter would show the replacement mark.
        const Glyph* g = shippedFont().glyph(cp);
        EXPECT_TRUE(g && g->codepoint == cp) << "no glyph U+" << std::hex << cp << " in " << language;
      }
    }
  });
  EXPECT_GT(labels, 0);
}

TEST(ShippedTexts, EveryTextIsShownSomewhereInBothLanguages) {
  std::set<std::string> keys;
  for (const std::string& name : shippedSceneNames())
    walkObjects(shippedScene(name), [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
      if (o.label && !o.label->key.empty()) keys.insert(o.label->key);
    });
  for (const auto& [key, texts] : shippedTexts().all()) {
    EXPECT_TRUE(keys.count(key)) << "no scene shows '" << key << "'";
    for (const char* language : kLanguages) EXPECT_TRUE(texts.count(language)) << key << " " << language;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedLabels, ::testing::ValuesIn(shippedSceneNames()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace gs::test
