// synth.cpp: the clip recipes: tones with pitch sweeps, noise bursts and
// slow chords, each shaped by an attack and decay envelope.
#include "frontend/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "ship/star_systems.h"

namespace gs {

// One voice of a clip: a tone sweeping from f0 to f1 Hz mixed with noise,
// starting at `start` seconds for `length` seconds.
struct SynthVoice {
  double start, length, f0, f1, noise, gain;
  double attack = 0.005;
};

struct SynthRecipe {
  std::string name;
  double length;
  bool loop;
  std::vector<SynthVoice> voices;
};

namespace {

using Voice = SynthVoice;
using Recipe = SynthRecipe;

constexpr double kPi = 3.14159265358979;

// A slow pad for a star system: whole cycles in the loop's length so it loops without a click.
Recipe pad(std::string name, double root) {
  constexpr double kLoop = 4.0;
  auto whole = [&](double f) { return std::round(f * kLoop) / kLoop; };
  return {std::move(name), kLoop, true,
          {{0, kLoop, whole(root), whole(root), 0, 0.18}, {0, kLoop, whole(root * 1.5), whole(root * 1.5), 0, 0.12},
           {0, kLoop, whole(root * 2.0), whole(root * 2.0), 0.02, 0.08}}};
}

const std::vector<Recipe>& recipes() {
  static const std::vector<Recipe> r = [] {
    std::vector<Recipe> list = {
        {"click", 0.05, false, {{0, 0.05, 1200, 900, 0.1, 0.5}}},
        {"click2", 0.05, false, {{0, 0.05, 800, 600, 0.1, 0.5}}},
        {"purchase", 0.36, false, {{0, 0.12, 523, 523, 0, 0.4}, {0.12, 0.12, 659, 659, 0, 0.4}, {0.24, 0.12, 784, 784, 0, 0.4}}},
        {"refuse", 0.3, false, {{0, 0.3, 180, 110, 0.05, 0.5}}},
        {"select", 0.16, false, {{0, 0.08, 660, 660, 0, 0.4}, {0.08, 0.08, 990, 990, 0, 0.4}}},
        {"feed", 0.25, false, {{0, 0.25, 440, 520, 0, 0.35}}},
        {"gain", 0.2, false, {{0, 0.2, 600, 1200, 0, 0.35}}},
        {"water", 0.3, false, {{0, 0.1, 300, 700, 0, 0.3}, {0.1, 0.1, 350, 800, 0, 0.3}, {0.2, 0.1, 400, 900, 0, 0.3}}},
        {"collect", 0.22, false, {{0, 0.11, 880, 1320, 0, 0.35}, {0.11, 0.11, 1320, 1760, 0, 0.3}}},
        {"hit", 0.15, false, {{0, 0.15, 140, 60, 0.6, 0.7}}},
        {"shot", 0.15, false, {{0, 0.15, 1600, 300, 0.1, 0.45}}},
        {"explosion", 0.8, false, {{0, 0.8, 90, 30, 0.9, 0.9}}},
        {"walk", 0.08, false, {{0, 0.08, 120, 80, 0.5, 0.4}}},
        {"evaWalk", 0.12, false, {{0, 0.12, 70, 50, 0.3, 0.3, 0.03}}},
        // The suit's low-health warning: two falling beeps, apart from every other sound.
        {"alarm", 0.5, false, {{0, 0.18, 1100, 880, 0, 0.45}, {0.25, 0.18, 1100, 880, 0, 0.45}}},
    };
    // One background loop per star system.
    for (const StarSystem& star : starSystems()) list.push_back(pad(musicClipOf(star), star.musicRoot));
    return list;
  }();
  return r;
}

const Recipe* recipe(std::string_view name) {
  for (const Recipe& r : recipes())
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace

const std::vector<std::string_view>& clipNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const Recipe& r : recipes()) n.push_back(r.name);
    return n;
  }();
  return names;
}

namespace {

// Samples of the clip and of one voice, and the voice samples a voice really makes (cut at the clip's end).
std::size_t clipSamples(const Recipe& r) { return static_cast<std::size_t>(r.length * kSynthRate); }
std::size_t voiceFirst(const Voice& v) { return static_cast<std::size_t>(v.start * kSynthRate); }
std::size_t voiceSamples(const Recipe& r, const Voice& v) {
  const std::size_t first = voiceFirst(v), count = clipSamples(r);
  return first >= count ? 0 : std::min(static_cast<std::size_t>(v.length * kSynthRate), count - first);
}

}  // namespace

ClipSynth::ClipSynth(std::string_view name) {
  const Recipe* r = recipe(name);
  if (!r) return;
  recipe_ = r;
  noise_ = 0x9E3779B9u;  // fixed seed: the same clip every run
  for (const Voice& v : r->voices) remaining_ += voiceSamples(*r, v);
}

bool ClipSynth::advance(std::size_t work) {
  if (!recipe_) return true;
  const Recipe& r = *recipe_;
  // The mix is made with the first piece of work: a clip waiting in line holds no memory.
  if (mix_.empty()) mix_.assign(clipSamples(r), 0.0f);
  while (voice_ < r.voices.size()) {
    const Voice& v = r.voices[voice_];
    const std::size_t first = voiceFirst(v), n = voiceSamples(r, v);
    if (sample_ == n) {
      ++voice_;
      sample_ = 0;
      phase_ = 0;
      continue;
    }
    if (work == 0) break;
    const std::size_t end = std::min(n, sample_ + work);
    work -= end - sample_;
    remaining_ -= end - sample_;
    for (; sample_ < end; ++sample_) {
      const double t = static_cast<double>(sample_) / kSynthRate;
      const double k = t / v.length;
      const double f = v.f0 + (v.f1 - v.f0) * k;
      phase_ += 2 * kPi * f / kSynthRate;
      noise_ = noise_ * 1664525u + 1013904223u;
      const double noise = static_cast<double>(noise_ >> 8) / 8388608.0 - 1.0;
      // Loops keep a steady level; one-shots rise quickly and fade out.
      const double env = r.loop ? 1.0 : std::min(1.0, t / v.attack) * (1.0 - k) * (1.0 - k);
      mix_[first + sample_] += static_cast<float>(v.gain * env * ((1 - v.noise) * std::sin(phase_) + v.noise * noise));
    }
  }
  return done();
}

bool ClipSynth::done() const { return recipe_ == nullptr || voice_ >= recipe_->voices.size(); }

std::vector<std::int16_t> ClipSynth::take() {
  if (recipe_ && mix_.empty()) mix_.assign(clipSamples(*recipe_), 0.0f);  // a clip of voices that make nothing
  std::vector<std::int16_t> out(mix_.size());
  for (std::size_t i = 0; i < mix_.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::clamp(mix_[i], -1.0f, 1.0f) * 32000.0f);
  std::vector<float>().swap(mix_);
  return out;
}

std::vector<std::int16_t> synthesize(std::string_view name) {
  ClipSynth synth(name);
  synth.advance(synth.remaining());
  return synth.take();
}

}  // namespace gs
