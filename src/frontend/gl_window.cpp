// gl_window.cpp: the window hints.
#include "frontend/gl_window.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace gs {

void hintGameWindow() {
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 0);
}

}  // namespace gs
