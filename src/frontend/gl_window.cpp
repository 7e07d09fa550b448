// gl_window.cpp: the window hints and the context's two ways.
#include "frontend/gl_window.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace gs {

GLFWwindow* openGameWindow(const GameWindowDesc& desc) {
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 0);
#ifdef __EMSCRIPTEN__
  // An opaque canvas: the page draws every pixel, and the browser then puts it on the screen
  // without blending it over the page (a software compositor spent most of each frame on that).
  glfwWindowHint(GLFW_ALPHA_BITS, 0);
#endif
  glfwWindowHint(GLFW_VISIBLE, desc.visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_RESIZABLE, desc.resizable ? GLFW_TRUE : GLFW_FALSE);
  GLFWwindow* window = nullptr;
#ifndef __EMSCRIPTEN__
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  // GLFW reports a failed try through its error callback; the second way is what counts.
  GLFWerrorfun previous = glfwSetErrorCallback(nullptr);
  window = glfwCreateWindow(desc.width, desc.height, desc.title, nullptr, nullptr);
  glfwSetErrorCallback(previous);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_NATIVE_CONTEXT_API);
#endif
  if (!window) window = glfwCreateWindow(desc.width, desc.height, desc.title, nullptr, nullptr);
  if (window) glfwMakeContextCurrent(window);
  return window;
}

}  // namespace gs
