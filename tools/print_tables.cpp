// print_tables.cpp: prints the game's tables that the scene generators build
// from (the star systems, the upgrade catalogue and the stocks' names) as JSON on standard
// output, so that the tables stay written once, in the game's code.
//   build/dev/gs_print_tables > tables.json
//   python3 tools/make_ship_scene.py --tables tables.json
// ./dev scenes does both (assets/scenes/README.md).
#include <iostream>
#include <nlohmann/json.hpp>

#include "ship/star_systems.h"
#include "ship/stock_names.h"
#include "ship/upgrade_catalog.h"

int main() {
  nlohmann::ordered_json out;
  out["stars"] = nlohmann::ordered_json::array();
  for (const gs::StarSystem& star : gs::starSystems())
    out["stars"].push_back({{"name", star.name}, {"music", gs::musicClipOf(star)}});
  out["upgrades"] = nlohmann::ordered_json::array();
  for (const gs::UpgradeRow& row : gs::upgradeCatalog()) {
    nlohmann::ordered_json prices = nlohmann::ordered_json::array();
    for (int i = 0; i < row.partCount; ++i) {
      const gs::CostPart& part = row.parts[static_cast<std::size_t>(i)];
      prices.push_back({{"stock", part.stock == gs::Stock::Raw ? "raw" : "ship"}, {"slot", part.slot}});
    }
    out["upgrades"].push_back({{"operation", row.operation}, {"prices", prices}});
  }
  // The translation keys that name the stocks, by RawResource and by ShipResource slot.
  auto names = [](const auto& keys) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::string_view key : keys) list.push_back(std::string(key));
    return list;
  };
  out["stockNames"] = {{"raw", names(gs::kRawResourceNames)}, {"ship", names(gs::kShipResourceNames)}};
  std::cout << out.dump(1) << "\n";
  return 0;
}
