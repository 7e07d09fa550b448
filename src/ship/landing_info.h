// landing_info.h: what the ship knows of a body before landing on it, for the
// system map and the landing's notice: its landing costs and its sickness
// threshold, as the body's scene charges and rolls them (state/landing_rules.h).
// The scene generator writes one on each body button of the system maps from
// the same table that writes the body's scene. No game rule reads them.
//
//   {"class": "LandingInfo", "fields": {"system": "Rigel", "body": 2, "costs": [8, 6, 1, 1, 0], "necessario": 80}}
//   {"class": "LandingBoard", "fields": {"line": "LandingLine"}}
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/message.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "state/colony_state.h"

namespace gs {

class LandingInfo : public Behaviour {
 public:
  std::string system;      // the star system's name
  int body = 0;            // its number on the system map
  std::vector<int> costs;  // as the body's BodyNeedResource.valoresGastos
  int necessario = 0;      // its sickness threshold

  // The info of the body a landing would go to now (nomeDoSistema, bodySelection), or null.
  static const LandingInfo* chosen(const World& world);

  static void describe(ClassBuilder<LandingInfo>& c);
};

// The first landing cost the stocks cannot pay, as a notice; empty when they can.
Message landingShortfall(const LandingInfo& info, ColonyState& state);

// Writes the chosen body's landing costs and chance of sickness on the system map.
class LandingBoard : public Behaviour {
 public:
  LabelRef line;

  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<LandingBoard>& c);

 private:
  std::string text_;
};

}  // namespace gs
