// desktop.cpp: the GLFW window and its event loop. The browser build runs the
// same loop one frame per animation frame (see web_page.h for the page's part).
#include "frontend/desktop.h"

#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <exception>
#include <csignal>
#include <future>
#include <memory>

#include "frontend/desktop_save_carrier.h"
#include "frontend/game_app.h"
#include "frontend/gl_window.h"
#include "frontend/key_names.h"
#include "frontend/leaving_save.h"
#include "frontend/web_page.h"
#include "platform/directory_lock.h"
#include "platform/log.h"
#include "runner/command_line.h"
#include "state/shared_names.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace gs {

namespace {

struct DesktopSession {
  ProgramOptions options;
  DesktopOptions desktop;
  GLFWwindow* window = nullptr;
  std::unique_ptr<GameApp> app;
#ifndef __EMSCRIPTEN__
  std::future<GameFiles> files;  // read while the window opens
  std::unique_ptr<DesktopSaveCarrier> carrier;
#endif
  float cursorX = -1, cursorY = -1;  // framebuffer pixels, from the cursor events
  std::unique_ptr<DataDirectoryClaim> claim;  // held while this game plays
  double last = 0;
  long frames = 0;
  int status = 0;
  bool done = false;
  bool ready = false;  // the first frame is on the screen
  int windowedX = 0, windowedY = 0, windowedW = 1280, windowedH = 720;
};

DesktopSession& session(GLFWwindow* w) { return *static_cast<DesktopSession*>(glfwGetWindowUserPointer(w)); }

void toggleFullScreen(DesktopSession& s) {
  GLFWmonitor* monitor = glfwGetWindowMonitor(s.window);
  if (monitor) {
    glfwSetWindowMonitor(s.window, nullptr, s.windowedX, s.windowedY, s.windowedW, s.windowedH, 0);
    return;
  }
  glfwGetWindowPos(s.window, &s.windowedX, &s.windowedY);
  glfwGetWindowSize(s.window, &s.windowedW, &s.windowedH);
  GLFWmonitor* primary = glfwGetPrimaryMonitor();
  if (!primary) return;
  const GLFWvidmode* mode = glfwGetVideoMode(primary);
  glfwSetWindowMonitor(s.window, primary, 0, 0, mode->width, mode->height, mode->refreshRate);
}

void onKey(GLFWwindow* w, int key, int, int action, int) {
  DesktopSession& s = session(w);
  if (action == GLFW_REPEAT) return;
  s.app->resumeAudio();
  if (key == GLFW_KEY_F11 && action == GLFW_PRESS) {
    toggleFullScreen(s);
    return;
  }
  const std::string_view name = glfwKeyName(key);
  if (!name.empty()) s.app->key(name, action == GLFW_PRESS);
}

#ifndef __EMSCRIPTEN__
// A window position in framebuffer pixels (they differ from window units on high-density screens).
void toFramebuffer(GLFWwindow* w, double& x, double& y) {
  int ww, wh, fw, fh;
  glfwGetWindowSize(w, &ww, &wh);
  glfwGetFramebufferSize(w, &fw, &fh);
  if (ww > 0 && wh > 0) {
    x *= static_cast<double>(fw) / ww;
    y *= static_cast<double>(fh) / wh;
  }
}

// A click lands where the pointer was when it happened: the last position the
// events reported, not where the pointer is by the time a busy frame reads them.
void onMouseButton(GLFWwindow* w, int button, int action, int) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  DesktopSession& s = session(w);
  s.app->resumeAudio();
  if (action == GLFW_PRESS) s.app->pointerDown(0, s.cursorX, s.cursorY);
  else s.app->pointerUp(0, s.cursorX, s.cursorY);
}

// A save file dropped onto the window is imported (several files: the first).
void onDrop(GLFWwindow* w, int count, const char** paths) {
  if (count > 0) session(w).app->importSave(paths[0]);
}

void onCursor(GLFWwindow* w, double x, double y) {
  DesktopSession& s = session(w);
  toFramebuffer(w, x, y);
  s.cursorX = static_cast<float>(x);
  s.cursorY = static_cast<float>(y);
  s.app->pointerMove(0, s.cursorX, s.cursorY);
}
#endif

