// gl_context.cpp: the benchmarks' hidden window.
#include "gl_context.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace gs::bench {

bool glContext() {
  static GLFWwindow* window = [] {
    if (!glfwInit()) return static_cast<GLFWwindow*>(nullptr);
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* w = glfwCreateWindow(kWidth, kHeight, "bench", nullptr, nullptr);
    if (w) glfwMakeContextCurrent(w);
    return w;
  }();
  return window != nullptr;
}

}  // namespace gs::bench
