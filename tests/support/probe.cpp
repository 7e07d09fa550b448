// probe.cpp: the recording behaviour of the platform tests.
#include "support/probe.h"

#include "platform/platform_classes.h"
#include "platform/world.h"

namespace gs::test {

// Probes append their steps to one process-wide log, so a test can compare the order of callbacks
// across objects. Scenes reach the fields and operations through the names registered in describe,
// and testClasses supplies the registry that holds them.
int Probe::shared = 0;

// Entries pile up across worlds and tests in one process until a caller clears the log through
// this reference.
std::vector<std::string>& probeLog() {
  static std::vector<std::string> log;
  return log;
}

void Probe::describe(ClassBuilder<Probe>& c) {
  c.field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("slots", &Probe::slots, 3)
      .field("target", &Probe::target)
      .field("prefab", &Probe::prefab)
      .field("items", &Probe::items)
      .field("toggles", &Probe::toggles)
      .field("flag", &Probe::flag)
      .field("note", &Probe::note)
      .field("aim", &Probe::aim)
      .field("weights", &Probe::weights)
      .field("words", &Probe::words)
      .privateField("frames", &Probe::frames)
      .op("Ping", &Probe::Ping)
      .op("Schedule", &Probe::Schedule)
      .op("LoadSecond", &Probe::LoadSecond)
      .op("Spawn", &Probe::Spawn)
      .op("DestroyTarget", &Probe::DestroyTarget)
      .opInt("Choose", &Probe::Choose);
}

void Probe::onFrame() {
  ++frames;
  record("frame");
  // Toggling comes after the frame entry, so anything the switch makes probes record lands later
  // in the log.
  if (GameObject* o = world().get(toggles)) o->setActive(!o->activeSelf());
}

// A probe on Root hit by Wall tagged Solid logs "collision<Wall/Solid:Root".
void Probe::onCollisionBegin(GameObject& other) { record("collision<" + other.name + "/" + other.tag); }
void Probe::onTriggerBegin(GameObject& other) { record("triggerBegin<" + other.name); }
void Probe::onTriggerStay(GameObject& other) { record("triggerStay<" + other.name); }

void Probe::LoadSecond() {
  world().requestSceneLoad("Second");
  record("after-request");
}

void Probe::Spawn() { world().instantiate(prefab.id, {5.0f, 6.0f, 0.0f}, 90.0f); }

void Probe::DestroyTarget() { world().destroy(target.id); }

void Probe::record(const std::string& step) { probeLog().push_back(step + ":" + self().name); }

const ClassRegistry& testClasses() {
  // Built once, on the first call; later calls share the same registry.
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    r.add<Probe>("Probe");
    r.addStatic("Probe", "shared", &Probe::shared);
    registerPlatformClasses(r);
    return r;
  }();
  return registry;
}

}  // namespace gs::test
