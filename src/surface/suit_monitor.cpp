// suit_monitor.cpp: the suit's rate of loss and the low-health warning.
#include "surface/suit_monitor.h"

#include <cmath>

#include "platform/message.h"
#include "platform/number_text.h"
#include "platform/world.h"
#include "state/colony_state.h"
#include "state/shared_names.h"
#include "surface/body_need_resource.h"

namespace gs {

namespace {

// Turns the exposure of the body in play into display text. SuitMonitor adds up the three hazards'
// losses for the body that activeBody finds and switches the warning by health, while ExposureRate
// shows one hazard of the body above it in the hierarchy. Both pass the loss negated to
// appendRate, so wear reads as a minus. The names here are picked by hazard number, so their order
// must stay that of Hazard.
constexpr std::string_view kHazardNames[] = {"surface.symbol.radiation", "surface.symbol.cold", "surface.symbol.heat"};

}  // namespace

const BodyNeedResource* activeBody(const World& world) {
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    if (!o || o->isTemplate() || o->destroyPending() || !o->activeInHierarchy()) continue;
    if (const BodyNeedResource* b = o->behaviour<BodyNeedResource>()) return b;
  }
  return nullptr;
}

void appendRate(std::string& out, float healthPerSecond) {
  // A loss of 0.0666 arrives as -0.0666, becomes -66.6, rounds to -67 and shows as -0.067.
  // Rounding comes before the sign test, so a tiny gain that rounds to zero gets no plus.
  const float shown = std::round(healthPerSecond * 1000.0f) / 1000.0f;
  if (shown > 0.0f) out += '+';
  appendFloatText(out, shown);
  out += "/s";
}

void SuitMonitor::describe(ClassBuilder<SuitMonitor>& c) {
  c.field("astronaut", &SuitMonitor::astronaut)
      .field("rate", &SuitMonitor::rate)
      .field("warning", &SuitMonitor::warning)
      .field("warningText", &SuitMonitor::warningText)
      .field("alarm", &SuitMonitor::alarm);
}

void SuitMonitor::onFrame() {
  World& w = world();
  const float health = colony().player.health;
  const GameObject* a = w.get(astronaut);
  // Only an astronaut still out there is warned; the dead and the returning have their cards.
  const bool low = a && a->tag == kPlayerTag && health < kLowHealth;
  // Sounds only on the frame health turns low; low_ remembers the last frame, or the alarm would
  // start again every frame.
  if (low && !low_) w.playSound(alarm);
  low_ = low;
  w.setActive(warning.id, low);
  if (low) {
    renderMessage(w, Message("surface.lowHealth").whole(health), text_);
    w.setText(warningText, text_);
  }
  // With no body (a scene opened with none chosen) nothing wears the suit down.
  float lost = 0.0f;
  if (const BodyNeedResource* body = activeBody(w))
    for (Hazard h : {Hazard::Radiation, Hazard::Cold, Hazard::Heat}) lost += healthLostPerSecond(*body, h);
  rate_.clear();
  appendRate(rate_, -lost);
  renderMessage(w, Message("surface.suit").text(rate_), text_);
  w.setText(rate, text_);
}

void ExposureRate::describe(ClassBuilder<ExposureRate>& c) {
  c.field("hazard", &ExposureRate::hazard).field("label", &ExposureRate::label);
}

void ExposureRate::onFrame() {
  const BodyNeedResource* body = nullptr;
  for (const GameObject* o = self().parent(); o && !body; o = o->parent()) body = o->behaviour<BodyNeedResource>();
  // The number comes from scene data, so it is checked before it indexes kHazardNames.
  if (!body || hazard < 0 || hazard > static_cast<int>(Hazard::Heat)) return;
  text_.clear();
  text_ += translatedText(world(), kHazardNames[hazard]);
  text_ += ' ';
  appendRate(text_, -healthLostPerSecond(*body, static_cast<Hazard>(hazard)));
  world().setText(label, text_);
}

}  // namespace gs
