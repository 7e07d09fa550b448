// game_app.h: one play session with a screen: the world, its drawing, sound
// and input, shared by the desktop window and the browser page. The window
// code feeds it events and calls frame() once per displayed frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frontend/button_input.h"
#include "frontend/draw_list.h"
#include "frontend/atlas.h"
#include "frontend/gl_renderer.h"
#include "frontend/icon_tips.h"
#include "frontend/openal_audio.h"
#include "frontend/scene_drawer.h"
#include "frontend/screen_placement.h"
#include "platform/save_transfer.h"
#include "platform/world.h"
#include "state/game_manager.h"

namespace gs {

struct ProgramOptions;

inline constexpr float kMaxFrameTime = 1.0f / 3.0f;  // a stall never jumps the game further

// What a session reads before it can draw: the world with its first scene read and
// checked, the atlas's table and the first view's images. Needs no GL context, so that
// the desktop reads them while the window opens.
struct GameFiles {
  std::unique_ptr<World> world;
  Atlas atlas;
  std::string startScene;
  DecodedImages firstImages;
};

// Reads them; throws on a fault (a damaged start scene names file, object and field).
// A window plays a fresh seed unless the options give one; `settings` keeps the
// player's settings and `logbook` the logbook (null: settings.json and logbook.json
// beside the save file).
GameFiles readGameFiles(const ProgramOptions& options, std::string_view startScene, TextStore* settings = nullptr,
                        TextStore* logbook = nullptr);

class GameApp {
 public:
  // Needs a current GL context. The start scene's objects are made by the first frame()
  // (in the browser, once the save directory has been read: its save manager reads the
  // save). Later scenes are read when first loaded: frame() throws SceneError when one of
  // them is damaged.
  explicit GameApp(GameFiles files, const ProgramOptions& options);
  GameApp(const ProgramOptions& options, std::string_view startScene)
      : GameApp(readGameFiles(options, startScene), options) {}

  // Plays again from the start scene and the save file after the player quit (the browser's way to quit).
  void restart();

  // Advances the game by `seconds` (capped) unless paused, then draws; false
  // when there was nothing new to show (the screen keeps its last picture).
  bool frame(float seconds);
  // The drawing buffer's size, its pixels per CSS pixel and the screen's unsafe edges.
  void resize(const ScreenDesc& screen);
  // The window or page stops game time (minimised, hidden, held upright); held buttons are let go
  // and every sound, the music too, waits until it plays on.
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

  // The save on leaving (saveAsLeaving, state/game_manager.h): what it did.
  LeavingSave saveIfSafe();
  // Brings in the save file at `path` (save_exchange.h): imported, the ship plays from it.
  TransferOutcome importSave(const std::string& path);
  bool quitRequested() const { return world_->quitRequested(); }
  World& world() { return *world_; }
  const ScreenLayout& layout() const { return layout_; }
  const ScreenDesc& screen() const { return screen_; }
  // The last drawn frame as RGBA rows from the top.
  std::vector<unsigned char> readPixels() const;

 private:
  std::unique_ptr<World> world_;
  Atlas atlas_;
  std::unique_ptr<GlRenderer> renderer_;
  OpenAlAudio audio_;
  ButtonInput input_;
  SceneDrawer drawer_;
  TipDrawer tips_;
  ScreenPlacer placer_;
  DrawList list_;
  ScreenDesc screen_;
  ScreenLayout layout_;
  std::string startScene_;  // made by the first frame
  std::string homeScene_;   // where a restart begins
  bool paused_ = false;
  bool wasPaused_ = false;
};

}  // namespace gs
