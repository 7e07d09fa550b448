// web_page.h: what only the browser page needs: the save directory kept in
// IndexedDB (with a copy in local storage until IndexedDB holds it), the
// settings in local storage, touches, the canvas following the page's size at
// a capped device pixel ratio, the screen's safe area, pausing while the page
// is hidden or the device held upright (the page shows its rotate card), saving
// when the page is hidden or left, going back to the start card when the player
// quits, the browser's own image decoding, the save file downloaded or picked
// with the browser's chooser (the page's SaveCarrier) and whether the browser
// promised to keep the page's storage (asked after the first save), and (in the
// test's build) two hooks for the browser test (web_test_hooks.cpp).
// On the desktop these do nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gs {

class GameApp;
class TextStore;

#ifdef __EMSCRIPTEN__
// The text the page's script handed the game in gsStorage.text; nullopt when it left null.
std::optional<std::string> webHandedText();
// Mounts the save directory on IndexedDB and starts reading it; returns the directory.
std::string webMountSaves(const std::string& requested);
// True once the first read from IndexedDB has finished (the save manager may read the file).
bool webSavesReady();
// The settings and the logbook kept in the page's local storage.
TextStore* webSettingsStore();
TextStore* webLogbookStore();
// Hooks the page's touch, mouse, visibility and leaving events to the game;
// the drawing buffer gets at most `maxPixelRatio` pixels per CSS pixel.
void webPageStarted(GameApp& app, float maxPixelRatio);
// Once a frame: fits the canvas to the page and passes on news of an updated offline copy.
void webPageFrame(GameApp& app);
// After a frame is drawn: tells the page of the first one (it times the start).
void webPageDrawn();
// The player quit (the exit button, which saved): a page cannot close itself, so the
// start card comes back over a game started afresh from the save. True: play goes on.
bool webPageRestarts(GameApp& app);
// Starts decoding the shipped images named (the first view's) and the glyphs' band with the
// browser's own decoder, off the page's thread and exactly (no premultiplied alpha, no
// colour conversion); the other images follow once the first frame is drawn.
void webDecodeImages(const std::vector<std::string>& names);
// True once each of the first view's is decoded or has failed (the game draws a failed one
// as a plain rectangle, as any missing image).
bool webImagesReady();
// True while the page is still decoding this image file (it is drawn once it has).
bool webImagePending(const std::string& file);
// The scenes whose files the page fetches after its first frame (the star systems'): a
// landing waits for them on its card; the page fetches them at once for a start in one.
std::vector<std::string> webScenesToCome();
// True once the start scene's file is here (at once for the ship's).
bool webStartSceneHere(const std::string& scene);
// Puts a decoded picture at x, y of the bound texture, with its edge ring when asked
// (see edgeRing in atlas.h); false when the page has no decoded picture of that file.
bool webUploadImage(const std::string& file, int x, int y, bool ring);
#ifdef GS_WEB_TEST_HOOKS
// Hands the browser test's hooks the game (web_test_hooks.cpp).
void webTestHooksStarted(GameApp& app);
#endif
#else
inline TextStore* webSettingsStore() { return nullptr; }
inline TextStore* webLogbookStore() { return nullptr; }
inline void webPageStarted(GameApp&, float) {}
inline void webPageFrame(GameApp&) {}
inline bool webPageRestarts(GameApp&) { return false; }
inline bool webUploadImage(const std::string&, int, int, bool) { return false; }
inline bool webImagePending(const std::string&) { return false; }
#endif

}  // namespace gs
