// floor_window.cpp: the desktop start's floor: the game's window opened the
// game's way (frontend/gl_window.h, GLFW and OpenGL ES 2), cleared and put on
// the screen once. bench/whole-program times its first swap beside the game's,
// in turns, so a loaded machine slows both alike.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "frontend/gl.h"
#include "frontend/gl_window.h"

int main() {
  if (!glfwInit()) return 2;
  GLFWwindow* window = gs::openGameWindow({.resizable = true});
  if (!window) return 2;
  glfwSwapInterval(1);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glfwSwapBuffers(window);
  glfwDestroyWindow(window);
  glfwTerminate();
  return 0;
}
