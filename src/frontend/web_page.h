// web_page.h: what only the browser page needs: the save directory kept in
// IndexedDB, touches, the canvas following the page's size at a capped
// device pixel ratio, the screen's safe area, pausing while the tab is hidden
// or the device is held upright (the page shows its rotate card), saving when
// the tab is hidden, and two hooks for the browser test (web_page.cpp).
// On the desktop these do nothing.
#pragma once

#include <string>

namespace gs {

class GameApp;

#ifdef __EMSCRIPTEN__
// Mounts the save directory on IndexedDB and starts reading it; returns the directory.
std::string webMountSaves(const std::string& requested);
// True once the first read from IndexedDB has finished (the save manager may read the file).
bool webSavesReady();
// Hooks the page's touch, mouse, visibility and unload events to the game;
// the drawing buffer gets at most `maxPixelRatio` pixels per CSS pixel.
void webPageStarted(GameApp& app, float maxPixelRatio);
// Once a frame: fits the canvas to the page and stores a changed save file.
void webPageFrame(GameApp& app);
// After a frame is drawn: tells the page of the first one (it times the start).
void webPageDrawn();
// The game quit (its exit button): stores the save and tells the player on the page.
void webPageEnded();
#else
inline void webPageStarted(GameApp&, float) {}
inline void webPageFrame(GameApp&) {}
#endif

}  // namespace gs
