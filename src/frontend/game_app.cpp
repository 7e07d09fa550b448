// game_app.cpp: the session's frame, events and the save on leaving.
#include "frontend/game_app.h"

#include <algorithm>
#include <iostream>

#include "frontend/leaving_save.h"
#include "platform/asset_paths.h"
#include "platform/log.h"
#include "runner/command_line.h"

namespace gs {

namespace {

// The shipped font, baked; throws when it cannot be read.
Font loadFont() {
  Font f;
  std::string reason;
  if (!f.load(shippedFontFile(), reason)) throw LoadError(reason);
  return f;
}

}  // namespace

GameApp::GameApp(const ProgramOptions& options, std::string_view startScene)
    : world_(gameWorldDesc(options, std::cerr)), font_(loadFont()), input_(world_) {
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

void GameApp::resize(const ScreenDesc& screen) {
  screen_ = screen;
  layout_ = ScreenLayout::fit(screen);
  placer_.apply(world_, layout_);
}

void GameApp::setPaused(bool paused) {
  if (paused && !paused_) input_.releaseAll();
  // The time spent paused is not game time: the first frame after it steps nothing.
  if (!paused && paused_) resumed_ = true;
  paused_ = paused;
}

void GameApp::frame(float seconds) {
  if (resumed_) {
    seconds = 0;
    resumed_ = false;
  }
  if (!paused_) {
    world_.step(std::clamp(seconds, 0.0f, kMaxFrameTime));
    audio_.update(world_);
  }
  // Scene loads and page turns bring objects the layout has not placed yet.
  placer_.apply(world_, layout_);
  input_.update();
  drawer_.build(world_, layout_, font_, *renderer_, input_.pressed(), list_);
  renderer_->draw(list_, static_cast<int>(layout_.pixelWidth), static_cast<int>(layout_.pixelHeight));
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
  if (down) input_.keyDown(name);
  else input_.keyUp(name);
}

void GameApp::releaseAll() { input_.releaseAll(); }

bool GameApp::saveIfSafe() { return saveOnLeaving(world_); }

std::vector<unsigned char> GameApp::readPixels() const {
  return renderer_->readPixels(static_cast<int>(layout_.pixelWidth), static_cast<int>(layout_.pixelHeight));
}

}  // namespace gs
