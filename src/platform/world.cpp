// world.cpp: objects, the frame loop, delayed operations and scene loads.
#include "platform/world.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <stdexcept>

#include "platform/asset_paths.h"
#include "platform/compact_scene.h"
#include "platform/field_value.h"
#include "platform/log.h"

namespace gs {

// ---------------------------------------------------------------------------
// Behaviour base
// ---------------------------------------------------------------------------

World& Behaviour::world() const { return object_->world(); }
float Behaviour::deltaTime() const { return object_->world().deltaTime(); }
// The world keeps the operation by name and calls it from runDueInvokes, so a name the class does
// not know has no effect and is not reported here.
void Behaviour::invoke(std::string_view operation, float seconds) { object_->world().invoke(*this, operation, seconds); }

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

World::World(const WorldDesc& desc)
    : classes_(desc.classes),
      compactScenes_(desc.compactScenes),
      catalog_(desc.scenesDir.empty() ? assetsDirectory() + "/scenes" : desc.scenesDir,
               desc.compactScenes ? kCompactSceneExtension : ".json"),
      scenesToCome_(desc.scenesToCome),
      dataDirectory_(desc.dataDirectory),
      settingsFile_(desc.settingsStore || desc.dataDirectory.empty() ? nullptr
                                                                      : std::make_unique<SettingsFile>(desc.dataDirectory)),
      logbookFile_(desc.logbookStore || desc.dataDirectory.empty()
                       ? nullptr
                       : std::make_unique<TextFile>(desc.dataDirectory, kLogbookFile, kMaxLogbookBytes)),
      session_(desc.settingsStore ? desc.settingsStore : settingsFile_.get(),
               desc.logbookStore ? desc.logbookStore : logbookFile_.get()),
      random_(desc.seed) {
  if (!classes_) throw std::invalid_argument("a world needs the classes its scenes may name");
  translations_.load(desc.translationsFile.empty() ? assetsDirectory() + "/i18n/strings.json" : desc.translationsFile);
  // The save lives in the data directory, if there is one; the browser page says otherwise.
  if (!dataDirectory_.empty()) session_.setStorageKeeping(StorageKeeping::OnThisComputer, dataDirectory_);
}

World::~World() {
  // Behaviours may look at the world while they go, so take them down before the slots.
  for (Slot& s : slots_) s.object.reset();
}

// ---------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------

GameObject* World::findByName(std::string_view name) const {
  // Walks in scene order, so the earliest object wins when names repeat. Inactive objects and
  // templates are found too, unlike in the tag searches below.
  for (ObjectId id : order_)
    if (GameObject* o = get(id); o && o->name == name) return o;
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  // Templates drop out with the inactive objects, because placeInHierarchy never makes a template
  // active in the hierarchy.
  for (ObjectId id : order_)
    if (GameObject* o = get(id); o && o->tag == tag && o->activeInHierarchy()) return o;
  return nullptr;
}

void World::findAllWithTag(std::string_view tag, std::vector<ObjectRef>& out) const {
  out.clear();
  for (ObjectId id : order_)
    if (GameObject* o = get(id); o && o->tag == tag && o->activeInHierarchy()) out.push_back({id});
}

GameObject& World::newObject(GameObject* parent) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    // A freed slot is used again under the generation eraseNow raised: if slot 3 was freed at
    // generation 4, its next object gets the id {3, 5}, which no reference to the old object
    // equals.
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  // Taken after push_back, which may move the slots. The objects themselves sit behind unique_ptr
  // and keep their address, so callers may hold a GameObject reference while more objects are
  // made.
  Slot& s = slots_[index];
  const ObjectId id{index, s.generation};
  s.object = std::make_unique<GameObject>(*this, id);
  // The number only grows and the object joins the end of order_, so order_ stays sorted by it
  // even when a low slot is reused. The steppers, the pending starts and colliderObjects rely on
  // this.
  s.object->sceneOrder_ = nextSceneOrder_++;
  s.object->parent_ = parent;
  order_.push_back(id);
  return *s.object;
}

