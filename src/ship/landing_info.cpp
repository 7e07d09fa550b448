// landing_info.cpp: a body's landing costs against the stocks, before landing.
#include "ship/landing_info.h"

#include "platform/number_text.h"
#include "platform/world.h"
#include "ship/stock_names.h"
#include "ship/refusals.h"
#include "state/landing_rules.h"

namespace gs {

namespace {

// Weighs the landing costs of the chosen body against the stocks, for a notice and for the line on
// the system map. LandingInfo::chosen finds the body's data among the world's objects;
// landingShortfall stops at the first cost that cannot be paid, while LandingBoard lists the costs
// above zero each frame and marks the short ones. Both read costs by the index of
// kLandingCostSlots, so the two lists must keep the same order and costs must be at least as long.
std::string_view nameOf(const LandingCostSlot& cost) {
  return cost.raw ? kRawResourceNames[cost.slot] : kShipResourceNames[cost.slot];
}

}  // namespace

void LandingInfo::describe(ClassBuilder<LandingInfo>& c) {
  c.field("system", &LandingInfo::system)
      .field("body", &LandingInfo::body)
      .field("costs", &LandingInfo::costs, kLandingCostSlots.size())
      .field("necessario", &LandingInfo::necessario);
}

const LandingInfo* LandingInfo::chosen(const World& world) {
  const ShipState& s = colony().ship;
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    const LandingInfo* info = o && !o->isTemplate() && !o->destroyPending() ? o->behaviour<LandingInfo>() : nullptr;
    // Both must match, because a body's number counts only within its own system map.
    if (info && info->body == s.bodySelection && info->system == s.nomeDoSistema) return info;
  }
  return nullptr;
}

Message landingShortfall(const LandingInfo& info, ColonyState& state) {
  for (std::size_t i = 0; i < kLandingCostSlots.size(); ++i) {
    const float have = landingCostStock(state, kLandingCostSlots[i]);
    if (have < static_cast<float>(info.costs[i]))
      return Message("notice.landing.short").key(nameOf(kLandingCostSlots[i])).whole(static_cast<float>(info.costs[i]))
          .whole(have);
  }
  return {};
}

void LandingBoard::describe(ClassBuilder<LandingBoard>& c) { c.field("line", &LandingBoard::line); }

void LandingBoard::onFrame() {
  World& w = world();
  ColonyState& state = colony();
  const LandingInfo* info = LandingInfo::chosen(w);
  text_.clear();
  if (!info) {
    text_ += translatedText(w, "landing.none");
  } else {
    // "Landing costs: Energy 8, Consumables 6, Carbon 1 (short). Sickness risk 21%"
    text_ += translatedText(w, "landing.costs");
    bool first = true;
    for (std::size_t i = 0; i < kLandingCostSlots.size(); ++i) {
      const int cost = info->costs[i];
      if (cost <= 0) continue;
      // A space parts the first cost from the heading and commas part the rest; a skipped zero
      // cost leaves first untouched.
      text_ += first ? " " : ", ";
      first = false;
      text_ += translatedText(w, nameOf(kLandingCostSlots[i]));
      text_ += ' ';
      appendIntText(text_, cost);
      if (landingCostStock(state, kLandingCostSlots[i]) < static_cast<float>(cost)) {
        text_ += ' ';
        text_ += translatedText(w, "landing.short");
      }
    }
    text_ += ". ";
    text_ += translatedText(w, "landing.sickness");
    text_ += ' ';
    const int sick = sickeningRolls(state.body.doencaMenosMenos, info->necessario);
    // Adding half the divisor rounds to the nearest percent: if 3 of 8 rolls sickened, (300 + 4) /
    // 8 would give 38, where 300 / 8 gives 37.
    appendIntText(text_, (sick * 100 + kSicknessRolls / 2) / kSicknessRolls);
    text_ += '%';
  }
  w.setText(line, text_);
}

}  // namespace gs
