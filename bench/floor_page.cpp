// floor_page.cpp: the page start's floor: built by the browser build with the
// game's own link flags (CMakeLists.txt, GS_WEB_LINK_FLAGS) but none of its
// files, it opens the canvas the game's way, clears it in its first frame and
// tells the page when, as the game tells its first drawn frame (web_page.cpp).
// bench/web_first_frame.cjs loads it in turns with the game.
#include <emscripten.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "frontend/gl.h"
#include "frontend/gl_window.h"

namespace {

void firstFrame() {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  EM_ASM({ window.gsFirstFrameMs = performance.now(); });
  emscripten_cancel_main_loop();
}

}  // namespace

int main() {
  if (!glfwInit() || !gs::openGameWindow({.resizable = true})) return 2;
  emscripten_set_main_loop(firstFrame, 0, 1);
  return 0;
}