bool World::placeInHierarchy(GameObject& o) {
  const bool before = o.activeInHierarchy_;
  // The result is cached from the object's own flags and the parent's cached value, so a parent
  // must be settled before its children. The walk goes down only when the value changed, since
  // otherwise the children's inputs are the same as before. True is returned only for a change
  // from off to on.
  o.activeInHierarchy_ = o.active_ && !o.template_ && (!o.parent_ || o.parent_->activeInHierarchy_);
  if (o.activeInHierarchy_ != before)
    for (ObjectId c : o.children_)
      if (GameObject* child = get(c)) placeInHierarchy(*child);
  return !before && o.activeInHierarchy_;
}

void World::attach(GameObject& object, std::unique_ptr<Behaviour> behaviour, const ClassInfo& cls) {
  behaviour->object_ = &object;
  behaviour->class_ = &cls;
  behaviour->classKey_ = cls.key;
  if (cls.stepsEachFrame) {
    // The size is read before the push_back below, so it is the index this behaviour is about to
    // get. Steppers sort by scene order and then by that index: (7, 0) and (7, 1) on one object
    // both step before (8, 0) on the next.
    const Stepper s{object.id(), object.sceneOrder_, object.behaviours_.size(), behaviour.get()};
    const auto later = std::upper_bound(steppers_.begin(), steppers_.end(), s, [](const Stepper& a, const Stepper& b) {
      return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    steppers_.insert(later, s);
  }
  object.behaviours_.push_back(std::move(behaviour));
  queueStart(object);
}

GameObject* World::copySubtree(const GameObject& source, GameObject* parent,
                               std::vector<std::pair<ObjectId, ObjectId>>& map) {
  GameObject& copy = newObject(parent);
  map.emplace_back(source.id(), copy.id());
  copy.name = source.name;
  copy.tag = source.tag;
  copy.active_ = source.active_;
  // Needs active_ and the parent's state, both set by now. The template flag is not copied, so the
  // copy of a template can be active although its source cannot.
  placeInHierarchy(copy);
  copy.localPosition = source.localPosition;
  copy.localRotation = source.localRotation;
  copy.localScale = source.localScale;
  // Assigns only the ObjectParts base, so the copy keeps its own id, parent, children and
  // behaviours.
  static_cast<ObjectParts&>(copy) = source;
  // The copy has not played anything yet, even if its source is sounding at this moment.
  if (copy.sound) copy.sound->plays = copy.sound->stops = 0, copy.sound->playing = false;
  copy.button = source.button;
  copy.animator = source.animator;
  // References to other objects are left for instantiate to redirect, once the whole subtree has
  // its copies.
  for (const auto& b : source.behaviours_) attach(copy, b->class_->clone(*b), *b->class_);
  for (ObjectId child : source.children_) {
    if (const GameObject* c = get(child)) {
      GameObject* childCopy = copySubtree(*c, &copy, map);
      copy.children_.push_back(childCopy->id());
    }
  }
  return &copy;
}

GameObject* World::instantiate(ObjectId templateId, Vec3 position, float rotation) {
  const GameObject* source = get(templateId);
  if (!source) return nullptr;
  std::vector<std::pair<ObjectId, ObjectId>> map;
  GameObject* copy = copySubtree(*source, nullptr, map);
  copy->localPosition = position;
  copy->localRotation = rotation;
  // References into the template point at the matching part of the copy.
  auto remap = [&map](ObjectId& id) {
    for (const auto& [from, to] : map)
      if (from == id) {
        id = to;
        return;
      }
  };
  // An id found in the map is redirected, and one that is not stays as it is. A field naming a
  // child of the template thus points at the copied child, while a field naming some other object
  // in the scene is shared by the copies.
  for (const auto& [from, to] : map) {
    GameObject* o = get(to);
    if (o->button) remap(o->button->target);
    for (const auto& b : o->behaviours_)
      for (const FieldInfo& f : b->class_->fields)
        if (isReferenceKind(f.kind)) forEachReference(f, f.address(*b), remap);
  }
  // Create steps come after the redirection, so onCreate sees the copy's own references. During a
  // scene load they wait, and runStart runs them ahead of the start steps.
  if (!loadingScene_ && copy->activeInHierarchy()) runCreateSubtree(*copy);
  return copy;
}

const std::vector<ObjectId>& World::colliderObjects() {
  // New objects join the end of the scene's order: only those are looked at.
  std::size_t first = order_.size();
  while (first > 0 && get(order_[first - 1])->sceneOrder_ > collidersLookedUpTo_) --first;
  // The result of get() is used without a test, so order_ must hold no erased ids: whoever calls
  // eraseNow has to follow it with forgetErased before this runs.
  for (std::size_t i = first; i < order_.size(); ++i)
    if (get(order_[i])->collider) colliders_.push_back(order_[i]);
  // Marks how far the scene has been examined, so that a collider is listed once. With the mark at
  // 12 and new objects 13 and 14, the walk back stops at 12 and only those two are tested.
  if (!order_.empty()) collidersLookedUpTo_ = std::max(collidersLookedUpTo_, get(order_.back())->sceneOrder_);
#ifndef NDEBUG
  // A collider given to an object after its first frame would never touch anything.
  std::size_t listed = 0;  // the list follows the scene's order
  for (ObjectId id : order_) {
    if (listed < colliders_.size() && colliders_[listed] == id) ++listed;
    else assert(!get(id)->collider && "a collider comes with its object, by its first frame");
  }
#endif
  return colliders_;
}

GameObject& World::createObject(std::string name) {
  GameObject& o = newObject(nullptr);
  o.name = std::move(name);
  return o;
}

Behaviour& World::addBehaviour(GameObject& object, const ClassInfo& cls) {
  attach(object, cls.create(), cls);
  // The behaviour is held by unique_ptr, so this reference stays good even if onCreate adds more
  // behaviours and the vector grows.
  Behaviour& b = *object.behaviours_.back();
  if (!loadingScene_ && object.activeInHierarchy()) runCreate(object);
  return b;
}

void World::destroy(ObjectId id) {
  GameObject* o = get(id);
  // A second call, or a call for a child of an object already marked, adds nothing to the queue.
  if (!o || o->destroyPending_) return;
  auto mark = [this](auto&& self, GameObject& obj) -> void {
    // Marking the whole subtree at once keeps its outstanding create and start steps from running.
    // The objects themselves stay in place, and their frame steps go on, until flushDestroyed.
    obj.destroyPending_ = true;
    for (ObjectId c : obj.children_)
      if (GameObject* child = get(c)) self(self, *child);
  };
  mark(mark, *o);
  destroyQueue_.push_back(id);
}

void World::keepAcrossLoads(ObjectId id) {
  if (GameObject* o = get(id)) {
    // Only whole trees survive a load, so keep the root.
    while (o->parent()) o = o->parent();
    o->kept_ = true;
  }
}

void World::setActive(ObjectId id, bool active) {
  if (GameObject* o = get(id)) o->setActive(active);
}

void World::eraseNow(ObjectId id) {
  GameObject* o = get(id);
  if (!o) return;
  // Works on a copy of the list, because each child removes itself from its parent's children_ as
  // it goes.
  for (ObjectId c : std::vector<ObjectId>(o->children_)) eraseNow(c);
  if (GameObject* p = o->parent()) std::erase(p->children_, id);
  // A delayed operation holds a plain pointer to its behaviour, which would dangle after the reset
  // below.
  std::erase_if(invokes_, [id](const Invoke& inv) { return inv.owner == id; });
  Slot& s = slots_[id.index];
  s.object.reset();
  // Retires the old id even when the slot is used again. The lists that name objects still hold
  // that id until the caller runs forgetErased.
  ++s.generation;
  freeSlots_.push_back(id.index);
}

// The lists that name objects forget the ones just erased.
void World::forgetErased() {
  std::erase_if(order_, [this](ObjectId id) { return get(id) == nullptr; });
  std::erase_if(steppers_, [this](const Stepper& s) { return get(s.owner) == nullptr; });
  std::erase_if(colliders_, [this](ObjectId id) { return get(id) == nullptr; });
}

void World::flushDestroyed() {
  if (destroyQueue_.empty()) return;
  for (ObjectId id : destroyQueue_) eraseNow(id);
  destroyQueue_.clear();
  // One sweep after the whole queue, so the lists are filtered once however many objects went.
  forgetErased();
}

// ---------------------------------------------------------------------------
// Behaviours and delayed operations
// ---------------------------------------------------------------------------

Behaviour* World::findBehaviour(const ClassInfo& cls) const {
  // A behaviour on an active object wins even when an inactive one stands earlier in the scene;
  // the first inactive one is only the fallback. Classes are compared by address, so a derived
  // class does not match its base.
  Behaviour* inactive = nullptr;
  for (ObjectId id : order_) {
    const GameObject* o = get(id);
    if (!o || o->isTemplate()) continue;
    for (const auto& b : o->behaviours_) {
      if (b->class_ != &cls) continue;
      if (o->activeInHierarchy()) return b.get();
      if (!inactive && !o->template_) inactive = b.get();
    }
  }
  return inactive;
}

bool World::call(Behaviour& behaviour, std::string_view operation, std::optional<int> arg) {
  const OperationInfo* op = behaviour.class_->operation(operation);
  // False tells callButton to try the next behaviour. An operation that is found gets 0 when no
  // argument was given.
  if (!op) return false;
  op->call(behaviour, arg.value_or(0));
  return true;
}

void World::callButton(ObjectId button, std::string_view operation) {
  GameObject* b = get(button);
  if (!b || !b->button || operation.empty()) return;
  const Button& desc = *b->button;
  // A button without a target acts on its own object. A target that has been erased since makes
  // the press do nothing, rather than fall back to the button.
  GameObject* target = desc.target.valid() ? get(desc.target) : b;
  if (!target) return;
  const std::optional<int> arg = desc.hasArg ? std::optional<int>(desc.arg) : std::nullopt;
  // The first behaviour that knows the operation takes the press. Returning straight after the
  // call also means the list is not read again once the operation may have changed it.
  for (const auto& behaviour : target->behaviours())
    if (call(*behaviour, operation, arg)) return;
}

void World::invoke(Behaviour& behaviour, std::string_view operation, float seconds) {
  // The due time counts from the world's time, which step() has already advanced for this frame.
  // The sequence number later settles ties between equal due times.
  invokes_.push_back({behaviour.self().id(), &behaviour, std::string(operation), time_ + seconds, invokeSequence_++});
}

bool World::sceneChangePending() const {
  if (sceneRequest_) return true;
  return std::any_of(invokes_.begin(), invokes_.end(), [this](const Invoke& inv) {
    // The owner is looked up first, so the behaviour pointer is not touched once its object is
    // gone.
    const OperationInfo* op = get(inv.owner) ? inv.behaviour->class_->operation(inv.operation) : nullptr;
    return op && op->changesScene;
  });
}

void World::runDueInvokes() {
  // A little slack so that a delay of 2 s at 60 frames per second lands on frame 120.
  const double now = time_ + 1e-7;
  dueScratch_.clear();
  for (const Invoke& inv : invokes_)
    if (inv.due <= now) dueScratch_.push_back(inv);
  if (dueScratch_.empty()) return;
  // Due entries leave the list before any of them runs. An operation that invokes itself again
  // with no delay is therefore called in the next step, not over and over in this one.
  std::erase_if(invokes_, [now](const Invoke& inv) { return inv.due <= now; });
  // Earlier due times go first, and equal ones run in the order they were asked for.
  std::sort(dueScratch_.begin(), dueScratch_.end(), [](const Invoke& a, const Invoke& b) {
    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
  });
  for (const Invoke& inv : dueScratch_) {
    // An earlier operation of this batch may have erased the owner, for instance through
    // loadSceneNow. eraseNow clears invokes_ but not this scratch copy, so the check is needed
    // here.
    if (!get(inv.owner)) continue;
    if (delayedCallObserver_) delayedCallObserver_(inv.operation);
    call(*inv.behaviour, inv.operation);
  }
}

// ---------------------------------------------------------------------------
// One-time steps
// ---------------------------------------------------------------------------

void World::runCreate(GameObject& object) {
  if (object.destroyPending_) return;
  // Goes by index because onCreate may add behaviours, which can move the vector; the loop then
  // reaches the additions too.
  for (std::size_t i = 0; i < object.behaviours_.size(); ++i) {
    Behaviour& b = *object.behaviours_[i];
    if (b.created_) continue;
    // Set before the call, so a nested runCreate, as from addBehaviour inside onCreate, does not
    // enter the same behaviour twice.
    b.created_ = true;
    b.onCreate();
  }
}

void World::runCreateSubtree(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  // Parents are created before their children. A branch that is off is skipped and gets its create
  // steps once it is switched on.
  runCreate(object);
  for (std::size_t i = 0; i < object.children_.size(); ++i)
    if (GameObject* c = get(object.children_[i])) runCreateSubtree(*c);
}

void World::runStart(GameObject& object) {
  if (object.destroyPending_ || !object.activeInHierarchy()) return;
  // Catches behaviours whose create step was put off, such as those of a copy made during a scene
  // load, so onCreate comes before onStart.
  runCreate(object);
  for (std::size_t i = 0; i < object.behaviours_.size(); ++i) {
    Behaviour& b = *object.behaviours_[i];
    if (b.started_) continue;
    b.started_ = true;
    b.onStart();
  }
}

void World::activated(GameObject& object) {
  // What was switched on waits for its start steps again (an object left out of the
  // list while it was off), in its place in the scene's order.
  auto queueSubtree = [this](auto&& self, GameObject& o) -> void {
    if (!o.activeInHierarchy_) return;
    // An object whose behaviours have all started is not queued again, so switching it off and on
    // does not repeat onStart.
    if (std::any_of(o.behaviours_.begin(), o.behaviours_.end(), [](const auto& b) { return !b->started_; }))
      queueStart(o);
    for (ObjectId c : o.children_)
      if (GameObject* child = get(c)) self(self, *child);
  };
  queueSubtree(queueSubtree, object);
  // onCreate runs at once, while onStart waits for the pending starts.
  if (!loadingScene_) runCreateSubtree(object);
}

void World::queueStart(GameObject& object) {
  // One entry serves the whole object, however many behaviours are attached before it starts.
  if (object.startPending_) return;
  object.startPending_ = true;
  const PendingStart p{object.id(), object.sceneOrder_};
  // With the pass at order 5, an object of order 3 waits for the next frame, while one of order 8
  // is inserted further on and starts in this pass. An equal order is the starting object itself:
  // runStart's own loop picks up a behaviour added there.
  if (startsReached_ && p.order <= *startsReached_) {
    laterStarts_.push_back(p);
    return;
  }
  const auto later = std::upper_bound(pendingStarts_.begin(), pendingStarts_.end(), p,
                                      [](const PendingStart& a, const PendingStart& b) { return a.order < b.order; });
  pendingStarts_.insert(later, p);
}

void World::runPendingStarts() {
  // In scene order, as a walk over the scene would go: an object queued meanwhile (a
  // template copy, an object switched on) starts in this pass when it stands later in
  // the scene than the one starting, else in the next frame. An object that is off
  // leaves the list until it is switched on.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    // Copied out, because a start step may insert into pendingStarts_ and move its elements.
    const PendingStart p = pendingStarts_[i];
    startsReached_ = p.order;
    if (GameObject* o = get(p.id)) {
      // Cleared before the start steps, so that the object can be queued again from within them.
      o->startPending_ = false;
      runStart(*o);
    }
  }
  startsReached_.reset();
  pendingStarts_.clear();
  pendingStarts_.swap(laterStarts_);
  // Latecomers were appended in the order they arrived, and both the insertion in queueStart and
  // the pass itself need them by scene order.
  std::sort(pendingStarts_.begin(), pendingStarts_.end(),
            [](const PendingStart& a, const PendingStart& b) { return a.order < b.order; });
}

// ---------------------------------------------------------------------------
// Frame loop
// ---------------------------------------------------------------------------

void World::step(float dt) {
  // The clock moves first, then starts run ahead of the frame steps, so an object that starts in
  // this frame also gets its first onFrame in it. Physics, delayed operations, erasure and a
  // requested scene load follow in that order.
  dt_ = dt;
  time_ += dt;
  ++sceneFrames_;
  runPendingStarts();

  // The frame steps of the objects active as they begin; one switched off meanwhile misses its own.
  frameScratch_.clear();
  // A snapshot, since a frame step may create objects and so change steppers_. Destroying only
  // marks an object, so the pointers taken here outlast a destroy() made by another behaviour.
  for (const Stepper& s : steppers_)
    if (s.behaviour->started_ && s.behaviour->object_->activeInHierarchy_) frameScratch_.push_back(s.behaviour);
  for (Behaviour* b : frameScratch_)
    if (b->object_->activeInHierarchy_) b->onFrame();

  physics_.step(*this);
  runDueInvokes();
  // Erasure waits until the frame steps, physics and delayed operations are through, so they can
  // still reach an object destroyed in this frame.
  flushDestroyed();

  if (sceneRequest_) {
    // A scene still to come keeps its request, and the current scene plays on, until its file is here.
    if (sceneComing(*sceneRequest_)) return;
    const std::string name = std::move(*sceneRequest_);
    // Cleared before the load, so a request made by the new scene's own create or start steps
    // survives and is taken up at the end of the next step.
    sceneRequest_.reset();
    performSceneLoad(sceneDesc(name));
  }
}

// ---------------------------------------------------------------------------
// Scenes
// ---------------------------------------------------------------------------

const SceneDesc& World::sceneDesc(std::string_view name) {
  auto it = sceneCache_.find(name);
  // A scene is read once per name and served from the cache afterwards. A read that throws leaves
  // the cache as it was.
  if (it != sceneCache_.end()) return it->second;
  const std::string* file = catalog_.fileOf(name);
  if (!file) throw SceneError("no scene called '" + std::string(name) + "' is shipped with the game");
  SceneDesc desc = compactScenes_ ? readCompactSceneFile(std::string(name), *file, *classes_)
                                 : readSceneFile(std::string(name), *file, *classes_);
  return sceneCache_.emplace(std::string(name), std::move(desc)).first->second;
}

void World::loadSceneNow(std::string_view name) {
  // Drops an earlier request, which would otherwise replace this scene at the end of the next
  // step. Unlike requestSceneLoad, this erases the old objects before it returns, including the
  // caller's own object if that is not kept.
  sceneRequest_.reset();
  performSceneLoad(sceneDesc(name));
}

bool World::sceneComing(std::string_view name) {
  if (std::find(scenesToCome_.begin(), scenesToCome_.end(), name) == scenesToCome_.end() || catalog_.fileOf(name))
    return false;
  // Reached only for a scene that is expected but not found yet, so ordinary loads do not refresh
  // the catalog. While such a request waits, step() comes here again each frame.
  catalog_.refresh();
  return !catalog_.fileOf(name);
}

void World::requestSceneLoad(std::string_view name) {
  const bool toCome = std::find(scenesToCome_.begin(), scenesToCome_.end(), name) != scenesToCome_.end();
  // An unknown name is logged and leaves any earlier request standing; an accepted one replaces
  // it.
  if (!catalog_.fileOf(name) && !toCome) {
    logFault("no scene called '" + std::string(name) + "'; staying in '" + currentScene_ + "'");
    return;
  }
  sceneRequest_ = std::string(name);
}

GameObject* World::build(const ObjectDesc& desc, GameObject* parent,
                         std::vector<std::pair<const ObjectDesc*, GameObject*>>& built) {
  GameObject& o = newObject(parent);
  // Recorded before the children are built, so parents precede their children in the list that
  // later drives binding, creation and starting.
  built.emplace_back(&desc, &o);
  o.name = desc.name;
  o.tag = desc.tag;
  o.active_ = desc.active;
  o.template_ = desc.isTemplate;
  // Needs active_ and template_ set, and runs before the children exist; each child then works out
  // its own state from this one.
  placeInHierarchy(o);
  o.localPosition = desc.position;
  o.localRotation = desc.rotation;
  o.localScale = desc.scale;
  static_cast<ObjectParts&>(o) = desc;
  for (const BehaviourDesc& b : desc.behaviours) attach(o, b.cls->create(), *b.cls);
  for (const ObjectDesc& child : desc.children) {
    GameObject* c = build(child, &o, built);
    o.children_.push_back(c->id());
  }
  return &o;
}

void World::bindFields(const std::vector<std::pair<const ObjectDesc*, GameObject*>>& built) {
  std::map<std::string, ObjectId, std::less<>> byName;
  // emplace keeps the first entry, so of two objects with the same name the earlier one is meant.
  // Only objects of this scene are listed, so a field cannot name an object kept from an earlier
  // one.
  for (const auto& [desc, obj] : built) byName.emplace(desc->name, obj->id());
  const NameResolver resolve = [&byName](const std::string& name) {
    auto it = byName.find(name);
    return it == byName.end() ? ObjectId{} : it->second;
  };
  for (const auto& [desc, obj] : built) {
    for (std::size_t i = 0; i < desc->behaviours.size(); ++i) {
      // Index i matches because build attached the behaviours in the order of the description and
      // no create step has run since to add others.
      Behaviour& b = *obj->behaviours_[i];
      for (const auto& [field, value] : desc->behaviours[i].values) assignField(*field, field->address(b), value, resolve);
    }
    if (desc->button) {
      const ButtonDesc& bd = *desc->button;
      obj->button = Button{bd.target.empty() ? obj->id() : resolve(bd.target),
                           bd.click, bd.press, bd.release, bd.arg.has_value(), bd.arg.value_or(0), bd.key, bd.repeat};
    }
  }
}

void World::performSceneLoad(const SceneDesc& scene) {
  // Everything not kept goes now, with its pending delayed operations.
  for (ObjectId id : std::vector<ObjectId>(order_)) {
    GameObject* o = get(id);
    // Only roots are tested: children go with their root, and a kept root keeps its whole tree.
    if (o && !o->parent() && !o->kept_) eraseNow(id);
  }
  destroyQueue_.clear();
  forgetErased();
  physics_.clear();
  currentScene_ = scene.name;
  sceneFrames_ = 0;

  // While this is set, instantiate, addBehaviour and activated hold back create steps, which could
  // otherwise run before the fields are bound.
  loadingScene_ = true;
  std::vector<std::pair<const ObjectDesc*, GameObject*>> built;
  for (const ObjectDesc& desc : scene.objects) build(desc, nullptr, built);
  bindFields(built);
  // The save manager reads the save file as soon as it exists, before anything else starts.
  for (const auto& [desc, obj] : built) {
    if (!obj->activeInHierarchy()) continue;
    for (const auto& b : obj->behaviours_)
      if (b->class_->createsWithObject && !b->created_) {
        b->created_ = true;
        b->onCreate();
      }
  }
  loadingScene_ = false;

  // Create steps for the whole scene come before the first start step, so onStart can count on the
  // scene's other active objects having been created.
  for (const auto& [desc, obj] : built)
    if (get(obj->id()) && obj->activeInHierarchy()) runCreate(*obj);
  // Starts run within the load rather than in the next frame. The entries that attach queued
  // remain, and the next pass finds nothing left to start for them.
  for (const auto& [desc, obj] : built)
    if (get(obj->id())) runStart(*obj);
  autoplaySounds();
}

void World::autoplaySounds() {
  for (ObjectId id : order_) {
    GameObject* o = get(id);
    // Comes after the starts, so a sound already begun by one is not played twice, and an object
    // switched off by one stays silent.
    if (o && o->sound && o->sound->autoplay && !o->sound->playing) playSound({id});
  }
}

// ---------------------------------------------------------------------------
// Sounds, labels, language
// ---------------------------------------------------------------------------

SoundSource* World::sound(SoundRef ref) const {
  GameObject* o = get(ref.id);
  return o && o->sound ? &*o->sound : nullptr;
}

void World::playSound(SoundRef ref) {
  GameObject* o = get(ref.id);
  if (!o || !o->sound || !o->sound->enabled || !o->activeInHierarchy()) return;
  // The state and the count change even without an audio device attached, so they can be read in a
  // silent run.
  o->sound->playing = true;
  ++o->sound->plays;
  if (audio_) audio_->play(*o);
}

void World::stopSound(SoundRef ref) {
  GameObject* o = get(ref.id);
  // Unlike playSound, this does not ask whether the object is active or the source enabled, so a
  // sound can still be stopped after its object was switched off.
  if (!o || !o->sound) return;
  o->sound->playing = false;
  ++o->sound->stops;
  if (audio_) audio_->stop(*o);
}

void World::setText(LabelRef ref, std::string_view text) {
  GameObject* o = get(ref.id);
  if (!o || !o->label) return;
  // labelText prefers a key over the text, so a key left here would hide the new text.
  o->label->key.clear();
  o->label->text.assign(text);
}

std::string_view World::labelText(const GameObject& object) const {
  if (!object.label) return {};
  const TextLabel& l = *object.label;
  if (l.key.empty()) return l.text;
  const std::string* t = translations_.find(l.key, language_);
  // A key without a translation in the current language is shown as it is. The view returned
  // points into the label or the translation table, so it must not be held across a change to
  // either.
  return t ? std::string_view(*t) : std::string_view(l.key);
}

}  // namespace gs
