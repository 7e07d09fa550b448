// probe.h: a behaviour for the platform tests that records every step it is
// given, so a test can read the order of one frame from a log.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/reflection.h"

namespace gs::test {

// Every step of every probe, as "step:object" (for example "frame:Root").
std::vector<std::string>& probeLog();

class Probe : public Behaviour {
 public:
  int count = 0;
  float speed = 0.0f;
  std::vector<int> slots{0, 0, 0};
  ObjectRef target;
  TemplateRef prefab;
  std::vector<ObjectRef> items;
  ObjectRef toggles;  // switched on or off by each frame step of this probe
  // One field of each remaining kind, for the tests of the scene forms.
  bool flag = false;
  std::string note;
  Vec3 aim;
  std::vector<float> weights;
  std::vector<std::string> words;
  int frames = 0;
  static int shared;

  static void describe(ClassBuilder<Probe>& c);

  void onCreate() override { record("create"); }
  void onStart() override { record("start"); }
  void onFrame() override;
  void onCollisionBegin(GameObject& other) override;
  void onTriggerBegin(GameObject& other) override;
  void onTriggerStay(GameObject& other) override;

  void Ping() { record("ping"); }
  void Schedule() { invoke("Ping", 1.0f); }
  void LoadSecond();
  void Spawn();
  void Choose(int value) { count = value; }
  void DestroyTarget();

 private:
  void record(const std::string& step);
};

// The classes the test scenes use: Probe (with the class-wide field Probe.shared),
// and every scene behaviour of the platform (registerPlatformClasses).
const ClassRegistry& testClasses();

}  // namespace gs::test
