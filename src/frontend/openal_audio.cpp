// openal_audio.cpp: OpenAL device, buffers and per-object sources.
#include "frontend/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdio>

#include "frontend/synth.h"
#include "platform/game_object.h"
#include "platform/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace gs {

namespace {

// Opens the default device. The sound libraries print many lines when there is
// none; the game says it in one, so theirs are muted meanwhile.
ALCdevice* openDevice() {
#ifdef __EMSCRIPTEN__
  return alcOpenDevice(nullptr);
#else
  std::fflush(stderr);
  // The duplicate keeps the real stderr reachable while descriptor 2 points at /dev/null. If
  // /dev/null cannot be opened, quiet is -1 and the device opens with its messages showing.
  const int saved = dup(2), quiet = open("/dev/null", O_WRONLY);
  if (quiet >= 0) dup2(quiet, 2);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (saved >= 0) dup2(saved, 2);
  for (int fd : {saved, quiet})
    if (fd >= 0) close(fd);
  return device;
#endif
}

}  // namespace

// One slot for each clip of the bank, 0 meaning not on the device yet. bank_ must stay declared
// before buffers_, since members are initialised in the order of their declaration.
OpenAlAudio::OpenAlAudio() : buffers_(bank_.size(), 0) { waiting_.reserve(32); }

// Leaves device_ either Open or None, so update, which calls this while it is NotYet, tries once.
void OpenAlAudio::open() {
  ALCdevice* device = openDevice();
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (context && alcMakeContextCurrent(context)) {
    alDevice_ = device;
    context_ = context;
    device_ = Device::Open;
    // update and hold skip the listener's gain while the device is closed, so whatever they
    // recorded until now is applied here.
    alListenerf(AL_GAIN, soundOn_ && !held_ ? 1.0f : 0.0f);
    return;
  }
  logFault(device ? "the audio device cannot be used; playing without sound"
                  : "no audio device; playing without sound");
  // The context goes before its device: OpenAL does not close a device that still has one.
  if (context) alcDestroyContext(context);
  if (device) alcCloseDevice(device);
  device_ = Device::None;
  waiting_.clear();
}

// Sources go before buffers, because a buffer still attached to a source cannot be deleted. The
// context is then unbound before it is destroyed, and the device is closed last.
OpenAlAudio::~OpenAlAudio() {
  if (device_ != Device::Open) return;
  for (const Source& s : sources_) alDeleteSources(1, &s.id);
  for (unsigned int buffer : buffers_)
    if (buffer) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(alDevice_));
}

void OpenAlAudio::uploadMadeClips() {
  for (std::size_t i = 0; i < buffers_.size(); ++i) {
    const int clip = static_cast<int>(i);
    if (buffers_[i] || !bank_.made(clip)) continue;
    const std::vector<std::int16_t>& samples = bank_.samples(clip);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes, two a sample: 1000 samples give 2000. OpenAL copies them, which is why
    // the bank can release its own below.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
                 kSynthRate);
    buffers_[i] = buffer;
    bank_.release(clip);
  }
}

// Finds the object's source, or makes one at its first sound. The entry then stays in sources_
// until update finds the object gone.
unsigned int OpenAlAudio::sourceFor(ObjectId object) {
  for (const Source& s : sources_)
    if (s.object == object) return s.id;
  ALuint id = 0;
  alGenSources(1, &id);
  sources_.push_back({object, id});
  return id;
}

void OpenAlAudio::play(const GameObject& object) {
  if (device_ == Device::None || !object.sound) return;
  const SoundSource& s = *object.sound;
  const int clip = bank_.find(s.clip);
  if (clip < 0) {
    // Said once per name, so a scene's typo shows without flooding the terminal.
    if (unknownClips_.insert(s.clip).second)
      logFault("no sound clip called '" + s.clip + "'");
    return;
  }
  if (device_ == Device::Open) {
    // Uploading straight after the request lets a clip that is already made start within this
    // call. One that is not keeps buffer 0 and falls through to the waiting list.
    bank_.request(clip);
    uploadMadeClips();
    if (buffers_[static_cast<std::size_t>(clip)]) {
      playNow(object, clip);
      return;
    }
  }
  // Until the device and the clip are ready; a second request for the same object replaces the first.
  if (std::find(waiting_.begin(), waiting_.end(), object.id()) == waiting_.end()) waiting_.push_back(object.id());
}

