// screens_test.cpp: every view of the shipped scenes on every screen the game
// is made for, measured as the front end lays it out (screen_audit.h): landscape
// phones with their notches, tablets with their home indicators and desktop
// windows from 4:3 to 21:9, in English and in Portuguese. Each fault names the screen, the
// view, the language and the object.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "content/screen_audit.h"
#include "content/shipped_scenes.h"
#include "frontend/screen_placement.h"
#include "game_classes.h"
#include "platform/localization_service.h"
#include "platform/logbook.h"
#include "platform/pager.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "runner/runner.h"
#include "ship/guide_memory.h"
#include "state/colony_state.h"
#include "state/shared_names.h"
#include "support/fresh_dir.h"
#include "support/star_names.h"

namespace gs::test {
namespace {

struct Screen {
  const char* name;
  float width, height;  // CSS pixels
  float deviceRatio;    // the device's pixels per CSS pixel; the page caps the drawing buffer at 2
  SafeInsets insets;    // the notch and the home indicator, CSS pixels
};

const Screen kScreens[] = {
    {"phone640x360", 640, 360, 2, {}},
    {"phone740x360", 740, 360, 3, {}},
    {"phone844x390", 844, 390, 3, {47, 0, 47, 21}},
    {"phone932x430", 932, 430, 3, {59, 0, 59, 21}},
    {"tablet1024x768", 1024, 768, 2, {0, 0, 0, 20}},
    {"tablet1180x820", 1180, 820, 2, {0, 0, 0, 20}},
    {"desktop1280x720", 1280, 720, 1, {}},
    {"desktop1920x1080", 1920, 1080, 1, {}},
    // The ends of the range of shapes: a 4:3 window too small for the regular layout, a 21:9 one.
    {"window800x600", 800, 600, 1, {}},
    {"window2560x1080", 2560, 1080, 1, {}},
};

// Keeps the test names readable (the default prints bytes).
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

ScreenLayout layoutOf(const Screen& s) {
  ScreenDesc d;
  d.pixelRatio = std::min(s.deviceRatio, 2.0f);
  d.pixelWidth = s.width * d.pixelRatio;
  d.pixelHeight = s.height * d.pixelRatio;
  d.insets = s.insets;
  return ScreenLayout::fit(d);
}

// One view of a scene: runner lines before and after the scene loads, what to show by hand
// once a frame has run (things the game shows only for a moment), the panel that takes every
// touch, what to hide by hand (the one text of a card that another replaces) and what the
// lines must have shown.
struct View {
  std::string name;
  std::string scene;
  std::vector<std::string> before, after;
  std::vector<std::string> show;
  std::string modal;
  std::vector<std::string> hide = {};
  // What the view is about, which its lines must have brought into play: else it measures nothing new.
  std::vector<std::string> reached = {};
  // The logbook the view starts from (the session's, which no runner line sets).
  std::function<void(Logbook&)> logbook = {};
};

// The bodies of a system: the "Body1", "Body2", ... objects of its scene.
std::size_t bodyCount(const std::string& star) {
  std::size_t bodies = 0;
  walkObjects(shippedScene(star), [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
    if (o.name.rfind("Body", 0) == 0 && o.name.find_first_not_of("0123456789", 4) == std::string::npos) ++bodies;
  });
  return bodies;
}

// The session's cards and marks over a scene (`after` sets the scene up first): paused, the
// settings over the pause card, the "Saved" mark, the failed save with each reason and the
// refused save kept aside.
std::vector<View> sessionViews(const std::string& scene, const std::vector<std::string>& after,
                               const std::vector<std::string>& before = {}) {
  auto then = [&](std::vector<std::string> more) {
    std::vector<std::string> lines = after;
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  std::vector<View> v = {
      {scene + ", paused", scene, before, then({"press PauseControl.Pause"}), {}, "PauseCard"},
      {scene + ", settings", scene, before, then({"press PauseControl.Pause", "press SettingsPanel.Open"}), {},
       "SettingsCard"},
      {scene + ", saved", scene, before, after, {"SavedMark"}, ""},
  };
  for (const char* reason : {"Full", "ReadOnly", "Denied", "Other"})
    v.push_back({scene + ", save failed (" + reason + ")", scene, before, after,
                 {"SaveFailedCard", std::string("SaveFailed") + reason}, "SaveFailedCard"});
  v.push_back({scene + ", a refused save kept aside", scene, before, after, {"SaveSetAsideCard"}, "SaveSetAsideCard"});
  // The save file card with every text it shows: each outcome beside one of the places the colony is kept.
  const char* keeping[] = {"OnThisComputer", "Nowhere", "NotAskedYet", "Kept", "MayBeCleared"};
  const char* news[] = {"Downloaded",       "Copied",       "ExportFailed",   "Imported",
                        "ImportedWithBackup", "ImportUnreadable", "ImportEmpty", "ImportTooLarge",
                        "ImportDamaged",    "ImportNotKept", "DropToImport"};
  const std::vector<std::string> open =
      then({"press PauseControl.Pause", "press SettingsPanel.Open", "press SaveFilePanel.OpenSaveFile"});
  for (std::size_t i = 0; i < std::size(news); ++i) {
    const std::string kept = keeping[i % std::size(keeping)];
    v.push_back({scene + ", save file (" + news[i] + ", " + kept + ")", scene, before, open,
                 {"Keeping" + kept, std::string("Transfer") + news[i]}, "SaveFileCard", {"KeepingOnThisComputer"}});
  }
  return v;
}

// The first-minute guide at each of its steps, reached by doing what each step asks; the
// frames let the effects of the last action fade.
std::vector<View> guideViews() {
  const std::string ship(kShipScene);
  // A frame between two actions lets the guide see the first one done before the second.
  const std::vector<std::string> energy = {"press VisaoInterior", "frames 1", "press ObterEnergia", "frames 100"};
  std::vector<std::string> extract = energy;
  extract.insert(extract.end(), {"press ObterCarbono", "frames 100"});
  // The stocks are set once the scene has loaded: the save it reads back would undo them.
  std::vector<std::string> upgrade = {"set SpaceShipManager.rawResources [100, 100, 100, 100, 100, 100, 0]"};
  upgrade.insert(upgrade.end(), extract.begin(), extract.end());
  upgrade.insert(upgrade.end(), {"press VisaoExterior", "press Upgrades", "press AumentarCapacidadeCarga",
                                 "press Upgrades", "frames 3"});
  auto then = [](std::vector<std::string> lines, std::initializer_list<std::string> more) {
    lines.insert(lines.end(), more);
    return lines;
  };
  return {
      {"guide, step 1 (go inside)", ship, {}, {"frames 3"}, {}, "", {},
       {"DecorGuideExterior", "DecorGuideRingInteriorViewButton"}},
      {"guide, step 2 (energy)", ship, {}, {"press VisaoInterior", "frames 3"}, {}, "", {},
       {"DecorGuideInterior", "DecorGuideRingObterEnergiaButton"}},
      {"guide, step 3 (extract)", ship, {}, energy, {}, "", {},
       {"DecorGuideInterior", "DecorGuideRingObterCarbonoButton"}},
      {"guide, step 4 (upgrade)", ship, {}, then(extract, {"press VisaoExterior", "frames 3"}), {}, "", {},
       {"DecorGuideExterior", "DecorGuideRingUpgradesButton"}},
      {"guide, step 4 over the upgrades", ship, {},
       then(extract, {"press VisaoExterior", "press Upgrades", "frames 3"}), {}, "UpgradePanel", {},
       {"DecorGuideRingBuyAutomatizarConsumivelButton"}},
      {"guide, step 5 (galaxy map)", ship, {}, upgrade, {}, "", {},
       {"DecorGuideExterior", "DecorGuideRingGalaxyMapButton"}},
  };
}

// The notices that say why a tap on the ship did nothing, each where it stands; the stocks are
// set once the scene has loaded, as the save it reads back would undo them.
std::vector<View> shipRefusalViews() {
  const std::string ship(kShipScene);
  const std::string shortOfEnergy = "set SpaceShipManager.resourcesQuant [0, 3, 60, 75]";
  return {
      {"upgrade refused, over its row", ship, {},
       {"set SpaceShipManager.rawResources [0, 0, 0, 0, 0, 0, 0]", "press Upgrades", "press AumentarCapacidadeCarga",
        "frames 2"},
       {}, "UpgradePanel", {}, {"DecorUpgradeNoticeAumentarCapacidadeCarga"}},
      {"ship action refused", ship, {}, {shortOfEnergy, "press VisaoInterior", "press ObterCarbono", "frames 2"}, {},
       "", {}, {"DecorActionNotice"}},
      {"landing the stocks cannot pay", ship, {},
       {shortOfEnergy, "press SystemMap", "press SelecionarCorpoCeleste 1", "press GoToPlanet", "frames 15"}, {},
       "LandingSequence", {}, {"DecorLandingNotice"}},
      {"journey refused, over the card", ship, {},
       {"press GalaxyMap", "press SelecionarEstrela 2", "press GoToStarSystem", "frames 2"}, {}, "GalaxyMapView", {},
       {"DecorJourneyNotice"}},
  };
}

// A voyage with something in every line of its record, the widest each line is likely to be.
VoyageRecord aLongVoyage() {
  VoyageRecord v;
  v.seconds = 35999;
  v.stars = starNames();
  v.landings = 999;
  v.materials = 99999;
  v.science = 9999;
  v.riots = 99;
  v.riotSeconds = 9999;
  v.colonistsLost = 9999;
  v.deaths = 99;
  return v;
}

// The voyage's cards and lines: the end card, its question, a lost colony's record, the logbook card, the
// next goal over each view with the count of the stars, the unrest clock, a refused landing and a journey's
// forecast.
std::vector<View> voyageViews() {
  const std::string ship(kShipScene);
  const std::string skip = "press FirstMinuteGuide.Skip";
  auto complete = [](Logbook& book) { book.voyage = aLongVoyage(); };
  auto lost = [](Logbook& book) {
    book.lostColony = aLongVoyage();
    book.lostColony->stars.pop_back();
  };
  // A rushed journey to Alnilam: the hold over its capacity, the consumables and the colonists short after paying.
  const std::vector<std::string> rushed = {"set SpaceShipManager.maxResourcesQuant [100, 400, 900, 900]",
                                           "set SpaceShipManager.rawResources [250, 0, 0, 0, 0, 0, 0]",
                                           "set SpaceShipManager.resourcesQuant [250, 400, 211, 201]"};
  std::vector<std::string> forecast = rushed;
  forecast.insert(forecast.end(), {"press GalaxyMap", "press SelecionarEstrela 2", "frames 1"});
  return {
      {"voyage complete", ship, {}, {skip, "frames 1"}, {}, "VoyageEndCard", {}, {"ContinueVoyageButton"}, complete},
      {"a new voyage asked first", ship, {}, {skip, "frames 1", "press VoyageCard.NewVoyage"}, {}, "NewVoyageCard",
       {}, {"NewVoyageCard"}, complete},
      {"a lost colony's record", ship, {}, {skip, "frames 1"}, {}, "VoyageEndCard", {}, {"BeginColonyButton"}, lost},
      {"the logbook", ship, {}, {skip, "press PauseControl.Pause", "press LogbookCard.Open"}, {"LogbookAfresh"},
       "LogbookCard", {}, {"LogbookCard"}, complete},
      {"the next goal and the stars reached", ship, {}, {skip, "frames 1"}, {}, "", {},
       {"GoalExterior", "VoyageStars"}},
      {"the next goal over the interior", ship, {}, {skip, "press VisaoInterior", "frames 1"}, {}, "", {},
       {"GoalInterior"}},
      {"the unrest clock", ship, {},
       {skip, "set SpaceShipManager.counter 10.5", "set SpaceShipManager.pontosDeInsatifacao [1, 1, 0, 0, 1]",
        "frames 1"},
       {}, "", {}, {"UnrestClock", "DecorUnrestPointPopulationConditionWell"}},
      {"a landing with no body chosen", ship, {}, {skip, "press SystemMap", "press GoToPlanet", "frames 1"}, {},
       "SystemMapView", {}, {"DecorLandNotice"}},
      {"a rushed journey's forecast", ship, {}, forecast, {}, "GalaxyMapView", {}, {"DecorJourneyReason"}},
  };
}

std::vector<View> shipViews() {
  const std::string ship(kShipScene);
  std::vector<View> v = {
      {"exterior", ship, {}, {}, {}, ""},
      {"exterior with every ship part", ship,
       {"set SpaceShipManager.maxResourcesQuant [200, 380, 290, 470]",
        "set SpaceShipManager.increasedPerSecondEnergia 0.8", "set SpaceShipManager.increasedPerSecondConsumivel 0.3"},
       {}, {}, ""},
      {"interior", ship, {}, {"press VisaoInterior"}, {}, ""},
      {"interior, sick", ship, {"set SpaceShipManager.populationIsHealthy false"}, {"press VisaoInterior"},
       {}, ""},
      {"interior, conflict", ship, {"set SpaceShipManager.populationIsInConflict true"},
       {"press VisaoInterior"}, {}, ""},
      {"exterior, conflict", ship, {"set SpaceShipManager.populationIsInConflict true"}, {}, {}, ""},
      {"system map, conflict", ship, {"set SpaceShipManager.populationIsInConflict true"},
       {"press SystemMap", "press SelecionarCorpoCeleste 2"}, {}, "SystemMapView"},
      {"upgrades", ship, {}, {"press Upgrades"}, {}, "UpgradePanel"},
      {"upgrades over the interior", ship, {}, {"press VisaoInterior", "press Upgrades"}, {},
       "UpgradePanel"},
      {"system map, no body chosen", ship, {}, {"press SystemMap"}, {}, "SystemMapView"},
      {"system map over the interior", ship, {}, {"press VisaoInterior", "press SystemMap"}, {},
       "SystemMapView"},
      {"galaxy map", ship, {}, {"press GalaxyMap", "press SelecionarEstrela 1"}, {}, "GalaxyMapView"},
      {"how to play", ship, {}, {}, {"HowToPlayCard"}, "HowToPlayCard"},
      {"journey", ship, {}, {}, {"TravelSequence"}, "TravelSequence"},
      {"landing", ship, {}, {}, {"LandingSequence"}, "LandingSequence"},
      {"loading", ship, {}, {}, {"LoadingScreen"}, "LoadingScreen"},
      {"arrival", ship, {}, {}, {"ArrivalScreen"}, "ArrivalScreen"},
      {"colony lost", ship, {}, {}, {"ColonyLostScreen"}, "ColonyLostScreen"},
  };
  for (View& session : sessionViews(ship, {"press VisaoInterior"})) v.push_back(std::move(session));
  for (View& told : guideViews()) v.push_back(std::move(told));
  for (View& told : shipRefusalViews()) v.push_back(std::move(told));
  for (View& voyage : voyageViews()) v.push_back(std::move(voyage));
  v.push_back({"exit question", ship, {}, {}, {"ExitConfirmCard"}, "ExitConfirmCard"});
  v.push_back({"a new version", ship, {}, {}, {"UpdateNote"}, "UpdateNote"});
  const std::vector<std::string> stars = starNames();
  for (std::size_t i = 0; i < stars.size(); ++i)
    v.push_back({"system map of " + stars[i] + ", last body chosen", ship,
                 {"set SpaceShipManager.indexDoSistema " + std::to_string(i),
                  "set SpaceShipManager.nomeDoSistema \"" + stars[i] + "\""},
                 {"press SystemMap", "press SelecionarCorpoCeleste " + std::to_string(bodyCount(stars[i]))}, {},
                 "SystemMapView"});
  return v;
}

std::vector<View> surfaceViews() {
  std::vector<View> v;
  const std::vector<std::string> collect = {"CollectCarbonButton",  "CollectWaterButton",   "CollectHydrogenButton",
                                            "CollectMetalButton",   "CollectHelium3Button", "CollectUraniumButton",
                                            "CollectScienceButton"};
  for (const std::string& star : starNames()) {
    const std::size_t bodies = bodyCount(star);
    for (std::size_t n = 1; n <= bodies; ++n) {
      const std::string body = star + " body " + std::to_string(n);
      const std::string choose = "set SpaceShipManager.bodySelection " + std::to_string(n);
      v.push_back({body + " on landing", star, {choose}, {}, {}, ""});
      v.push_back({body + ", a fight with every collect button", star,
                   {choose, "set SpaceShipManager.populationIsInConflict true"}, {}, collect, ""});
    }
    v.push_back({star + ", returning", star, {"set SpaceShipManager.bodySelection 1"}, {},
                 {"ReturnView"}, "ReturnView"});
  }
  // A landing that chose no body (the ship refuses one; a scene opened otherwise): an empty world, every line filled.
  v.push_back({"a surface of no body", starNames().front(), {"set SpaceShipManager.bodySelection 0"}, {"frames 2"},
               {}, "", {}, {"SuitRate"}});
  // The session's controls are the same in every system: one of them shows them.
  const std::string first = starNames().front();
  const std::vector<std::string> landed = {"set SpaceShipManager.bodySelection 1"};
  for (View& session : sessionViews(first, {}, landed)) v.push_back(std::move(session));
  // What the astronaut is told, the same in every system: a deposit out of reach, failing health
  // and the cards that end the expedition.
  v.push_back({"a deposit out of reach", first, landed, {"frames 30", "press DepositSign.Tapped", "frames 2"}, {},
               "", {}, {"CollectNotice"}});
  v.push_back({"low health", first, landed, {"frames 10", "set Player.health 2.5", "frames 30"}, {}, "", {},
               {"SuitWarning"}});
  v.push_back({"death card", first, landed,
               {"frames 10", "set SpaceShipManager.rawResources [6, 3, 0, 2, 0, 1, 7]", "set Player.health 0",
                "frames 5"},
               {}, "DeathCard", {}, {"DeathCard"}});
  v.push_back({"the logbook", first, landed, {"press PauseControl.Pause", "press LogbookCard.Open"},
               {"LogbookAfresh"}, "LogbookCard", {}, {"LogbookCard"},
               [](Logbook& book) { book.voyage = aLongVoyage(); }});
  v.push_back({"return card", first, landed,
               {"frames 10", "set SpaceShipManager.rawResources [10, 4, 0, 3, 0, 1, 5]",
                "press Player.ReturnToGenerationShip", "frames 5"},
               {}, "", {}, {"ReturnCard"}});
  return v;
}

// The placeholder texts of the scene file: the widest values the game writes into its labels.
const std::map<std::string, std::string>& placeholders(const std::string& scene) {
  static std::map<std::string, std::map<std::string, std::string>> byScene;
  const auto [it, fresh] = byScene.try_emplace(scene);
  std::map<std::string, std::string>& texts = it->second;
  if (fresh)
    walkObjects(shippedScene(scene), [&texts](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
      if (o.label && o.label->key.empty() && !o.label->text.empty()) texts[o.name] = o.label->text;
    });
  return texts;
}

// A player who has not seen the first-minute guide: it starts at its first step, whatever the
// views before did with it.
void startAsANewPlayer(World& world) {
  resetGuide();
  Settings settings = world.session().settings();
  settings.guideSeen = false;
  world.session().changeSettings(settings);
}

class ScreensTest : public ::testing::TestWithParam<Screen> {
 protected:
  void audit(const std::vector<View>& views) {
    const Screen& screen = GetParam();
    const ScreenLayout layout = layoutOf(screen);
    WorldDesc desc;
    desc.classes = &gameClasses();
    desc.dataDirectory = freshTestDirectory();
    desc.seed = 5;
    World world(desc);  // one world for every view: it reads each scene file once
    std::ostringstream out;
    Runner runner(world, 1.0f / 60.0f, out);
    for (const View& view : views) {
      resetColonyToNewGame();
      startAsANewPlayer(world);
      world.session().setPaused(false);  // every view starts in play
      world.session().logbook() = {};
      if (view.logbook) view.logbook(world.session().logbook());
      for (const std::string& line : view.before) runner.execute(line);
      // The ship first, as in the game: it keeps the language across the landing.
      world.loadSceneNow(std::string(kShipScene));
      if (view.scene != kShipScene) world.loadSceneNow(view.scene);
      for (const std::string& line : view.after) runner.execute(line);
      const std::map<std::string, std::string>& widest = placeholders(view.scene);
      for (const std::string& language : shippedLanguages()) {
        LocalizationService::setCurrentLanguageEverywhere(world, language);
        placer_.apply(world, layout);
        world.step(1.0f / 60.0f);
        for (const std::string& name : view.hide)
          if (GameObject* o = world.findByName(name)) o->setActive(false);
        for (const std::string& name : view.show)
          if (GameObject* o = world.findByName(name)) o->setActive(true);
        for (const auto& [name, text] : widest)
          if (GameObject* o = world.findByName(name)) world.setText(LabelRef{o->id()}, text);
        placer_.apply(world, layout);
        for (const std::string& name : view.reached) {
          const GameObject* o = world.findByName(name);
          if (!o || !o->activeInHierarchy())
            ADD_FAILURE() << view.name << ", " << language << ": " << name << " is not shown";
        }
        report(view, language, world, layout);
        // Every page of a paged panel in view.
        for (ObjectId id : world.objects()) {
          GameObject* o = world.get(id);
          Pager* pager = o && isShownNow(*o) ? o->behaviour<Pager>() : nullptr;
          if (!pager) continue;
          for (int page = 1; page < pager->pageCount; ++page) {
            pager->page = page;
            pager->onFrame();
            placer_.apply(world, layout);
            report(view, std::string(language) + ", page " + std::to_string(page + 1), world, layout);
          }
          pager->page = 0;
          pager->onFrame();
        }
      }
    }
  }

  static bool isShownNow(const GameObject& o) { return o.activeInHierarchy() && !hiddenByLayout(o); }

  void report(const View& view, const std::string& language, const World& world, const ScreenLayout& layout) {
    AuditOptions options;
    options.modal = view.modal;
    const std::vector<std::string> faults = auditScreen(world, layout, shippedFont(), options);
    for (std::size_t i = 0; i < faults.size() && i < 25; ++i)
      ADD_FAILURE() << GetParam().name << ", " << view.name << ", " << language << ": " << faults[i];
  }

  ScreenPlacer placer_;
};

TEST_P(ScreensTest, ShipViewsMeetTheTargets) { audit(shipViews()); }

TEST_P(ScreensTest, SurfacesMeetTheTargets) { audit(surfaceViews()); }

INSTANTIATE_TEST_SUITE_P(Screens, ScreensTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gs::test
