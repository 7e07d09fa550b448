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

namespace {

constexpr double kPi = 3.14159265358979;

// One voice of a clip: a tone sweeping from f0 to f1 Hz mixed with noise,
// starting at `start` seconds for `length` seconds.
struct Voice {
  double start, length, f0, f1, noise, gain;
  double attack = 0.005;
};

struct Recipe {
  std::string name;
  double length;
  bool loop;
  std::vector<Voice> voices;
};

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

std::vector<std::int16_t> synthesize(std::string_view name) {
  const Recipe* r = recipe(name);
  if (!r) return {};
  const auto count = static_cast<std::size_t>(r->length * kSynthRate);
  std::vector<float> mix(count, 0.0f);
  std::uint32_t noiseState = 0x9E3779B9u;  // fixed seed: the same clip every run
  for (const Voice& v : r->voices) {
    double phase = 0;
    const auto first = static_cast<std::size_t>(v.start * kSynthRate);
    const auto n = static_cast<std::size_t>(v.length * kSynthRate);
    for (std::size_t i = 0; i < n && first + i < count; ++i) {
      const double t = static_cast<double>(i) / kSynthRate;
      const double k = t / v.length;
      const double f = v.f0 + (v.f1 - v.f0) * k;
      phase += 2 * kPi * f / kSynthRate;
      noiseState = noiseState * 1664525u + 1013904223u;
      const double noise = static_cast<double>(noiseState >> 8) / 8388608.0 - 1.0;
      // Loops keep a steady level; one-shots rise quickly and fade out.
      const double env = r->loop ? 1.0 : std::min(1.0, t / v.attack) * (1.0 - k) * (1.0 - k);
      mix[first + i] += static_cast<float>(v.gain * env * ((1 - v.noise) * std::sin(phase) + v.noise * noise));
    }
  }
  std::vector<std::int16_t> out(count);
  for (std::size_t i = 0; i < count; ++i)
    out[i] = static_cast<std::int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 32000.0f);
  return out;
}

}  // namespace gs
