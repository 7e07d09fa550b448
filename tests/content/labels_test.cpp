// labels_test.cpp: every text label of every shipped scene, in English and in
// Portuguese: translated, drawable with the shipped font, fitting its box at
// the 1280 x 720 reference layout without shrinking, at least 18 px high and
// with a contrast of 4.5:1 against its backdrop; and every button a touch
// target of 48 x 48 or more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "content/shipped_scenes.h"
#include "frontend/font.h"
#include "frontend/screen_layout.h"
#include "platform/translations.h"

namespace gs::test {
namespace {

constexpr float kMinTextPixels = 18.0f;
constexpr float kMinContrast = 4.5f;
constexpr float kMinTouch = 48.0f;
const char* const kLanguages[] = {"English", "Portuguese"};

const Font& shippedFont() {
  static const Font font = [] {
    Font f;
    std::string reason;
    EXPECT_TRUE(f.load(std::string(GS_ASSETS_DIR) + "/fonts/DejaVuSans-subset.ttf", reason)) << reason;
    return f;
  }();
  return font;
}

const Translations& shippedTexts() {
  static const Translations texts = [] {
    Translations t;
    t.load(std::string(GS_ASSETS_DIR) + "/i18n/strings.json");
    return t;
  }();
  return texts;
}

// Relative luminance of a colour, as the contrast rule defines it.
float luminance(Color c) {
  auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float contrast(Color a, Color b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The colour drawn behind a label: its own look and its ancestors' looks,
// nearest first, blended down to the first opaque one. Empty when none is opaque.
std::optional<Color> backdrop(const ObjectDesc& o, const std::vector<const ObjectDesc*>& ancestors) {
  std::vector<const Look*> layers;
  if (o.look) layers.push_back(&*o.look);
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
    if ((*it)->look) layers.push_back(&*(*it)->look);
  std::vector<Color> over;
  for (const Look* l : layers) {
    if (l->shape == Shape::Image || l->color.a <= 0.0f || !l->filled) continue;
    if (l->color.a < 1.0f) {
      over.push_back(l->color);
      continue;
    }
    Color c = l->color;
    for (auto it = over.rbegin(); it != over.rend(); ++it)
      c = {it->r * it->a + c.r * (1 - it->a), it->g * it->a + c.g * (1 - it->a), it->b * it->a + c.b * (1 - it->a), 1};
    return c;
  }
  return std::nullopt;
}

// The drawing space of a label: its object's look, else the nearest ancestor's.
Space labelSpace(const ObjectDesc& o, const std::vector<const ObjectDesc*>& ancestors) {
  if (o.look) return o.look->space;
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
    if ((*it)->look) return (*it)->look->space;
  return Space::Screen;
}

// Layout pixels per world unit through the scene's camera.
float pixelsPerUnit(const SceneDesc& scene) {
  for (const ObjectDesc& o : scene.objects)
    if (o.name == "Main Camera") return kLayoutHeight / (kCameraHeight * o.scale.y);
  return kLayoutHeight / kCameraHeight;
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

TEST_P(ShippedLabels, AreTranslatedFitTheirBoxesAndReadWell) {
  const SceneDesc scene = shippedScene(GetParam());
  const float perUnit = pixelsPerUnit(scene);
  int labels = 0;
  walkObjects(scene, [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>& ancestors) {
    if (!o.label) return;
    ++labels;
    const TextLabel& label = *o.label;
    SCOPED_TRACE(o.name);
    const float pixels = labelSpace(o, ancestors) == Space::Screen ? label.size : label.size * perUnit;
    EXPECT_GE(pixels, kMinTextPixels) << "text too small";
    ASSERT_GT(label.box.x, 0) << "a label needs a box to fit in";
    ASSERT_GT(label.box.y, 0) << "a label needs a box to fit in";
    const std::optional<Color> behind = backdrop(o, ancestors);
    ASSERT_TRUE(behind) << "no solid backdrop behind the text";
    EXPECT_GE(contrast(label.color, *behind), kMinContrast);
    for (const auto& [language, text] : textsOf(label)) {
      EXPECT_FALSE(text.empty()) << language;
      for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = nextCodepoint(text, i);
        EXPECT_NE(shippedFont().glyph(cp), nullptr) << "no glyph U+" << std::hex << cp << " in " << language;
      }
      DrawList list;
      TextLayout layout;
      EXPECT_GE(layout.draw(list, shippedFont(), Xform{}, text, label, label.color).size, label.size * 0.999f)
          << language << " text overflows its box: \"" << text << "\"";
    }
  });
  EXPECT_GT(labels, 0);
}

TEST_P(ShippedLabels, ButtonsAreTouchTargetsOfAtLeast48Pixels) {
  walkObjects(shippedScene(GetParam()), [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
    if (!o.button) return;
    const Vec3 size = o.look ? Vec3{o.look->size.x * o.scale.x, o.look->size.y * o.scale.y, 0}
                             : (o.label ? o.label->box : Vec3{});
    EXPECT_GE(std::fabs(size.x), kMinTouch) << o.name;
    EXPECT_GE(std::fabs(size.y), kMinTouch) << o.name;
  });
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
