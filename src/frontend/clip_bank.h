// clip_bank.h: the game's sound clips, made the first time they are asked for
// or in the background, a bounded piece of work at a time, so that making the
// long loops never stalls a frame: a short clip is made when it is asked for
// (well under a millisecond), a long one is put first in line and sounds once
// it is made, a few frames later.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frontend/synth.h"

namespace gs {

class ClipBank {
 public:
  // Voice samples (see ClipSynth) a clip may still need to be made when it is asked for:
  // every one-shot clip (the longest, the explosion, is 17 640), none of the loops.
  static constexpr std::size_t kMakeAtOnce = 20000;

  ClipBank();
  // The clip's number, or -1 when no recipe has this name.
  int find(std::string_view name) const;
  std::size_t size() const { return clips_.size(); }
  std::string_view name(int clip) const { return clips_[static_cast<std::size_t>(clip)].name; }
  bool made(int clip) const { return clips_[static_cast<std::size_t>(clip)].made; }
  // The made clip's samples (empty once released).
  const std::vector<std::int16_t>& samples(int clip) const { return clips_[static_cast<std::size_t>(clip)].samples; }
  // Asks for a clip: made now when little is left to do, else put first in line.
  void request(int clip);
  // Makes clips in line order, at most `work` voice samples of them.
  void work(std::size_t work);
  bool allMade() const { return line_.empty(); }
  // Frees a made clip's samples once they are kept elsewhere (the sound device).
  void release(int clip);

 private:
  struct Clip {
    std::string_view name;
    ClipSynth synth;
    std::vector<std::int16_t> samples;
    bool made = false;
  };
  void finish(Clip& clip);

  std::vector<Clip> clips_;
  std::vector<int> line_;  // clips still to make, the next first
};

}  // namespace gs
