// unrest_warning.h: warns a healthy colony that it is heading for a riot.
//
// While three dissatisfaction points or more are counting toward the
// outbreak (the frame step's unrest), it shows its banners and writes on
// them the seconds left and what is out of order: each store short or over
// its capacity, the full energy store that still counts as short (its status
// stays as it was while it is full), and the point a sickness left. No game
// rule is involved.
//
//   {"class": "UnrestWarning", "fields": {"shown": ["ExteriorUnrest"], "lines": ["ExteriorUnrestText"]}}
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "state/colony_state.h"

namespace gs {

class UnrestWarning : public Behaviour {
 public:
  std::vector<ObjectRef> shown;
  std::vector<LabelRef> lines;

  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(ClassBuilder<UnrestWarning>& c);

 private:
  std::string text_;
};

// Whether the colony's unrest is counting toward a riot now.
bool unrestCounting(const ShipState& ship);

}  // namespace gs
