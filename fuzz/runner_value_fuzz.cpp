// runner_value_fuzz.cpp: feeds arbitrary bytes to the headless runner as the
// VALUE of its set and expect commands, on colony fields of every kind. Any
// input must be taken or refused with the runner's error, never crash (a
// library exception escaping is a fault too), and whatever a set takes must
// still save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "game_classes.h"
#include "platform/world.h"
#include "runner/runner.h"
#include "state/colony_state.h"
#include "state/game_manager.h"

namespace {

// A world without scenes or a data directory: the colony's class-wide fields are all it offers.
gs::Runner& runner() {
  static gs::World world(gs::WorldDesc{&gs::gameClasses(), {}, {}, {}, 1});
  static std::ostringstream out;
  static gs::Runner r(world, 1.0f / 60.0f, out);
  return r;
}

constexpr const char* kPaths[] = {
    "SpaceShipManager.counter",          "SpaceShipManager.maxResourcesQuant", "SpaceShipManager.maxResourcesQuant[2]",
    "SpaceShipManager.nomeDoSistema",    "SpaceShipManager.populationIsHealthy", "Player.suitTemperature",
    "SpaceShipManager.rawResources[6]",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string value(reinterpret_cast<const char*>(data), size);
  gs::resetColonyToNewGame();
  for (const char* path : kPaths) {
    for (const char* command : {"set ", "expect "}) {
      try {
        runner().execute(command + std::string(path) + " " + value);
      } catch (const std::runtime_error&) {  // the runner's faults and failed expects
      }
    }
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!gs::encodeSave(gs::colony(), bytes, reason)) std::abort();
  }
  return 0;
}
