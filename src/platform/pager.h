// pager.h: a panel that shows its rows one page at a time, with a button to
// the next page, one to the previous page and a "2 / 3" text. Which objects
// make a row and how many rows a page holds belong to the layout (the scene's
// "layout" keys, placed by the front end, which also sets `pageCount` for the
// screen in use); the pager keeps the page and its controls.
//   { "class": "Pager", "fields": { "previous": "PrevButton", "next": "NextButton",
//                                   "pageText": "PageText", "sound": "Click" } }
//   buttons { "target": PANEL, "click": "NextPage" } and { ..., "click": "PreviousPage" }
#pragma once

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/reflection.h"

namespace gs {

class Pager : public Behaviour {
 public:
  int page = 0;       // the page shown, from 0
  int pageCount = 1;  // pages of the panel on the screen in use
  ObjectRef previous, next;
  LabelRef pageText;
  SoundRef sound;

  void NextPage();
  void PreviousPage();
  // Keeps the page in range and shows only the controls that lead somewhere.
  void onFrame() override;

  // Names the fields and operations for scenes, buttons and the runner.
  static void describe(ClassBuilder<Pager>& c);

 private:
  // The pages there are: pageCount, and one at least.
  int pages() const;
  void turnTo(int target);
  int shownPage_ = -1, shownCount_ = -1;  // what the page text says
};

}  // namespace gs
