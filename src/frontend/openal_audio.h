// openal_audio.h: the sound sources played through OpenAL. Nothing of it runs
// before the first frame is drawn: the device opens after it, and each clip is
// made when first asked for or a little every frame (clip_bank.h). A sound
// asked for before its clip or the device is ready starts once both are. Each
// scene object with a sound gets its own OpenAL source. Without an audio
// device it stays silent and says so once.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "frontend/clip_bank.h"
#include "platform/object_id.h"
#include "platform/world.h"

namespace gs {

class OpenAlAudio : public AudioBackend {
 public:
  // Voice samples of clip making a frame (well under a millisecond; a star system's loop takes 17 frames).
  static constexpr std::size_t kWorkPerFrame = 16000;

  OpenAlAudio();
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  void play(const GameObject& object) override;
  void stop(const GameObject& object) override;
  // Once a frame, after it is drawn, also while paused: opens the device (from the
  // second frame on), applies the session's sound settings (on or off, effects and
  // music volumes), makes clips, starts the sounds that waited for them and stops
  // the sources of objects that are gone or inactive.
  void update(const World& world);
  // Resumes output after the browser's first touch (a no-op elsewhere).
  void resume();
  // Holds every sound, the music too, while the window or page is away (minimised, a hidden tab);
  // they play on where they were when it comes back.
  void hold(bool held);

 private:
  enum class Device { NotYet, Open, None };
  struct Source {
    ObjectId object;
    unsigned int id;
  };
  void open();
  // Puts the clips made since the last call on the device.
  void uploadMadeClips();
  void playNow(const GameObject& object, int clip);
  unsigned int sourceFor(ObjectId object);
  // A source's gain: its own volume times the setting of its kind.
  float gainOf(const SoundSource& sound) const;

  Device device_ = Device::NotYet;
  void* alDevice_ = nullptr;
  void* context_ = nullptr;
  long frames_ = 0;
  ClipBank bank_;
  std::vector<unsigned int> buffers_;  // by clip number; 0 until uploaded
  std::vector<ObjectId> waiting_;      // objects whose sound waits for its clip or the device
  std::vector<Source> sources_;
  std::set<std::string, std::less<>> unknownClips_;
  float effectsLevel_ = 1.0f, musicLevel_ = 1.0f;  // the settings' volumes as factors
  bool soundOn_ = true;
  bool held_ = false;
};

}  // namespace gs
