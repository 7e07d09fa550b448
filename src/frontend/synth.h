// synth.h: the game's sounds, made by a small generator so that no sample
// files ship; a clip can be made a piece at a time (ClipSynth), so that making
// the long ones never stalls a frame. Each clip name the scenes use has a
// recipe here:
//   click, click2, purchase, refuse, select, feed, gain, water, collect, hit,
//   shot, explosion, walk, evaWalk, alarm, and one loop per star system (bg_Rigel,
//   ..., named and pitched by the star table).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gs {

inline constexpr int kSynthRate = 22050;  // samples per second, mono

// Every clip name the generator knows, in a fixed order.
const std::vector<std::string_view>& clipNames();
// The clip's 16-bit samples (empty for an unknown name). Looping clips end where they start.
std::vector<std::int16_t> synthesize(std::string_view name);

struct SynthRecipe;

// Makes one clip a piece at a time; the samples are those synthesize() gives.
// Work is counted in voice samples (one voice of the recipe at one sample).
class ClipSynth {
 public:
  explicit ClipSynth(std::string_view name);
  // Does at most `work` voice samples; true once the clip is complete.
  bool advance(std::size_t work);
  // True once the clip is complete.
  bool done() const;
  // Voice samples still to do.
  std::size_t remaining() const { return remaining_; }
  // The finished clip (once done); the synth is empty after.
  std::vector<std::int16_t> take();

 private:
  const SynthRecipe* recipe_ = nullptr;
  std::vector<float> mix_;
  std::size_t voice_ = 0, sample_ = 0, remaining_ = 0;
  double phase_ = 0;
  std::uint32_t noise_ = 0;
};

}  // namespace gs
