// gl_context.cpp: the benchmarks' hidden window.
#include "gl_context.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "frontend/gl_window.h"

namespace gs::bench {

bool glContext() {
  static GLFWwindow* window = [] {
    if (!glfwInit()) return static_cast<GLFWwindow*>(nullptr);
    hintGameWindow();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* w = glfwCreateWindow(kWidth, kHeight, "bench", nullptr, nullptr);
    if (w) glfwMakeContextCurrent(w);
    return w;
  }();
  return window != nullptr;
}

}  // namespace gs::bench
