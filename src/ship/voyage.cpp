// voyage.cpp: the stars reached, the end card, the lost colony's card and the logbook card.
#include "ship/voyage.h"

#include <cmath>

#include "platform/message.h"
#include "platform/number_text.h"
#include "platform/pause_control.h"
#include "platform/world.h"
#include "ship/ship_parts.h"
#include "ship/ship_view.h"
#include "ship/space_ship_manager.h"
#include "ship/star_systems.h"
#include "ship/upgrade_catalog.h"
#include "state/colony_state.h"

namespace gs {

namespace {

// "1 h 02 min" or "13 min 05 s": the same in every language.
void appendDuration(std::string& out, double seconds) {
  // A negative or NaN time fails the comparison and counts as 0, and the cast drops fractions:
  // 785.9 becomes 785, shown as "13 min 05 s".
  const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
  // Pads to two digits with one zero at most. Both callers pass a remainder of 60, so the value
  // stays within 0 to 59.
  auto twoDigits = [&out](long long v) {
    if (v < 10) out += '0';
    out += std::to_string(v);
  };
  // From one hour on the seconds are left out. 3725 gives 1 for the hours and 62 % 60 = 2 for the
  // minutes, so "1 h 02 min"; 3599 still reads "59 min 59 s".
  if (whole >= 3600) {
    out += std::to_string(whole / 3600) + " h ";
    twoDigits(whole / 60 % 60);
    out += " min";
  } else {
    out += std::to_string(whole / 60) + " min ";
    twoDigits(whole % 60);
    out += " s";
  }
}

// Rounds down, so an amount not yet full is not counted: 12.9 gives 12.
float whole(double v) { return static_cast<float>(std::floor(v)); }

}  // namespace

Message partsMilestone(const ShipState& s) {
  int earned = 0;
  for (const ShipPart& part : shipParts()) earned += partEarned(part, s);
  const ShipPart* next = nextPart(s);
  // With no next part there is nothing to name, so this message carries the count alone.
  if (!next) return Message("voyage.allParts").whole(static_cast<float>(earned));
  // The arguments follow the order of the sentence: for "2/8. Next, Reactor: 9 more" they are 2,
  // 8, the part's name, 9 and the upgrade's caption.
  return Message("voyage.parts").whole(static_cast<float>(earned)).whole(static_cast<float>(shipParts().size()))
      .key(next->name).whole(static_cast<float>(purchasesToEarn(*next, s))).key(upgradeCaption(next->upgrade));
}

int starsReached(const VoyageRecord& v) {
  // Walks the table, not the record, so a name the table lacks adds nothing and the count cannot
  // pass the table's size.
  int n = 0;
  for (const StarSystem& star : starSystems())
    for (const std::string& name : v.stars)
      if (name == star.name) {
        ++n;
        // Stops at the first match, so a star recorded twice counts once.
        break;
      }
  return n;
}

// Equality is enough because starsReached cannot exceed the table's size.
bool voyageComplete(const VoyageRecord& v) { return starsReached(v) == static_cast<int>(starSystems().size()); }

void RecordWriter::write(World& w, const VoyageRecord& v, const std::vector<LabelRef>& lines) {
  time_.clear();
  appendDuration(time_, v.seconds);
  names_.clear();
  // Lists the names just as the record holds them, while the count beside them covers only stars
  // of the table. The two can differ if the record has a repeated or unknown name.
  for (const std::string& name : v.stars) {
    if (!names_.empty()) names_ += ", ";
    names_ += name;
  }
  // The entries must stand in the order of RecordLine: the index alone pairs a message with its
  // label.
  const Message messages[kRecordLines] = {
      Message("record.time").text(time_),
      Message("record.stars").whole(static_cast<float>(starsReached(v)))
          .whole(static_cast<float>(starSystems().size())).text(names_),
      Message("record.landings").whole(static_cast<float>(v.landings)),
      Message("record.materials").whole(whole(v.materials)).whole(whole(v.science)),
      Message("record.riots").whole(static_cast<float>(v.riots)).whole(whole(v.riotSeconds)),
      Message("record.colonists").whole(whole(v.colonistsLost)),
      Message("record.deaths").whole(static_cast<float>(v.deaths)),
  };
  // A card with fewer labels than record lines gets the first ones only, and labels beyond
  // kRecordLines are left untouched.
  for (int i = 0; i < kRecordLines && i < static_cast<int>(lines.size()); ++i) {
    renderMessage(w, messages[i], text_);
    w.setText(lines[i], text_);
  }
}

// ---------------------------------------------------------------------------
// The end card and the lost colony's card
// ---------------------------------------------------------------------------

void VoyageCard::describe(ClassBuilder<VoyageCard>& c) {
  c.field("card", &VoyageCard::card)
      .field("title", &VoyageCard::title)
      .field("caption", &VoyageCard::caption)
      .field("lines", &VoyageCard::lines, kRecordLines)
      .field("endButtons", &VoyageCard::endButtons)
      .field("lostButtons", &VoyageCard::lostButtons)
      .field("confirm", &VoyageCard::confirm)
      .op("Continue", &VoyageCard::Continue)
      .op("NewVoyage", &VoyageCard::NewVoyage)
      .op("ConfirmNewVoyage", &VoyageCard::ConfirmNewVoyage)
      .op("CancelNewVoyage", &VoyageCard::CancelNewVoyage)
      .op("BeginColony", &VoyageCard::BeginColony);
}

void VoyageCard::onFrame() {
  World& w = world();
  const Logbook& book = w.session().logbook();
  const GameObject* shown = w.get(card);
  // While the card is open this branch returns before the opening tests below, so the record on
  // show is not replaced by the other one.
  if (shown && shown->activeInHierarchy()) {
    // Game time stops while the card is open, whatever resumed it.
    w.session().setPaused(true);
    // The texts are written once at opening, so a language change needs a new show. Reading
    // lostColony here relies on it staying set while its card is open: BeginColony clears it and
    // closes the card in the same call.
    if (language_ != w.currentLanguage()) show(lost_ ? *book.lostColony : book.voyage, lost_);
    return;
  }
  // A lost colony's record goes first. If the voyage is also complete and not ended, its end card
  // opens on a later frame, after BeginColony has cleared the lost record.
  if (book.lostColony) show(*book.lostColony, true);
  else if (voyageComplete(book.voyage) && !book.voyage.ended) show(book.voyage, false);
}

void VoyageCard::show(const VoyageRecord& record, bool lost) {
  World& w = world();
  lost_ = lost;
  // Remembered so that onFrame can tell when the texts are in an old language.
  language_ = w.currentLanguage();
  w.setText(title, translatedText(w, lost ? "voyage.lost.title" : "voyage.end.title"));
  w.setText(caption, translatedText(w, lost ? "voyage.lost.caption" : "voyage.end.caption"));
  writer_.write(w, record, lines);
  w.setActive(endButtons.id, !lost);
  w.setActive(lostButtons.id, lost);
  w.setActive(card.id, true);
  w.session().setPaused(true);
}

void VoyageCard::close() {
  World& w = world();
  // ConfirmNewVoyage arrives here with the question still open, so it is hidden along with the
  // card.
  w.setActive(confirm.id, false);
  w.setActive(card.id, false);
  // The player's own pause (a page back from the background shows its card under this one) stays.
  const PauseControl* pause = w.findBehaviour<PauseControl>();
  const GameObject* pauseCard = pause ? w.get(pause->card) : nullptr;
  // Game time resumes when there is no pause card or it is hidden.
  if (!pauseCard || !pauseCard->activeInHierarchy()) w.session().setPaused(false);
}

void VoyageCard::Continue() {
  // Without this mark onFrame would open the card again on the next frame, since the voyage stays
  // complete. It is set before keepLogbook so that the kept logbook has it.
  world().session().logbook().voyage.ended = true;
  world().session().keepLogbook();
  close();
}

void VoyageCard::NewVoyage() { world().setActive(confirm.id, true); }

void VoyageCard::CancelNewVoyage() { world().setActive(confirm.id, false); }

void VoyageCard::ConfirmNewVoyage() {
  Session& session = world().session();
  // Clears the reached stars and any lost colony's record together, so onFrame finds no reason to
  // open the card again. This must come before the new colony starts, whose save takes the logbook
  // as it then is.
  session.logbook() = {};
  close();
  // The save that the new colony's start writes stores the empty logbook with it.
  startColonyAfresh(world());
}

void VoyageCard::BeginColony() {
  // Must be cleared before closing, or onFrame would show the same record again on the next frame.
  world().session().logbook().lostColony.reset();
  world().session().keepLogbook();
  close();
}

// ---------------------------------------------------------------------------
// The logbook card
// ---------------------------------------------------------------------------

void LogbookCard::describe(ClassBuilder<LogbookCard>& c) {
  c.field("card", &LogbookCard::card)
      .field("lines", &LogbookCard::lines, kRecordLines)
      .field("parts", &LogbookCard::parts)
      .field("afresh", &LogbookCard::afresh)
      .op("Open", &LogbookCard::Open)
      .op("Close", &LogbookCard::Close);
}

void LogbookCard::onFrame() {
  const GameObject* shown = world().get(card);
  // Rewrites the lines on each frame the card is open, so the running record and a changed
  // language show without reopening it.
  if (shown && shown->activeInHierarchy()) write();
}

void LogbookCard::Open() {
  world().setActive(card.id, true);
  // Fills the labels at once instead of leaving the previous opening's texts until the next
  // onFrame.
  write();
}

void LogbookCard::Close() { world().setActive(card.id, false); }

void LogbookCard::write() {
  World& w = world();
  writer_.write(w, w.session().logbook().voyage, lines);
  // Set on each write in both directions, so the notice also disappears when the session no longer
  // reports a fresh logbook.
  w.setActive(afresh.id, w.session().logbookStartedAfresh());
  renderMessage(w, partsMilestone(colony().ship), text_);
  w.setText(parts, text_);
}

// ---------------------------------------------------------------------------
// The count on the ship
// ---------------------------------------------------------------------------

void VoyageBoard::describe(ClassBuilder<VoyageBoard>& c) {
  c.field("ship", &VoyageBoard::ship)
      .field("pill", &VoyageBoard::pill)
      .field("count", &VoyageBoard::count)
      .field("parts", &VoyageBoard::parts);
}

void VoyageBoard::onFrame() {
  World& w = world();
  const GameObject* o = w.get(ship);
  // A missing ship object or manager leaves this null. The pill is then hidden, but the parts'
  // line is still written.
  const SpaceShipManager* manager = o ? o->behaviour<SpaceShipManager>() : nullptr;
  const bool shown = manager && shipViewOf(w, *manager) == ShipView::Exterior;
  w.setActive(pill.id, shown);
  // The parts' line stands in the exterior itself, which stays in sight under a panel.
  renderMessage(w, partsMilestone(colony().ship), text_);
  w.setText(parts, text_);
  // The count sits on the pill, so it is built only while the pill shows.
  if (!shown) return;
  text_.clear();
  appendIntText(text_, starsReached(w.session().logbook().voyage));
  text_ += '/';
  appendIntText(text_, static_cast<int>(starSystems().size()));
  w.setText(count, text_);
}

}  // namespace gs
