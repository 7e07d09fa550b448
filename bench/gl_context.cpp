// gl_context.cpp: the benchmarks' hidden window.
#include "gl_context.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "frontend/gl_window.h"

namespace gs::bench {

// The static initialiser runs once, so a failed opening is not retried: each later call gives the
// same answer.
bool glContext() {
  static GLFWwindow* window = [] {
    if (!glfwInit()) return static_cast<GLFWwindow*>(nullptr);
    return openGameWindow({.width = kWidth, .height = kHeight, .title = "bench", .visible = false});
  }();
  return window != nullptr;
}

}  // namespace gs::bench
