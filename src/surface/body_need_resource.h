// body_need_resource.h: a celestial body's landing costs, sickness roll and exposure.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs {

class BodyNeedResource : public Behaviour {
 public:
  std::vector<int> valoresGastos;
  std::vector<ObjectRef> simbolos;
  float timer = 7.5f;
  float radiation = 0.0f;
  std::vector<float> temperature;
  float doencaValor = 0.0f;
  int necessario = 0;
  bool isOuterSpace = false;

  // Landing: pays the costs, shows the symbols, sets open space, rolls for sickness.
  void onCreate() override;
  // Removes the symbols when their time is up and applies radiation and temperature.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<BodyNeedResource>& c);
};

// Which exposure of a body: its radiation or one of its two temperatures.
enum class Hazard : int { Radiation, Cold, Heat };

// Health per second that the hazard takes against the suit (negative when the suit more than protects).
float healthLostPerSecond(const BodyNeedResource& body, Hazard hazard);

}  // namespace gs
