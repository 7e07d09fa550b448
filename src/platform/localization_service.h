// localization_service.h: the behaviour that carries the localisation service.
//
// The scene's localisation object holds the languages it was given and hands
// the current one to the world, which the labels read their translation keys
// in. A language added first to the first instance becomes current, so a saved
// choice shows from the first frame.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class LocalizationService : public Behaviour {
 public:
  std::vector<std::string> languages;  // names added so far
  std::string current;

  // Adds a language by name; a name it already holds is accepted.
  void addLanguage(const std::string& name);
  // Sets the current language of every instance, and so of the world's labels.
  static void setCurrentLanguageEverywhere(World& world, const std::string& name);
  // The first instance in the world, or null.
  static LocalizationService* first(const World& world);

  static void describe(ClassBuilder<LocalizationService>& c);
};

}  // namespace gs
