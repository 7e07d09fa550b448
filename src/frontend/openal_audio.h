// openal_audio.h: the sound sources played through OpenAL. Every clip is
// synthesised once at start; each scene object with a sound gets its own
// OpenAL source. Without an audio device it stays silent and says so once.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/object_id.h"
#include "platform/world.h"

namespace gs {

class OpenAlAudio : public AudioBackend {
 public:
  OpenAlAudio();
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  void play(const GameObject& object) override;
  void stop(const GameObject& object) override;
  // Once a frame, also while paused: applies the session's sound settings (on or
  // off, effects and music volumes) and stops the sources of objects that are gone or inactive.
  void update(const World& world);
  // Resumes output after the browser's first touch (a no-op elsewhere).
  void resume();

 private:
  struct Source {
    ObjectId object;
    unsigned int id;
  };
  unsigned int sourceFor(ObjectId object);
  // A source's gain: its own volume times the setting of its kind.
  float gainOf(const SoundSource& sound) const;

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::map<std::string, unsigned int, std::less<>> buffers_;
  std::vector<Source> sources_;
  std::set<std::string, std::less<>> unknownClips_;
  float effectsLevel_ = 1.0f, musicLevel_ = 1.0f;  // the settings' volumes as factors
  bool soundOn_ = true;
};

}  // namespace gs
