// pager.cpp: turning the pages of a paged panel.
#include "platform/pager.h"

#include <algorithm>
#include <string>

#include "platform/world.h"

namespace gs {

// Keeps a page number within the page count and makes the controls match it. Both operations go
// through one turning step, which limits the target, plays the sound and runs the frame update at
// once.
void Pager::describe(ClassBuilder<Pager>& c) {
  c.field("page", &Pager::page)
      .field("pageCount", &Pager::pageCount)
      .field("previous", &Pager::previous)
      .field("next", &Pager::next)
      .field("pageText", &Pager::pageText)
      .field("sound", &Pager::sound)
      .op("NextPage", &Pager::NextPage)
      .op("PreviousPage", &Pager::PreviousPage);
}

int Pager::pages() const { return std::max(pageCount, 1); }

void Pager::turnTo(int target) {
  target = std::clamp(target, 0, pages() - 1);
  // At either end the limited target equals the page, so there is no sound.
  if (target == page) return;
  page = target;
  world().playSound(sound);
  onFrame();
}

void Pager::NextPage() { turnTo(page + 1); }

void Pager::PreviousPage() { turnTo(page - 1); }

void Pager::onFrame() {
  const int count = pages();
  // The count may have shrunk: page 4 with 3 pages becomes page 2.
  page = std::clamp(page, 0, count - 1);
  if (previous.valid()) world().setActive(previous.id, page > 0);
  if (next.valid()) world().setActive(next.id, page + 1 < count);
  if (pageText.valid()) {
    world().setActive(pageText.id, count > 1);
    // The text is rebuilt only on a change; the initial -1 values force the first write.
    if (page != shownPage_ || count != shownCount_) {
      shownPage_ = page;
      shownCount_ = count;
      world().setText(pageText, std::to_string(page + 1) + " / " + std::to_string(count));
    }
  }
}

}  // namespace gs
