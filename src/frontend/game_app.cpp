// game_app.cpp: the session's frame, events and the save on leaving.
#include "frontend/game_app.h"

#include <algorithm>

#include "frontend/leaving_save.h"
#include "platform/log.h"
#include "runner/command_line.h"

namespace gs {

namespace {

// The shipped atlas; throws when it cannot be read.
Atlas loadAtlas() {
  Atlas a;
  std::string reason;
  if (!a.load(shippedAtlasDirectory(), reason)) throw LoadError(reason);
  return a;
}

constexpr float kMuteSize = 44.0f;  // layout pixels
constexpr float kMuteMargin = 8.0f;

}  // namespace

GameFiles readGameFiles(const ProgramOptions& options, std::string_view startScene) {
  std::string warning;
  GameFiles files{std::make_unique<World>(gameWorldDesc(options, warning)), loadAtlas(), std::string(startScene)};
  if (!warning.empty()) logFault(warning);
  files.world->sceneDesc(startScene);
#ifndef __EMSCRIPTEN__
  files.atlas.glyphBand();  // decoded here, off the thread that opens the window (the page's browser decodes it)
#endif
  return files;
}

GameApp::GameApp(GameFiles files, const ProgramOptions& options)
    : world_(std::move(files.world)),
      atlas_(std::move(files.atlas)),
      input_(*world_),
      startScene_(std::move(files.startScene)) {
  // Scenes from elsewhere (tests, tryouts) may bring their own images beside them.
  std::vector<std::string> imageDirs;
  if (!options.scenesDirectory.empty()) imageDirs.push_back(options.scenesDirectory + "/images");
  renderer_ = std::make_unique<GlRenderer>(atlas_, std::move(imageDirs));
  world_->setAudio(&audio_);
}

void GameApp::resize(int pixelWidth, int pixelHeight) {
  layout_ = ScreenLayout::fit(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
}

void GameApp::setPaused(bool paused) {
  if (paused && !paused_) input_.releaseAll();
  // The time spent paused is not game time: the first frame after it steps nothing.
  if (!paused && paused_) resumed_ = true;
  paused_ = paused;
}

void GameApp::frame(float seconds) {
  if (!startScene_.empty()) {
    world_->loadSceneNow(startScene_);
    startScene_.clear();
  }
  if (resumed_) {
    seconds = 0;
    resumed_ = false;
  }
  if (!paused_) world_->step(std::clamp(seconds, 0.0f, kMaxFrameTime));
  input_.update();
  drawer_.build(*world_, layout_, atlas_.font(), *renderer_, input_.pressed(), list_);
  drawMuteButton();
  renderer_->draw(list_, static_cast<int>(layout_.pixelWidth), static_cast<int>(layout_.pixelHeight));
  // Sound after the picture: the first frame waits for none of it.
  if (!paused_) audio_.update(*world_);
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
  if (audio_.muted()) {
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
  if (down) input_.keyDown(name);
  else input_.keyUp(name);
}

void GameApp::releaseAll() { input_.releaseAll(); }

void GameApp::toggleMute() { audio_.setMuted(!audio_.muted()); }

bool GameApp::saveIfSafe() { return saveOnLeaving(*world_); }

std::vector<unsigned char> GameApp::readPixels() const {
  return renderer_->readPixels(static_cast<int>(layout_.pixelWidth), static_cast<int>(layout_.pixelHeight));
}

}  // namespace gs
