// ship_ways_out_test.cpp: every state of the ship's views that taps can reach
// leads back to the exterior view, in peace and in a riot. Starting from the
// scene as it loads, the test taps the middle of every button a finger can
// reach (the front end's own hit test: a panel over a button takes the
// touch), one frame after each tap, and follows every new state; then it
// checks that from each state some taps lead back to the exterior with its
// four navigation buttons.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/button_input.h"
#include "frontend/screen_layout.h"
#include "game_classes.h"
#include "platform/world.h"
#include "ship/space_ship_manager.h"
#include "state/colony_state.h"
#include "support/fresh_dir.h"

namespace gs::test {
namespace {

// Buttons that leave the ship's views for good (a journey, a landing, quitting) are
// ways out by themselves; the stock buttons, the upgrades and the language toggle
// change no view, so they are not followed.
bool followed(const Button& b) {
  static const std::set<std::string> views = {"VisaoInterior", "VisaoExterior",          "Upgrades", "SystemMap",
                                              "GalaxyMap",     "SelecionarEstrela",      "Toggle",
                                              "SelecionarCorpoCeleste"};
  return views.count(b.click) > 0;
}

class ShipWaysOut : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    resetColonyToNewGame();
    colony().ship.populationIsInConflict = GetParam();
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.dataDirectory = freshTestDirectory();
    world_ = std::make_unique<World>(desc);
    world_->loadSceneNow("GenerationShip");
    ship_ = world_->findBehaviour<SpaceShipManager>();
    ship_->timerBotao = 1e9f;  // the language hint stays, so that time alone makes no new state
    world_->step(kDt);
    for (ObjectId id : world_->objects())
      if (const GameObject* o = world_->get(id); o && !o->isTemplate()) scene_.push_back(id);
  }
  void TearDown() override { resetColonyToNewGame(); }

  // Everything a tap can change in the views: the objects shown and the panels' toggles.
  struct State {
    std::vector<bool> shown;
    int value, anotherValue, indexProOutro, bodySelection;
    bool operator<(const State& o) const {
      return std::tie(shown, value, anotherValue, indexProOutro, bodySelection) <
             std::tie(o.shown, o.value, o.anotherValue, o.indexProOutro, o.bodySelection);
    }
  };
  State capture() const {
    State s{{}, ship_->value, ship_->anotherValue, ship_->indexProOutro, colony().ship.bodySelection};
    for (ObjectId id : scene_) s.shown.push_back(world_->get(id)->activeSelf());
    return s;
  }
  void restore(const State& s) {
    for (std::size_t i = 0; i < scene_.size(); ++i) world_->get(scene_[i])->setActive(s.shown[i]);
    ship_->value = s.value;
    ship_->anotherValue = s.anotherValue;
    ship_->indexProOutro = s.indexProOutro;
    colony().ship.bodySelection = s.bodySelection;
  }
  // The buttons a finger reaches at their middle, by id.
  std::vector<ObjectId> reachable() const {
    ButtonInput input(*world_);
    const WorldView view = WorldView::of(*world_, layout_);
    std::vector<ObjectId> out;
    for (ObjectId id : scene_) {
      const GameObject* o = world_->get(id);
      if (!o->button || !o->activeInHierarchy()) continue;
      const Vec3 middle = objectXform(*o, layout_, view).apply(0, 0);
      if (input.hit(middle, layout_) == id) out.push_back(id);
    }
    return out;
  }
  void tap(ObjectId button) {
    ButtonInput input(*world_);
    const Vec3 middle = objectXform(*world_->get(button), layout_, WorldView::of(*world_, layout_)).apply(0, 0);
    input.pointerDown(0, middle, layout_);
    input.pointerUp(0, middle, layout_);
    world_->step(kDt);
  }
  // The exterior view: its four navigation buttons within reach.
  bool atExterior(const std::vector<ObjectId>& buttons) const {
    int found = 0;
    for (ObjectId id : buttons) {
      const std::string& name = world_->get(id)->name;
      found += name == "InteriorViewButton" || name == "SystemMapButton" || name == "UpgradesButton" ||
               name == "GalaxyMapButton";
    }
    return found == 4;
  }

  static constexpr float kDt = 1.0f / 60.0f;
  const ScreenLayout layout_ = ScreenLayout::fit(1280, 720);
  std::unique_ptr<World> world_;
  SpaceShipManager* ship_ = nullptr;
  std::vector<ObjectId> scene_;
};

TEST_P(ShipWaysOut, EveryViewReachedByTapsLeadsBackToTheExterior) {
  std::map<State, int> index;
  std::vector<State> states;
  std::vector<std::vector<int>> to;  // the states each state's taps lead to
  std::vector<bool> home;
  std::vector<std::string> names;  // how each state was first reached
  std::deque<int> open;
  auto add = [&](const State& s, const std::string& how) {
    auto [it, fresh] = index.emplace(s, static_cast<int>(states.size()));
    if (fresh) {
      states.push_back(s);
      to.emplace_back();
      home.push_back(false);
      names.push_back(how);
      open.push_back(it->second);
    }
    return it->second;
  };
  add(capture(), "the scene as it loads");
  while (!open.empty() && states.size() < 2000) {
    const int from = open.front();
    open.pop_front();
    restore(states[from]);
    const std::vector<ObjectId> buttons = reachable();
    ASSERT_FALSE(buttons.empty()) << "no button within reach after " << names[from];
    home[from] = atExterior(buttons);
    for (ObjectId id : buttons) {
      if (!followed(*world_->get(id)->button)) continue;
      restore(states[from]);
      tap(id);
      const int next = add(capture(), names[from] + ", " + world_->get(id)->name);
      to[from].push_back(next);
    }
  }
  ASSERT_LT(states.size(), 2000u) << "the views should be few";
  EXPECT_GT(states.size(), 20u) << "the maps, the panel, the card and the choices were all reached";

  // Back from every state: the states that reach the exterior, found from the exterior backwards.
  std::vector<bool> back = home;
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t s = 0; s < states.size(); ++s)
      for (int next : to[s])
        if (!back[s] && back[static_cast<std::size_t>(next)]) back[s] = grew = true;
  }
  for (std::size_t s = 0; s < states.size(); ++s)
    EXPECT_TRUE(back[s]) << "no taps lead back to the exterior after " << names[s];
}

INSTANTIATE_TEST_SUITE_P(Colony, ShipWaysOut, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InARiot" : "InPeace"; });

}  // namespace
}  // namespace gs::test
