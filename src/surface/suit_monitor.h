// suit_monitor.h: the astronaut's suit, told on the heads-up display: how
// fast the body's radiation, heat and cold take health against the suit's
// protection (the body's exposure, body_need_resource.h), and a warning,
// seen and heard, once health falls below kLowHealth. ExposureRate writes
// one hazard's share on its landing symbol. No game rule is involved.
//
//   {"class": "SuitMonitor", "fields": {"astronaut": "Astronaut", "rate": "SuitRateText",
//                                       "warning": "SuitWarning", "warningText": "SuitWarning", "alarm": "SuitAlarm"}}
//   {"class": "ExposureRate", "fields": {"hazard": 0, "label": "Body1RadiationSymbol"}}
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "surface/body_need_resource.h"

namespace gs {

// Health under this is low: the warning shows and sounds.
inline constexpr float kLowHealth = 3.0f;

// The body being walked on: the one active in the scene, or null.
const BodyNeedResource* activeBody(const World& world);

class SuitMonitor : public Behaviour {
 public:
  ObjectRef astronaut;
  LabelRef rate;         // "Suit -0.07/s"
  ObjectRef warning;     // shown while health is low
  LabelRef warningText;
  SoundRef alarm;        // played when health falls low

  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<SuitMonitor>& c);

 private:
  bool low_ = false;
  std::string text_, rate_;
};

class ExposureRate : public Behaviour {
 public:
  int hazard = 0;  // Hazard
  LabelRef label;

  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<ExposureRate>& c);

 private:
  std::string text_;
};

// Appends a health rate as the displays show it: rounded to thousandths, a sign, "/s".
void appendRate(std::string& out, float healthPerSecond);

}  // namespace gs
