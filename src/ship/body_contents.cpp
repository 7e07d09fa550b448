// body_contents.cpp: a system scene's bodies, walked for their deposits and creatures.
#include "ship/body_contents.h"

#include <functional>
#include <variant>

#include "platform/log.h"
#include "platform/scene_file.h"
#include "platform/world.h"
#include "state/shared_names.h"

namespace gs {

namespace {

// Every object of a list and their children, depth first.
void walk(const std::vector<ObjectDesc>& objects, const std::function<void(const ObjectDesc&)>& visit) {
  for (const ObjectDesc& o : objects) {
    visit(o);
    walk(o.children, visit);
  }
}

// Returns a pointer into the scene description, so it is good only while that description lives.
// Null means that no behaviour of the class lists a value for the field.
const FieldValue* fieldOf(const ObjectDesc& o, std::string_view cls, std::string_view field) {
  for (const BehaviourDesc& b : o.behaviours)
    if (b.cls->name == cls)
      for (const auto& [info, value] : b.values)
        if (info->name == field) return &value;
  return nullptr;
}

bool carries(const ObjectDesc& o, std::string_view cls) {
  for (const BehaviourDesc& b : o.behaviours)
    if (b.cls->name == cls) return true;
  return false;
}

// The material a collect button gathers, or -1.
int materialOf(const ButtonDesc& button) {
  // The position in kCollectOperations doubles as the RawResource slot, so the order of that table
  // has to match the slots.
  for (std::size_t k = 0; k < kCollectOperations.size(); ++k)
    if (button.click == kCollectOperations[k]) return static_cast<int>(k);
  return -1;
}

}  // namespace

std::vector<BodyContents> bodyContentsOf(const SceneDesc& scene) {
  // The collect buttons, by name: a deposit names the one it shows.
  std::vector<std::pair<std::string, int>> buttons;
  // Buttons are gathered in a pass of their own, because a deposit may come earlier in the scene
  // than the button it names.
  walk(scene.objects, [&](const ObjectDesc& o) {
    if (o.button && materialOf(*o.button) >= 0) buttons.emplace_back(o.name, materialOf(*o.button));
  });
  // A missing field, a value that is not a string and a name without a collect button all end in
  // -1.
  auto materialShownBy = [&](const FieldValue* value) {
    const std::string* name = value ? std::get_if<std::string>(value) : nullptr;
    for (const auto& [button, material] : buttons)
      if (name && *name == button) return material;
    return -1;
  };
  std::vector<BodyContents> bodies;
  // The size of the list so far supplies the number: in the scene Rigel, the second name listed
  // gets the key "body.Rigel.2".
  walk(scene.objects, [&](const ObjectDesc& o) {
    if (const FieldValue* list = fieldOf(o, "SelectBody", "bodies"))
      if (const auto* names = std::get_if<std::vector<std::string>>(list))
        for (const std::string& name : *names)
          bodies.push_back({name, "body." + scene.name + "." + std::to_string(bodies.size() + 1)});
  });
  // Only the descendants of the object with the body's name are examined, so behaviours on that
  // object itself do not count.
  for (BodyContents& body : bodies) {
    walk(scene.objects, [&](const ObjectDesc& top) {
      if (top.name != body.object) return;
      walk(top.children, [&](const ObjectDesc& o) {
        if (carries(o, "CollectResources")) {
          // The test for m >= 0 keeps the -1 of an unknown button from being used as an index into
          // holds.
          if (const int m = materialShownBy(fieldOf(o, "CollectResources", "botao")); m >= 0) body.holds[m] = true;
          const FieldValue* science = fieldOf(o, "CollectResources", "clicked");
          // A deposit offers science data unless the scene says it does not.
          const bool* offered = science ? std::get_if<bool>(science) : nullptr;
          // An absent field counts as offered, a stored true does too, and a stored false or a
          // value of another type does not.
          if (!science || (offered && *offered)) body.holds[DadosCientificos] = true;
        }
        // A Spawner marks the body hostile whatever its tag, while an NPC has to carry the enemy
        // tag.
        if (carries(o, "Spawner") || (carries(o, "NPC") && o.tag == kEnemyTag)) body.hostiles = true;
        if (carries(o, "NPC") && (o.tag == kAlienTag || o.tag == kAllyTag)) body.wildlife = true;
      });
    });
  }
  return bodies;
}

std::vector<BodyContents> bodyContentsOf(World& world, std::string_view star) {
  try {
    return bodyContentsOf(world.sceneDesc(star));
  } catch (const SceneError& e) {
    // The fault is logged and an empty list returned, so the caller goes on as if the system had
    // no bodies.
    logFault(std::string("cannot tell what the bodies of ") + std::string(star) + " hold: " + e.what());
    return {};
  }
}

}  // namespace gs
