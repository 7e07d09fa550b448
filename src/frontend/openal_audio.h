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
  // Once a frame: stops the sources of objects that are gone or inactive.
  void update(const World& world);
  void setMuted(bool muted) override;
  bool muted() const override { return muted_; }
  // Resumes output after the browser's first touch (a no-op elsewhere).
  void resume();

 private:
  struct Source {
    ObjectId object;
    unsigned int id;
  };
  unsigned int sourceFor(ObjectId object);

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::map<std::string, unsigned int, std::less<>> buffers_;
  std::vector<Source> sources_;
  std::set<std::string, std::less<>> unknownClips_;
  bool muted_ = false;
};

}  // namespace gs
