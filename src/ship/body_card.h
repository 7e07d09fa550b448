// body_card.h: the row of signs on a body's card of the system map: an icon
// for each material its deposits hold (science data too) and the signs of
// hostiles and wildlife, as that system's own scene file holds them
// (body_contents.h), centred on the card in the order of the stocks. Each
// icon names itself when a finger asks. No game rule is involved.
//
//   {"class": "BodyCard", "fields": {"system": "Rigel", "body": 2, "materials": [7 icons by RawResource],
//    "hostiles": "...", "wildlife": "...", "pitch": 34}}
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class BodyCard : public Behaviour {
 public:
  std::string system;              // the star system's name
  int body = 0;                    // its number on the system map
  std::vector<ObjectRef> materials;  // by RawResource slot
  ObjectRef hostiles;
  ObjectRef wildlife;
  float pitch = 34.0f;             // between two signs' centres

  void onStart() override;

  static void describe(ClassBuilder<BodyCard>& c);
};

}  // namespace gs