// The window's drawing buffer; a high-density desktop screen has several buffer pixels per window unit.
ScreenDesc windowScreen(GLFWwindow* w) {
  int ww, wh, fw, fh;
  glfwGetWindowSize(w, &ww, &wh);
  glfwGetFramebufferSize(w, &fw, &fh);
  ScreenDesc s;
  s.pixelWidth = static_cast<float>(fw);
  s.pixelHeight = static_cast<float>(fh);
  s.pixelRatio = ww > 0 ? static_cast<float>(fw) / static_cast<float>(ww) : 1.0f;
  return s;
}

void onFramebuffer(GLFWwindow* w, int, int) { session(w).app->resize(windowScreen(w)); }

void onFocus(GLFWwindow* w, int focused) {
  if (focused != GLFW_TRUE) session(w).app->releaseAll();
}

void onIconify(GLFWwindow* w, int iconified) {
  GameApp& app = *session(w).app;
  app.setPaused(iconified == GLFW_TRUE);
  if (iconified == GLFW_TRUE) app.showPauseCard();
}

#ifndef __EMSCRIPTEN__
// The page takes no screenshots: the option is for tests of the desktop window.
void writeScreenshot(DesktopSession& s) {
  const ScreenLayout& l = s.app->layout();
  const int w = static_cast<int>(l.pixelWidth), h = static_cast<int>(l.pixelHeight);
  const std::vector<unsigned char> px = s.app->readPixels();
  if (!stbi_write_png(s.desktop.screenshot.c_str(), w, h, 4, px.data(), w * 4)) {
    logFault("cannot write " + s.desktop.screenshot);
    s.status = 2;
  }
}
#endif

// Set by SIGINT, SIGTERM and SIGHUP (Ctrl-C, logging out, the terminal closed): the game
// leaves as if the window closed, at whatever moment the signal came.
volatile std::sig_atomic_t stopSignal = 0;

#ifndef __EMSCRIPTEN__
void onStopSignal(int) { stopSignal = 1; }

// Taken before anything else starts, so that no moment of the start lets a stop kill the
// game outright; a signal the game was started to ignore (nohup) stays ignored.
void catchStopSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
    action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
  }
}

// The window's title while the game gets ready; once it takes input the title is the
// game's name alone (GameWindowDesc's), which tests and tools that play the window wait for.
constexpr const char* kLoadingTitle = "Generation Ship (loading)";
#endif

// Ends the session on a fault the game cannot go on from: no start, or a damaged scene file.
void fail(DesktopSession& s, const std::exception& e) {
  logFault(e.what());
  s.status = 2;
}

// One displayed frame; false once the session is over.
bool frame(DesktopSession& s) {
  if (s.app->quitRequested() && webPageRestarts(*s.app)) return true;
  // Input given before a stop signal still counts: a click waiting in the queue is the player's.
  if (stopSignal) glfwPollEvents();
  if (glfwWindowShouldClose(s.window) || s.app->quitRequested() || stopSignal) {
    // The save on leaving: closing the window keeps every tap made on the ship.
    const LeavingSave left = s.app->saveIfSafe();
#ifndef __EMSCRIPTEN__
    logNote(leavingLine(s.app->world(), left));
#else
    (void)left;
#endif
    return false;
  }
  const double now = glfwGetTime();
  const float dt = s.desktop.frames > 0 ? s.options.dt : static_cast<float>(now - s.last);
  s.last = now;
  webPageFrame(*s.app);
  bool drawn = false;
  try {
    drawn = s.app->frame(dt);
    // --import: once the start scene plays, as a file dropped then would be.
    if (!s.desktop.importFile.empty()) {
      s.app->importSave(s.desktop.importFile);
      s.desktop.importFile.clear();
    }
  } catch (const std::exception& e) {
    fail(s, e);
    return false;
  }
  if (s.desktop.frames > 0 && ++s.frames >= s.desktop.frames) {
#ifndef __EMSCRIPTEN__
    if (!s.desktop.screenshot.empty()) writeScreenshot(s);
#endif
    return false;
  }
  if (drawn) glfwSwapBuffers(s.window);
#ifndef __EMSCRIPTEN__
  if (drawn && !s.ready) {
    s.ready = true;
    glfwSetWindowTitle(s.window, GameWindowDesc{}.title);
  }
#endif
  glfwPollEvents();
  return true;
}

std::string startSceneOf(const ProgramOptions& options) {
  return options.startScene.empty() ? std::string(kShipScene) : options.startScene;
}

