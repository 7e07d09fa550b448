// body_card.h: the rows of signs on the body cards of the system map: an icon
// for each material a body's deposits hold (science data too) and the signs
// of hostiles and wildlife, as that system's own scene file holds them
// (body_contents.h), centred on the card in the order of the stocks. Each
// icon names itself when a finger asks. Set once, as the ship scene starts or
// (in the page, which fetches the star systems' scenes after its first frame)
// once that system's scene has come, for the map of the ship's system (the
// start removes the others). No game rule is involved.
//
//   {"class": "BodySigns", "fields": {"rows": ["DecorRigelBody1Holds", ...], "systems": ["Rigel", ...],
//    "bodies": [1, ...], "pitch": 30, "width": 210}}
// A row's children are its signs: one per RawResource slot, then hostiles, then wildlife.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class BodySigns : public Behaviour {
 public:
  std::vector<ObjectRef> rows;       // one per body card
  std::vector<std::string> systems;  // the star system of each row
  std::vector<int> bodies;           // the body number of each row
  float pitch = 30.0f;               // between two signs' centres, at most
  float width = 210.0f;              // the room of a row: many signs stand closer

  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<BodySigns>& c);

 private:
  bool set_ = false;
};

}  // namespace gs
