// shipped_scenes.h: the shipped scenes read and checked as the game reads
// them, with a walk over every object and its ancestors, and the shipped font.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "frontend/font.h"
#include "game_classes.h"
#include "platform/scene_file.h"
#include "platform/translations.h"
#include "state/shared_names.h"
#include "support/shipped_atlas.h"  // shippedFont()
#include "support/star_names.h"

namespace gs::test {

// The scenes the game ships: the ship's and one per row of the star table.
inline std::vector<std::string> shippedSceneNames() {
  std::vector<std::string> names{std::string(kShipScene)};
  for (const std::string& star : starNames()) names.push_back(star);
  return names;
}

// The scene as the game reads it from assets/scenes.
inline SceneDesc shippedScene(const std::string& name) {
  return readSceneFile(name, std::string(GS_ASSETS_DIR) + "/scenes/" + name + ".json", gameClasses());
}

// The object names a reference array of a scene holds (an empty name for none).
inline const std::vector<std::string>& namesIn(const FieldValue& value) {
  return std::get<std::vector<std::string>>(value);
}

// The scene's value of a behaviour's field as JSON, or null when the scene leaves the
// default; a reference is its object's name, null for none.
inline nlohmann::json fieldOf(const ObjectDesc& o, const char* cls, const char* field) {
  for (const BehaviourDesc& b : o.behaviours)
    if (b.cls->name == cls)
      for (const auto& [f, value] : b.values)
        if (f->name == field) {
          auto name = [](const std::string& n) { return n.empty() ? nlohmann::json() : nlohmann::json(n); };
          if (isReferenceKind(f->kind) && std::holds_alternative<std::string>(value))
            return name(std::get<std::string>(value));
          if (isReferenceKind(f->kind)) {
            nlohmann::json names = nlohmann::json::array();
            for (const std::string& n : namesIn(value)) names.push_back(name(n));
            return names;
          }
          return std::visit(
              [](const auto& v) -> nlohmann::json {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Vec3>) return {v.x, v.y, v.z};
                else return v;
              },
              value);
        }
  return nullptr;
}

// The object carries a behaviour of the class.
inline bool has(const ObjectDesc& o, const char* cls) {
  for (const BehaviourDesc& b : o.behaviours)
    if (b.cls->name == cls) return true;
  return false;
}

// The translated texts the game ships.
inline const Translations& shippedTexts() {
  static const Translations texts = [] {
    Translations t;
    t.load(std::string(GS_ASSETS_DIR) + "/i18n/strings.json");
    return t;
  }();
  return texts;
}

// The languages the game's texts are written in: every one that any text has
// (the labels test checks that every text has them all).
inline const std::vector<std::string>& shippedLanguages() {
  static const std::vector<std::string> languages = [] {
    std::set<std::string> seen;
    for (const auto& [key, texts] : shippedTexts().all())
      for (const auto& [language, text] : texts) seen.insert(language);
    return std::vector<std::string>(seen.begin(), seen.end());
  }();
  return languages;
}

// Calls `visit` for every object, with its ancestors from the top down.
inline void walkObjects(const SceneDesc& scene,
                        const std::function<void(const ObjectDesc&, const std::vector<const ObjectDesc*>&)>& visit) {
  std::vector<const ObjectDesc*> ancestors;
  std::function<void(const ObjectDesc&)> walk = [&](const ObjectDesc& o) {
    visit(o, ancestors);
    ancestors.push_back(&o);
    for (const ObjectDesc& c : o.children) walk(c);
    ancestors.pop_back();
  };
  for (const ObjectDesc& o : scene.objects) walk(o);
}

// The bodies a star-system scene offers: the `bodies` list of its body selector.
inline std::size_t bodyCount(const SceneDesc& scene) {
  std::size_t count = 0;
  walkObjects(scene, [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
    const nlohmann::json bodies = fieldOf(o, "SelectBody", "bodies");
    if (!bodies.is_null()) count = bodies.size();
  });
  return count;
}

}  // namespace gs::test
