// world.h: the scene and object model with its frame loop.
//
// The world owns every object, runs the frame loop in a fixed order, delivers
// 2D contacts, runs delayed operations, destroys objects at the end of the
// frame and performs scene loads after the frame's work. One frame:
//   1. start steps of objects that have not started yet
//   2. frame steps of every behaviour on an object active in the hierarchy, in scene order
//   3. 2D contacts
//   4. delayed operations whose time has come
//   5. destruction of the objects destroyed during the frame
//   6. a requested scene load
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/reflection.h"
#include "platform/scene_catalog.h"
#include "platform/scene_file.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/translations.h"

namespace gs {

// Receives the sound sources' play and stop requests; the headless build has none.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(const GameObject& object) = 0;
  virtual void stop(const GameObject& object) = 0;
};

struct WorldDesc {
  const ClassRegistry* classes = nullptr;  // required: the behaviour classes the scenes may name
  std::string scenesDir;                   // defaults to the shipped assets/scenes
  std::string translationsFile;            // defaults to the shipped assets/i18n/strings.json
  std::string dataDirectory;               // persistent data directory; must exist
  std::uint64_t seed = 0;
  SettingsStore* settingsStore = nullptr;  // defaults to settings.json in dataDirectory (none without one)
  TextStore* logbookStore = nullptr;       // defaults to logbook.json in dataDirectory (none without one)
  bool compactScenes = false;              // read the scenes' pre-checked compact form (NAME.scene), not their JSON
  // Scenes whose files are not there yet but will be (the browser's page fetches the star
  // systems' after its first frame): a load of one waits until its file has come.
  std::vector<std::string> scenesToCome = {};
};

class World {
 public:
  explicit World(const WorldDesc& desc);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- Objects ----
  GameObject* get(ObjectId id) const;
  template <RefKind K>
  GameObject* get(Ref<K> ref) const { return get(ref.id); }
  GameObject* findByName(std::string_view name) const;
  // First object active in the hierarchy that carries `tag`, or null.
  GameObject* findWithTag(std::string_view tag) const;
  // Every object active in the hierarchy that carries `tag`, in scene order.
  void findAllWithTag(std::string_view tag, std::vector<ObjectRef>& out) const;
  // Every live object (templates included), in scene order.
  const std::vector<ObjectId>& objects() const { return order_; }
  // The live objects that carry a collider (templates included), in scene order. A
  // collider is part of its object from its first frame on: the scene's, the template's,
  // or one the code that made the object gave it before then.
  const std::vector<ObjectId>& colliderObjects();

  // Copies a template (and its children) at a world position and rotation; the
  // copy's creation steps run at once, its start steps before its first frame.
  GameObject* instantiate(ObjectId templateId, Vec3 position, float rotation);
  // Creates an empty root object from code (the scene files create the rest).
  GameObject& createObject(std::string name);
  // Attaches a new behaviour of class `cls`; its creation step runs at once when the object is active.
  Behaviour& addBehaviour(GameObject& object, const ClassInfo& cls);
  // Destroys the object and its children at the end of the frame.
  void destroy(ObjectId id);
  // The object (a root) survives later scene loads.
  void keepAcrossLoads(ObjectId id);
  void setActive(ObjectId id, bool active);

  // ---- Behaviours ----
  template <class T>
  T* findBehaviour() const {
    for (ObjectId id : order_) {
      GameObject* o = get(id);
      if (o && !o->isTemplate())
        if (T* b = o->behaviour<T>()) return b;
    }
    return nullptr;
  }
  // First behaviour of class `cls` on a live scene object (active ones first), or null.
  Behaviour* findBehaviour(const ClassInfo& cls) const;
  // Calls a public operation; false when the behaviour does not offer it.
  bool call(Behaviour& behaviour, std::string_view operation, std::optional<int> arg = std::nullopt);
  // Calls one of a button's operations (click, press or release) with its argument on the first
  // behaviour of its target that offers it, as a tap does; nothing when the button or target is gone.
  void callButton(ObjectId button, std::string_view operation);
  // Schedules `operation` of `behaviour` after `seconds`; dropped if its object is destroyed.
  void invoke(Behaviour& behaviour, std::string_view operation, float seconds);
  std::size_t pendingInvokes() const { return invokes_.size(); }
  // True while a scene load is requested or a delayed operation that loads one
  // (ClassBuilder::changesScene) waits; cosmetic delayed calls do not count.
  bool sceneChangePending() const;
  // Told the name of each delayed operation right before it runs (the soak counts the game's events by them).
  void observeDelayedCalls(std::function<void(std::string_view operation)> observer) {
    delayedCallObserver_ = std::move(observer);
  }

  // ---- Frame loop and scenes ----
  void step(float dt);
  float deltaTime() const { return dt_; }
  double time() const { return time_; }
  // Frames stepped since the current scene loaded: 0 until its first frame
  // step has given its labels and state objects their real values.
  std::uint64_t sceneFrames() const { return sceneFrames_; }
  // Loads a scene now, as at program start: objects created, one-time steps run.
  void loadSceneNow(std::string_view name);
  // Requests a load that takes effect after the current frame's work (or, for a scene
  // still to come, after the work of the frame its file has come by).
  void requestSceneLoad(std::string_view name);
  void requestSceneReload() { requestSceneLoad(currentScene_); }
  bool sceneLoadPending() const { return sceneRequest_.has_value(); }
  // True while a scene still to come (WorldDesc::scenesToCome) has not come: what reads its
  // description waits (the page fetches the star systems' after its first frame).
  bool sceneComing(std::string_view name);
  const std::string& currentScene() const { return currentScene_; }
  const SceneCatalog& scenes() const { return catalog_; }
  // The checked description of a scene (read once, from its JSON or its compact form); throws SceneError.
  const SceneDesc& sceneDesc(std::string_view name);