// Needs an open device and an uploaded buffer for the clip; play and update check both before
// calling. An object has one source, so a new sound cuts off its previous one.
void OpenAlAudio::playNow(const GameObject& object, int clip) {
  const SoundSource& s = *object.sound;
  const ALuint id = sourceFor(object.id());
  // OpenAL refuses a new buffer on a source that is playing or paused, so the stop comes first.
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(buffers_[static_cast<std::size_t>(clip)]));
  alSourcei(id, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
  alSourcef(id, AL_GAIN, gainOf(s));
  // OpenAL accepts positive pitches only; zero or less plays at normal speed.
  alSourcef(id, AL_PITCH, s.pitch > 0 ? s.pitch : 1.0f);
  alSourceRewind(id);
  alSourcePlay(id);
}

void OpenAlAudio::stop(const GameObject& object) {
  // Done whatever the device's state, so a sound stopped while it waits does not start later.
  waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), object.id()), waiting_.end());
  if (device_ != Device::Open) return;
  for (const Source& s : sources_)
    if (s.object == object.id()) alSourceStop(s.id);
}

// For example, a volume of 0.5 with its setting at 40 gives 0.5 * 0.4 = 0.2.
float OpenAlAudio::gainOf(const SoundSource& sound) const {
  return sound.volume * (sound.music ? musicLevel_ : effectsLevel_);
}

void OpenAlAudio::update(const World& world) {
  const Settings& settings = world.session().settings();
  effectsLevel_ = static_cast<float>(settings.effectsVolume) / 100.0f;
  musicLevel_ = static_cast<float>(settings.musicVolume) / 100.0f;
  if (settings.soundOn != soundOn_) {
    soundOn_ = settings.soundOn;
    if (device_ == Device::Open) alListenerf(AL_GAIN, soundOn_ && !held_ ? 1.0f : 0.0f);
  }
  // The first frame goes to the screen before any of this.
  if (frames_++ == 0) return;
  if (device_ == Device::NotYet) {
    // A failed open has emptied waiting_, so the loop below then has nothing to request.
    open();
    // The sounds asked for so far are made first.
    for (ObjectId id : waiting_) {
      const GameObject* o = world.get(id);
      const int clip = o && o->sound ? bank_.find(o->sound->clip) : -1;
      if (clip >= 0) bank_.request(clip);
    }
  }
  if (device_ != Device::Open) return;
  if (!bank_.allMade()) bank_.work(kWorkPerFrame);
  uploadMadeClips();
  // Waiting sounds start once their clip is on the device, if their object still wants them.
  for (std::size_t i = waiting_.size(); i-- > 0;) {
    const GameObject* o = world.get(waiting_[i]);
    const bool wanted = o && o->activeInHierarchy() && o->sound && o->sound->enabled;
    const int clip = wanted ? bank_.find(o->sound->clip) : -1;
    // Still wanted but not uploaded: it stays in the list for a later frame. The other cases leave
    // it, whether played, no longer wanted or naming an unknown clip.
    if (wanted && clip >= 0 && !buffers_[static_cast<std::size_t>(clip)]) continue;
    if (clip >= 0) playNow(*o, clip);
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Runs backwards, so erasing an entry does not shift those still to be visited.
  for (std::size_t i = sources_.size(); i-- > 0;) {
    const GameObject* o = world.get(sources_[i].object);
    if (o && o->activeInHierarchy() && o->sound && o->sound->enabled) {
      // Set again each frame, so a changed volume reaches sounds that are already playing.
      alSourcef(sources_[i].id, AL_GAIN, gainOf(*o->sound));
      continue;
    }
    // An inactive object's source is stopped but kept for its next sound; a destroyed object's is
    // deleted too.
    alSourceStop(sources_[i].id);
    if (!o) {
      alDeleteSources(1, &sources_[i].id);
      sources_.erase(sources_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// Records the state even before the device is open, for open to apply. Sources are left alone: the
// listener's gain silences them together, and the sound setting still counts when the hold ends.
void OpenAlAudio::hold(bool held) {
  if (held == held_) return;
  held_ = held;
  if (device_ != Device::Open) return;
  alListenerf(AL_GAIN, soundOn_ && !held_ ? 1.0f : 0.0f);
#ifdef __EMSCRIPTEN__
  // A hidden page's sound stops outright, and takes no time from the phone.
  EM_ASM({
    var ctx = typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx;
    if (ctx) $0 ? ctx.suspend() : ctx.resume();
  }, held_ ? 1 : 0);
#endif
}

void OpenAlAudio::resume() {
#ifdef __EMSCRIPTEN__
  // The checks matter because a touch can come before the device has been opened, when there is no
  // audio context to resume.
  EM_ASM({
    if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx) AL.currentCtx.audioCtx.resume();
  });
#endif
}

}  // namespace gs
