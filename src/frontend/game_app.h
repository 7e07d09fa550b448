// game_app.h: one play session with a screen: the world, its drawing, sound
// and input, shared by the desktop window and the browser page. The window
// code feeds it events and calls frame() once per displayed frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frontend/button_input.h"
#include "frontend/draw_list.h"
#include "frontend/font.h"
#include "frontend/gl_renderer.h"
#include "frontend/openal_audio.h"
#include "frontend/scene_drawer.h"
#include "frontend/screen_placement.h"
#include "platform/world.h"

namespace gs {

struct ProgramOptions;

inline constexpr float kMaxFrameTime = 1.0f / 3.0f;  // a stall never jumps the game further

class GameApp {
 public:
  // Checks every scene and loads the first one; throws on a fault. Needs a current GL context.
  // `settings` keeps the player's settings (null: settings.json beside the save file).
  GameApp(const ProgramOptions& options, std::string_view startScene, SettingsStore* settings = nullptr);

  // Plays again from the start scene and the save file after the player quit (the browser's way to quit).
  void restart();

  // Advances the game by `seconds` (capped) unless paused, then draws; false
  // when there was nothing new to show (the screen keeps its last picture).
  bool frame(float seconds);
  // The drawing buffer's size, its pixels per CSS pixel and the screen's unsafe edges.
  void resize(const ScreenDesc& screen);
  // The window or page stops game time (minimised, hidden, held upright); held buttons are let go.
  void setPaused(bool paused);
  // The scene's pause card, for a player coming back from elsewhere: play goes on when they choose.
  void showPauseCard();
  // Paused by the window or page, or by the player (the pause card).
  bool paused() const;

  // Pointer positions in framebuffer pixels from the top left, y down.
  void pointerDown(int pointer, float x, float y);
  void pointerMove(int pointer, float x, float y);
  void pointerUp(int pointer, float x, float y);
  // Logical key names ("Left", "Space", "E", "Escape", "M" ...).
  void key(std::string_view name, bool down);
  // Lets go of every held button and key (the window lost the keyboard).
  void releaseAll();
  void resumeAudio() { audio_.resume(); }

  // The save on leaving (leaving_save.h); true when it saved.
  bool saveIfSafe();
  bool quitRequested() const { return world_.quitRequested(); }
  World& world() { return world_; }
  const ScreenLayout& layout() const { return layout_; }
  const ScreenDesc& screen() const { return screen_; }
  // The last drawn frame as RGBA rows from the top.
  std::vector<unsigned char> readPixels() const;

 private:
  World world_;
  Font font_;
  std::unique_ptr<GlRenderer> renderer_;
  OpenAlAudio audio_;
  ButtonInput input_;
  SceneDrawer drawer_;
  ScreenPlacer placer_;
  DrawList list_;
  ScreenDesc screen_;
  ScreenLayout layout_;
  std::string startScene_;
  bool paused_ = false;
  bool wasPaused_ = false;
};

}  // namespace gs