  // ---- Services ----
  const ClassRegistry& classes() const { return *classes_; }
  Random& random() { return random_; }
  const std::string& dataDirectory() const { return dataDirectory_; }
  Session& session() { return session_; }
  const Session& session() const { return session_; }
  void quit() { quitRequested_ = true; }
  // Forgets a quit request: the program that hosts the world plays on (a browser page cannot close).
  void cancelQuit() { quitRequested_ = false; }
  bool quitRequested() const { return quitRequested_; }
  void setAudio(AudioBackend* audio) { audio_ = audio; }
  void playSound(SoundRef ref);
  void stopSound(SoundRef ref);
  SoundSource* sound(SoundRef ref) const;
  // Sets a label's text (replacing a translation key).
  void setText(LabelRef ref, std::string_view text);
  // The text a label shows: its literal text, or its key translated.
  std::string_view labelText(const GameObject& object) const;
  const Translations& translations() const { return translations_; }
  // The language the labels read their keys in; "English" until the localisation service sets one.
  const std::string& currentLanguage() const { return language_; }
  void setCurrentLanguage(std::string_view name) { language_.assign(name); }

 private:
  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
  };
  struct Invoke {
    ObjectId owner;
    Behaviour* behaviour;
    std::string operation;
    double due;
    std::uint64_t sequence;
  };
  // A behaviour with a frame step, at its place in the scene's order (its object's, then its own on it).
  struct Stepper {
    ObjectId owner;
    std::uint64_t order;
    std::size_t index;
    Behaviour* behaviour;
  };
  // An object with a behaviour not started yet, at its object's place in the scene's order.
  struct PendingStart {
    ObjectId id;
    std::uint64_t order;
  };

  GameObject& newObject(GameObject* parent);
  GameObject* build(const ObjectDesc& desc, GameObject* parent, std::vector<std::pair<const ObjectDesc*, GameObject*>>& built);
  void bindFields(const std::vector<std::pair<const ObjectDesc*, GameObject*>>& built);
  GameObject* copySubtree(const GameObject& source, GameObject* parent, std::vector<std::pair<ObjectId, ObjectId>>& map);
  void attach(GameObject& object, std::unique_ptr<Behaviour> behaviour, const ClassInfo& cls);
  void runCreate(GameObject& object);
  void runCreateSubtree(GameObject& object);
  void runStart(GameObject& object);
  void queueStart(GameObject& object);
  void runPendingStarts();
  void runDueInvokes();
  void flushDestroyed();
  void eraseNow(ObjectId id);
  void forgetErased();
  void performSceneLoad(const SceneDesc& scene);
  void autoplaySounds();

  friend class GameObject;
  // Gives the object its active-in-hierarchy flag from its own flags and its parent's, and
  // its children theirs when it changed; true when the object became active in the hierarchy.
  bool placeInHierarchy(GameObject& object);
  void activated(GameObject& object);

  const ClassRegistry* classes_;
  bool compactScenes_;
  SceneCatalog catalog_;
  std::vector<std::string> scenesToCome_;
  Translations translations_;
  std::string dataDirectory_;
  std::unique_ptr<SettingsFile> settingsFile_;  // before the session, which reads it
  std::unique_ptr<TextFile> logbookFile_;       // the same
  Session session_;
  Random random_;
  Physics2D physics_;
  AudioBackend* audio_ = nullptr;
  std::function<void(std::string_view)> delayedCallObserver_;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<ObjectId> order_;
  std::vector<ObjectId> destroyQueue_;
  std::vector<Invoke> invokes_;
  std::vector<Invoke> dueScratch_;
  std::vector<Behaviour*> frameScratch_;
  std::uint64_t invokeSequence_ = 0;
  std::uint64_t nextSceneOrder_ = 1;

  // What a frame visits instead of every object: the frame steps, the objects waiting
  // for their start steps and the colliders, each in scene order.
  std::vector<Stepper> steppers_;
  std::vector<PendingStart> pendingStarts_;
  std::vector<PendingStart> laterStarts_;  // queued during the starts, before the one running
  std::optional<std::uint64_t> startsReached_;  // the order of the start running, during the starts
  std::vector<ObjectId> colliders_;
  std::uint64_t collidersLookedUpTo_ = 0;  // objects up to this order were looked at for a collider

  std::map<std::string, SceneDesc, std::less<>> sceneCache_;
  std::string currentScene_;
  std::optional<std::string> sceneRequest_;
  bool loadingScene_ = false;  // creation steps wait until the whole scene exists
  float dt_ = 0.0f;
  double time_ = 0.0;
  std::uint64_t sceneFrames_ = 0;
  bool quitRequested_ = false;
  std::string language_ = "English";
};

inline GameObject* World::get(ObjectId id) const {
  // A slot's generation starts at 1, so the invalid id (generation 0) matches none.
  if (id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  return s.generation == id.generation ? s.object.get() : nullptr;
}

}  // namespace gs
