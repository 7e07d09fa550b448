// game_app.cpp: the session's frame, events and the save on leaving.
#include "frontend/game_app.h"

#include <algorithm>
#include <iostream>

#include "frontend/leaving_save.h"
#include "platform/asset_paths.h"
#include "platform/pause_control.h"
#include "platform/log.h"
#include "runner/command_line.h"

namespace gs {

namespace {

// The world of a window: the program's, with a fresh seed unless one is asked
// for, and the settings kept where this window keeps them.
WorldDesc windowWorldDesc(const ProgramOptions& options, SettingsStore* settings) {
  WorldDesc desc = gameWorldDesc(options, std::cerr);
  if (!options.seed) desc.seed = freshSeed();
  desc.settingsStore = settings;
  return desc;
}

// The shipped font, baked; throws when it cannot be read.
Font loadFont() {
  Font f;
  std::string reason;
  if (!f.load(shippedFontFile(), reason)) throw LoadError(reason);
  return f;
}

}  // namespace

GameApp::GameApp(const ProgramOptions& options, std::string_view startScene, SettingsStore* settings)
    : world_(windowWorldDesc(options, settings)), font_(loadFont()), input_(world_), startScene_(startScene) {
  // Scenes from elsewhere (tests, tryouts) may bring their own images beside them.
  std::vector<std::string> imageDirs;
  if (!options.scenesDirectory.empty()) imageDirs.push_back(options.scenesDirectory + "/images");
  imageDirs.push_back(assetsDirectory() + "/images");
  renderer_ = std::make_unique<GlRenderer>(font_, std::move(imageDirs));
  world_.setAudio(&audio_);
  // A broken scene file stops the game before play starts, not in the middle.
  for (const std::string& name : world_.scenes().names()) world_.sceneDesc(name);
  world_.loadSceneNow(startScene);
}

void GameApp::restart() {
  input_.releaseAll();
  world_.cancelQuit();
  world_.session().setPaused(false);
  // The save manager reads the file again, as at a program start.
  world_.loadSceneNow(startScene_);
}

void GameApp::resize(const ScreenDesc& screen) {
  screen_ = screen;
  layout_ = ScreenLayout::fit(screen);
  placer_.apply(world_, layout_);
}

void GameApp::setPaused(bool paused) {
  if (paused && !paused_) input_.releaseAll();
  paused_ = paused;
}

void GameApp::showPauseCard() {
  if (PauseControl* pause = world_.findBehaviour<PauseControl>()) pause->Pause();
}

bool GameApp::paused() const { return paused_ || world_.session().paused(); }

bool GameApp::frame(float seconds) {
  // The time spent paused is not game time: the first frame after it steps nothing.
  if (paused()) {
    wasPaused_ = true;
  } else {
    world_.step(wasPaused_ ? 0.0f : std::clamp(seconds, 0.0f, kMaxFrameTime));
    wasPaused_ = false;
  }
  audio_.update(world_);
  // Scene loads and page turns bring objects the layout has not placed yet.
  placer_.apply(world_, layout_);
  input_.update();
  // A scene that has just loaded shows its file's placeholders until its first
  // frame step; the screen keeps the last picture (its loading card) one frame longer.
  if (world_.sceneFrames() == 0) return false;
  drawer_.build(world_, layout_, font_, *renderer_, input_.pressed(), list_);
  renderer_->draw(list_, static_cast<int>(layout_.pixelWidth), static_cast<int>(layout_.pixelHeight));
  return true;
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

bool GameApp::saveIfSafe() { return saveOnLeaving(world_); }

std::vector<unsigned char> GameApp::readPixels() const {
  return renderer_->readPixels(static_cast<int>(layout_.pixelWidth), static_cast<int>(layout_.pixelHeight));
}

}  // namespace gs
