// web_page.h: what only the browser page needs: the save directory kept in
// IndexedDB, touches, the canvas following the page's size at a capped
// device pixel ratio, the screen's safe area, pausing while the tab is hidden
// or the device is held upright (the page shows its rotate card), saving when
// the tab is hidden, the browser's own image decoding, and (in the test's build)
// two hooks for the browser test (web_test_hooks.cpp).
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
// Starts decoding the shipped images and the glyphs' band with the browser's own decoder,
// off the page's thread and exactly (no premultiplied alpha, no colour conversion).
void webDecodeImages();
// True once every one of them is decoded or has failed (the game draws a failed one as a
// plain rectangle, as any missing image).
bool webImagesReady();
// Puts a decoded picture at x, y of the bound texture, with its edge ring when asked
// (see edgeRing in atlas.h); false when the page has no decoded picture of that file.
bool webUploadImage(const std::string& file, int x, int y, bool ring);
#ifdef GS_WEB_TEST_HOOKS
// Hands the browser test's hooks the game (web_test_hooks.cpp).
void webTestHooksStarted(GameApp& app);
#endif
#else
inline void webPageStarted(GameApp&, float) {}
inline void webPageFrame(GameApp&) {}
inline bool webUploadImage(const std::string&, int, int, bool) { return false; }
#endif

}  // namespace gs
