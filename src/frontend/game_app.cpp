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

constexpr float kMuteSize = 44.0f;  // layout pixels
constexpr float kMuteMargin = 8.0f;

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

void GameApp::resize(int pixelWidth, int pixelHeight) {
  layout_ = ScreenLayout::fit(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
}

void GameApp::setHidden(bool hidden) {
  if (hidden && !hidden_) {
    input_.releaseAll();
    // Coming back, the player finds the pause card and chooses when play goes on.
    if (PauseControl* pause = world_.findBehaviour<PauseControl>()) pause->Pause();
  }
  hidden_ = hidden;
}

bool GameApp::paused() const { return hidden_ || world_.session().paused(); }

bool GameApp::frame(float seconds) {
  // The time spent paused is not game time: the first frame after it steps nothing.
  if (paused()) {
    wasPaused_ = true;
  } else {
    world_.step(wasPaused_ ? 0.0f : std::clamp(seconds, 0.0f, kMaxFrameTime));
    wasPaused_ = false;
  }
  audio_.update(world_);
  input_.update();
  // A scene that has just loaded shows its file's placeholders until its first
  // frame step; the screen keeps the last picture (its loading card) one frame longer.
  if (world_.sceneFrames() == 0) return false;
  drawer_.build(world_, layout_, font_, *renderer_, input_.pressed(), list_);
  drawMuteButton();
  renderer_->draw(list_, static_cast<int>(layout_.pixelWidth), static_cast<int>(layout_.pixelHeight));
  return true;
}

bool GameApp::onMuteButton(float x, float y) const {
  // Measured from the top-right corner in layout pixels.
  const float lx = layout_.width - x / layout_.scale, ly = y / layout_.scale;
  return lx >= kMuteMargin && lx <= kMuteMargin + kMuteSize && ly >= kMuteMargin && ly <= kMuteMargin + kMuteSize;
}

void GameApp::drawMuteButton() {
  Xform x;
  x.a = x.d = layout_.scale;
  const Vec3 c = layout_.toPixels(layout_.anchorPoint(Anchor::TopRight) +
                                  Vec3{-kMuteMargin - kMuteSize * 0.5f, -kMuteMargin - kMuteSize * 0.5f, 0});
  x.tx = c.x;
  x.ty = c.y;
  const Color ink{0.85f, 0.9f, 1.0f, 0.8f};
  list_.setTexture(0);
  list_.fillRoundRect(x, kMuteSize, kMuteSize, 8, {0.1f, 0.12f, 0.2f, 0.6f});
  // A speaker: a box and a cone, crossed out when muted.
  static const std::vector<Vec3> cone = {{-4, -4, 0}, {6, -12, 0}, {6, 12, 0}, {-4, 4, 0}};
  static const std::vector<Vec3> cross1 = {{-14, -14, 0}, {14, 14, 0}};
  static const std::vector<Vec3> cross2 = {{-14, 14, 0}, {14, -14, 0}};
  Xform box = x;
  box.tx -= 8 * layout_.scale;
  list_.fillRect(box, 8, 8, ink);
  list_.fillPolygon(x, cone, ink);
  if (!world_.session().settings().soundOn) {
    list_.strokePath(x, cross1, false, 3, {1, 0.4f, 0.4f, 0.9f});
    list_.strokePath(x, cross2, false, 3, {1, 0.4f, 0.4f, 0.9f});
  }
}

void GameApp::pointerDown(int pointer, float x, float y) {
  if (onMuteButton(x, y)) {
    toggleMute();
    return;
  }
  input_.pointerDown(pointer, {x, layout_.pixelHeight - y, 0}, layout_);
}

void GameApp::pointerMove(int pointer, float x, float y) {
  input_.pointerMove(pointer, {x, layout_.pixelHeight - y, 0}, layout_);
}

void GameApp::pointerUp(int pointer, float x, float y) {
  input_.pointerUp(pointer, {x, layout_.pixelHeight - y, 0}, layout_);
}

void GameApp::key(std::string_view name, bool down) {
  if (name == "M") {
    if (down) toggleMute();
    return;
  }
  if (down) input_.keyDown(name, layout_);
  else input_.keyUp(name);
}

void GameApp::releaseAll() { input_.releaseAll(); }

void GameApp::toggleMute() {
  Settings s = world_.session().settings();
  s.soundOn = !s.soundOn;
  world_.session().changeSettings(s);
}

bool GameApp::saveIfSafe() { return saveOnLeaving(world_); }

std::vector<unsigned char> GameApp::readPixels() const {
  return renderer_->readPixels(static_cast<int>(layout_.pixelWidth), static_cast<int>(layout_.pixelHeight));
}

}  // namespace gs
