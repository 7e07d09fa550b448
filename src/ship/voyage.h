// voyage.h: the voyage the logbook records, as the player sees it. The
// voyage is to reach every star system; the ship shows how many it has
// ("Stars reached 2/4"). Arriving at the last new one opens the end card: the
// record, then Continue (play on, the count stays full) or New voyage (asked
// first, then a new colony as a colony loss starts one, saved). A lost
// colony's record shows on the same card before the new colony plays. The
// logbook card, from the pause card, shows the running record and the ship's
// parts. Game time stops while the end card is open. No game rule is involved
// beyond the new voyage's reset.
//
//   {"class": "VoyageCard", "fields": {"card": "VoyageEndCard", "title": "...", "caption": "...",
//    "lines": [7 labels], "endButtons": "...", "lostButtons": "...", "confirm": "NewVoyageCard"}}
//   {"class": "LogbookCard", "fields": {"card": "LogbookCard", "lines": [7 labels], "parts": "...",
//    "afresh": "..."}}
//   {"class": "VoyageBoard", "fields": {"ship": "ShipController", "pill": "VoyageStars", "count": "...",
//    "parts": "DecorPartsLine"}}
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/logbook.h"
#include "platform/message.h"
#include "platform/object_id.h"
#include "platform/reflection.h"
#include "state/colony_state.h"

namespace gs {

// The stars of the table the voyage has reached.
int starsReached(const VoyageRecord& voyage);
// Every star of the table reached.
bool voyageComplete(const VoyageRecord& voyage);

// "Ship parts 2/8. Next, Reactor: 9 more Energy capacity upgrades": the parts earned and what the next takes.
Message partsMilestone(const ShipState& ship);

// The lines of a record, in the order the cards show them.
enum RecordLine : int {
  kRecordTime,
  kRecordStars,
  kRecordLandings,
  kRecordMaterials,
  kRecordRiots,
  kRecordColonists,
  kRecordDeaths,
  kRecordLines
};

// Writes a record's lines into labels, in the world's language.
class RecordWriter {
 public:
  void write(World& world, const VoyageRecord& voyage, const std::vector<LabelRef>& lines);

 private:
  std::string time_, names_, text_;
};

class VoyageCard : public Behaviour {
 public:
  ObjectRef card;
  LabelRef title;
  LabelRef caption;
  std::vector<LabelRef> lines;  // by RecordLine
  ObjectRef endButtons;         // Continue and New voyage
  ObjectRef lostButtons;        // the new colony's start
  ObjectRef confirm;            // "Start a new voyage?"

  void onFrame() override;
  // The end card: play on with the count full.
  void Continue();
  // Asks before a new voyage, and starts one or goes back to the card.
  void NewVoyage();
  void ConfirmNewVoyage();
  void CancelNewVoyage();
  // The lost colony's card: its record seen, the new colony plays.
  void BeginColony();

  static void describe(ClassBuilder<VoyageCard>& c);

 private:
  void show(const VoyageRecord& record, bool lost);
  void close();
  RecordWriter writer_;
  std::string language_;
  bool lost_ = false;
};

class LogbookCard : public Behaviour {
 public:
  ObjectRef card;
  std::vector<LabelRef> lines;  // by RecordLine
  LabelRef parts;               // the ship's parts and the next one
  ObjectRef afresh;             // shown when the logbook read could not be used

  void onFrame() override;
  void Open();
  void Close();

  static void describe(ClassBuilder<LogbookCard>& c);

 private:
  void write();
  RecordWriter writer_;
  std::string text_;
};

// "Stars reached 2/4" over the ship's exterior, and the parts of the ship.
class VoyageBoard : public Behaviour {
 public:
  ObjectRef ship;  // the ship's controller, whose views it follows
  ObjectRef pill;  // shown over the exterior
  LabelRef count;  // "2/4"
  LabelRef parts;  // the parts' milestone, under the hull

  void onFrame() override;

  static void describe(ClassBuilder<VoyageBoard>& c);

 private:
  std::string text_;
};

}  // namespace gs
