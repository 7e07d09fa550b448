// clip_bank.cpp: the line of clips to make and the work on it.
#include "frontend/clip_bank.h"

#include <algorithm>

namespace gs {

// Keeps one synthesiser per clip name and a line of clip numbers still to make; request and work
// advance the synthesisers, and finish stores the samples and takes the clip out of line.
ClipBank::ClipBank() {
  for (std::string_view name : clipNames()) clips_.push_back({name, ClipSynth(name), {}, false});
  for (std::size_t i = 0; i < clips_.size(); ++i) line_.push_back(static_cast<int>(i));
}

int ClipBank::find(std::string_view name) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

void ClipBank::finish(Clip& clip) {
  clip.samples = clip.synth.take();
  clip.made = true;
  // The clip's number is its offset in clips_, so clip must be an element of it.
  line_.erase(std::find(line_.begin(), line_.end(), static_cast<int>(&clip - clips_.data())));
}

void ClipBank::request(int clip) {
  Clip& c = clips_[static_cast<std::size_t>(clip)];
  if (c.made) return;
  if (c.synth.remaining() <= kMakeAtOnce) {
    c.synth.advance(c.synth.remaining());
    finish(c);
    return;
  }
  // First in line, the others keeping their order.
  auto at = std::find(line_.begin(), line_.end(), clip);
  std::rotate(line_.begin(), at, at + 1);
}

void ClipBank::work(std::size_t work) {
  while (!line_.empty() && work > 0) {
    Clip& c = clips_[static_cast<std::size_t>(line_.front())];
    const std::size_t step = std::min(work, c.synth.remaining());
    work -= step;
    // Leftover work goes to the next clip.
    if (c.synth.advance(step)) finish(c);
  }
}

// Swapping frees the memory, which clear() would keep; made stays true.
void ClipBank::release(int clip) { std::vector<std::int16_t>().swap(clips_[static_cast<std::size_t>(clip)].samples); }

}  // namespace gs
