// labels_test.cpp: every text label of every shipped scene, in English and in
// Portuguese, is translated and drawable with the shipped font, and every text
// of strings.json is shown by some scene. How big the texts are, whether they
// fit and read well on each screen: screens_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "content/shipped_scenes.h"
#include "frontend/font.h"
#include "platform/translations.h"
#include "support/shipped_atlas.h"

namespace gs::test {
namespace {

// The texts a label shows: its translations, or its literal text.
std::vector<std::pair<std::string, std::string>> textsOf(const TextLabel& label) {
  std::vector<std::pair<std::string, std::string>> out;
  if (label.key.empty()) {
    out.emplace_back("literal", label.text);
    return out;
  }
  for (const std::string& language : shippedLanguages()) {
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

// The dotted names that the game's code writes as string literals ("notice.short", "playerInfo.dat"):
// among them the translation keys of the messages it composes (platform/message.h).
std::set<std::string> codeLiterals() {
  std::set<std::string> out;
  const std::regex literal("\"([A-Za-z][A-Za-z0-9]*(\\.[A-Za-z0-9]+)+)\"");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(GS_ASSETS_DIR) + "/../src")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
      out.insert((*it)[1].str());
  }
  return out;
}

TEST(ShippedTexts, EveryTextIsShownSomewhereInBothLanguages) {
  std::set<std::string> keys;
  for (const std::string& name : shippedSceneNames())
    walkObjects(shippedScene(name), [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
      if (o.label && !o.label->key.empty()) keys.insert(o.label->key);
      // An icon's name, shown when a finger asks (frontend/icon_tips.h).
      if (o.look && !o.look->tip.empty()) {
        keys.insert(o.look->tip);
        for (const std::string& language : shippedLanguages())
          EXPECT_NE(shippedTexts().find(o.look->tip, language), nullptr) << o.name << "'s tip in " << language;
      }
    });
  const std::set<std::string> code = codeLiterals();
  for (const auto& [key, texts] : shippedTexts().all()) {
    EXPECT_TRUE(keys.count(key) || code.count(key)) << "no scene shows '" << key << "' and no code names it";
    for (const std::string& language : shippedLanguages()) EXPECT_TRUE(texts.count(language)) << key << " " << language;
  }
}

TEST(ShippedTexts, EveryKeyTheCodeNamesIsTranslated) {
  // A literal that starts as some key does ("notice.", "galaxy.") is a key, and must have its texts.
  std::set<std::string> families;
  for (const auto& [key, texts] : shippedTexts().all()) families.insert(key.substr(0, key.find('.') + 1));
  int named = 0;
  for (const std::string& literal : codeLiterals()) {
    if (!families.count(literal.substr(0, literal.find('.') + 1))) continue;
    ++named;
    for (const std::string& language : shippedLanguages()) {
      const std::string* t = shippedTexts().find(literal, language);
      EXPECT_TRUE(t && !t->empty()) << "the code names '" << literal << "' but it has no " << language << " text";
    }
  }
  EXPECT_GT(named, 20);
}

TEST(ShippedTexts, EveryTextIsDrawableWithTheShippedFont) {
  // The code composes some texts from these, so a scene's labels do not show them all.
  for (const auto& [key, texts] : shippedTexts().all())
    for (const auto& [language, text] : texts)
      for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = nextCodepoint(text, i);
        EXPECT_NE(shippedFont().glyph(cp), nullptr) << "no glyph U+" << std::hex << cp << " in " << key << ", " << language;
      }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedLabels, ::testing::ValuesIn(shippedSceneNames()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace gs::test
