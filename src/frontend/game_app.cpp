// game_app.cpp: the session's frame, events and the save on leaving.
#include "frontend/game_app.h"

#include <algorithm>

#include "frontend/web_page.h"
#include "platform/log.h"
#include "platform/pause_control.h"
#include "runner/command_line.h"
#include "state/save_exchange.h"

namespace gs {

namespace {

// The shipped atlas; throws when it cannot be read.
Atlas loadAtlas() {
  Atlas a;
  std::string reason;
  if (!a.load(shippedAtlasDirectory(), reason)) throw LoadError(reason);
  return a;
}

}  // namespace

GameFiles readGameFiles(const ProgramOptions& options, std::string_view startScene, TextStore* settings,
                        TextStore* logbook) {
  std::string warning;
  WorldDesc desc = gameWorldDesc(options, warning);
#ifdef __EMSCRIPTEN__
  if (options.scenesDirectory.empty()) desc.scenesToCome = webScenesToCome();
#endif
  // Every start in a window plays another game unless a seed is asked for.
  if (!options.seed) desc.seed = freshSeed();
  desc.settingsStore = settings;
  desc.logbookStore = logbook;
  GameFiles files{std::make_unique<World>(desc), loadAtlas(), std::string(startScene), {}};
  if (!warning.empty()) logFault(warning);
  const std::vector<std::string> firstView = firstViewImages(files.world->sceneDesc(startScene));
#ifdef __EMSCRIPTEN__
  webDecodeImages(firstView);  // by the page's browser, off the page's thread
#else
  files.firstImages = decodeShippedImages(firstView);
  files.atlas.glyphBand();  // decoded here, off the thread that opens the window
#endif
  return files;
}

GameApp::GameApp(GameFiles files, const ProgramOptions& options)
    : world_(std::move(files.world)),
      atlas_(std::move(files.atlas)),
      input_(*world_),
      startScene_(std::move(files.startScene)),
      homeScene_(startScene_) {
  // Scenes from elsewhere (tests, tryouts) may bring their own images beside them.
  std::vector<std::string> imageDirs;
  if (!options.scenesDirectory.empty()) imageDirs.push_back(options.scenesDirectory + "/images");
  renderer_ = std::make_unique<GlRenderer>(atlas_, std::move(imageDirs), std::move(files.firstImages));
  world_->setAudio(&audio_);
}

void GameApp::resize(const ScreenDesc& screen) {
  screen_ = screen;
  layout_ = ScreenLayout::fit(screen);
  placer_.apply(*world_, layout_);
}

void GameApp::restart() {
  input_.releaseAll();
  world_->cancelQuit();
  world_->session().setPaused(false);
  // The save manager reads the file again, as at a program start.
  world_->loadSceneNow(homeScene_);
  placer_.apply(*world_, layout_);
}

void GameApp::setPaused(bool paused) {
  if (paused && !paused_) input_.releaseAll();
  paused_ = paused;
  audio_.hold(paused);
}

void GameApp::showPauseCard() {
  if (PauseControl* pause = world_->findBehaviour<PauseControl>()) pause->Pause();
}

bool GameApp::paused() const { return paused_ || world_->session().paused(); }

bool GameApp::frame(float seconds) {
  if (!startScene_.empty()) {
    world_->loadSceneNow(startScene_);
    startScene_.clear();
    placer_.apply(*world_, layout_);
  }
  // The time spent paused is not game time: the first frame after it steps nothing.
  if (paused()) {
    wasPaused_ = true;
  } else {
    world_->step(wasPaused_ ? 0.0f : std::clamp(seconds, 0.0f, kMaxFrameTime));
    wasPaused_ = false;
  }
  // Scene loads and page turns bring objects the layout has not placed yet.
  placer_.apply(*world_, layout_);
  input_.update();
  // A scene that has just loaded shows its file's placeholders until its first frame
  // step; the screen keeps the last picture (its loading card) one frame longer.
  const bool drawn = world_->sceneFrames() > 0;
  if (drawn) {
    drawer_.build(*world_, layout_, atlas_.font(), *renderer_, input_.pressed(), list_);
    tips_.draw(*world_, layout_, atlas_.font(), input_.tip(), list_);
    renderer_->draw(list_, static_cast<int>(layout_.pixelWidth), static_cast<int>(layout_.pixelHeight));
  }
  // Sound after the picture (the first frame waits for none of it); the settings apply while paused too.
  audio_.update(*world_);
  return drawn;
}

void GameApp::pointerDown(int pointer, float x, float y) {
  input_.pointerDown(pointer, {x, layout_.pixelHeight - y, 0}, layout_);
}

void GameApp::pointerMove(int pointer, float x, float y) {
  input_.pointerMove(pointer, {x, layout_.pixelHeight - y, 0}, layout_);
}

void GameApp::pointerUp(int pointer, float x, float y) {
  input_.pointerUp(pointer, {x, layout_.pixelHeight - y, 0}, layout_);
}

void GameApp::key(std::string_view name, bool down) {
  if (down) input_.keyDown(name, layout_);
  else input_.keyUp(name);
}

void GameApp::releaseAll() { input_.releaseAll(); }

LeavingSave GameApp::saveIfSafe() { return saveAsLeaving(*world_); }

TransferOutcome GameApp::importSave(const std::string& path) {
  input_.releaseAll();
  const TransferOutcome outcome = gs::importSave(*world_, path);
  placer_.apply(*world_, layout_);
  return outcome;
}

std::vector<unsigned char> GameApp::readPixels() const {
  return renderer_->readPixels(static_cast<int>(layout_.pixelWidth), static_cast<int>(layout_.pixelHeight));
}

}  // namespace gs
