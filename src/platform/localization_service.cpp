// localization_service.cpp: languages held by the localisation object.
#include "platform/localization_service.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/world.h"

namespace gs {

void LocalizationService::addLanguage(const std::string& name) {
  if (std::find(languages.begin(), languages.end(), name) == languages.end()) languages.push_back(name);
  if (!current.empty()) return;
  current = name;
  // The first instance speaks for the scene: its language is the one the labels read.
  if (first(world()) == this) world().setCurrentLanguage(current);
}

void LocalizationService::setCurrentLanguageEverywhere(World& world, const std::string& name) {
  for (ObjectId id : world.objects()) {
    if (GameObject* o = world.get(id))
      for (const auto& b : o->behaviours())
        if (auto* service = b->as<LocalizationService>()) service->current = name;
  }
  world.setCurrentLanguage(name);
}

LocalizationService* LocalizationService::first(const World& world) { return world.findBehaviour<LocalizationService>(); }

void LocalizationService::describe(ClassBuilder<LocalizationService>& c) {
  c.field("languages", &LocalizationService::languages).privateField("current", &LocalizationService::current);
}

}  // namespace gs