// Builds the session's game once the window is open: with the files read meanwhile on
// the desktop, reading them now in the browser (whose program has one thread).
bool start(DesktopSession& s) {
  try {
#ifdef __EMSCRIPTEN__
    GameFiles files = readGameFiles(s.options, startSceneOf(s.options), webSettingsStore(), webLogbookStore());
#else
    GameFiles files = s.files.get();
#endif
    s.app = std::make_unique<GameApp>(std::move(files), s.options);
  } catch (const std::exception& e) {
    fail(s, e);
    return false;
  }
#ifndef __EMSCRIPTEN__
  // Both games go on playing; their saves take turns, and the later one is what the file keeps.
  const std::string& dataDirectory = s.app->world().dataDirectory();
  if (!dataDirectory.empty()) {
    s.claim = std::make_unique<DataDirectoryClaim>(dataDirectory);
    if (s.claim->anotherGameHoldsIt())
      logFault("another game is playing on the data directory " + dataDirectory +
               "; the save of whichever saves last is the one kept");
  }
#endif
  s.app->resize(windowScreen(s.window));
  glfwSetKeyCallback(s.window, onKey);
#ifndef __EMSCRIPTEN__
  // The page takes touches and the mouse itself (web_page.h).
  double x = -1, y = -1;
  glfwGetCursorPos(s.window, &x, &y);
  toFramebuffer(s.window, x, y);
  s.cursorX = static_cast<float>(x);
  s.cursorY = static_cast<float>(y);
  glfwSetMouseButtonCallback(s.window, onMouseButton);
  glfwSetCursorPosCallback(s.window, onCursor);
  glfwSetDropCallback(s.window, onDrop);
  // The page has its own way to move the save file (web_page.h).
  s.carrier = std::make_unique<DesktopSaveCarrier>(s.app->world());
  s.app->world().session().setSaveCarrier(s.carrier.get());
#endif
  glfwSetFramebufferSizeCallback(s.window, onFramebuffer);
  glfwSetWindowIconifyCallback(s.window, onIconify);
  glfwSetWindowFocusCallback(s.window, onFocus);
  webPageStarted(*s.app, s.desktop.maxPixelRatio);
  s.last = glfwGetTime();
  return true;
}

#ifdef __EMSCRIPTEN__
void browserFrame(void* arg) {
  DesktopSession& s = *static_cast<DesktopSession*>(arg);
  // The game gets ready while IndexedDB is read and the browser decodes the pictures; its
  // first frame waits for both (its save manager reads the save).
  if (!s.app && !webStartSceneHere(startSceneOf(s.options))) return;
  const bool failed = !s.app && !start(s);
  if (!failed && (!webSavesReady() || !webImagesReady())) return;
  if (failed || !frame(s)) {
    emscripten_cancel_main_loop();
    return;
  }
  webPageDrawn();
}
#endif

}  // namespace

int runDesktop(const ProgramOptions& options, const DesktopOptions& desktop) {
  static DesktopSession s;  // lives for the whole page in the browser
  s.options = options;
  s.desktop = desktop;
#ifndef __EMSCRIPTEN__
  catchStopSignals();
  // The game's files are read while the display opens the window, which takes longest.
  s.files = std::async(std::launch::async, [&o = s.options] { return readGameFiles(o, startSceneOf(o)); });
#endif
  if (!glfwInit()) {
    logFault("no display to open a window on; play in a browser with ./dev web, or run --headless");
    return 2;
  }
#ifdef __EMSCRIPTEN__
  s.window = openGameWindow({.width = desktop.width, .height = desktop.height, .resizable = true});
#else
  s.window = openGameWindow(
      {.width = desktop.width, .height = desktop.height, .title = kLoadingTitle, .resizable = true});
#endif
  if (!s.window) {
    logFault("cannot open an OpenGL ES 2 window");
    glfwTerminate();
    return 2;
  }
  glfwSetWindowUserPointer(s.window, &s);
  glfwSwapInterval(1);
#ifdef __EMSCRIPTEN__
  s.options.dataDirectory = webMountSaves(s.options.dataDirectory);
  emscripten_set_main_loop_arg(browserFrame, &s, 0, 1);
  return 0;
#else
  if (start(s))
    while (frame(s)) {
      // Paused, the screen changes only on input; the timeout still notices a stop signal.
      if (s.app->paused()) glfwWaitEventsTimeout(0.25);
    }
  s.app.reset();
  glfwDestroyWindow(s.window);
  glfwTerminate();
  return s.status;
#endif
}

}  // namespace gs
