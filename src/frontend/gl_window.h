// gl_window.h: opening a window of the game: an OpenGL ES 2 (WebGL 1) context
// without depth or stencil buffers, since everything is drawn in order in 2D
// (buffers nobody reads only cost the context's creation, about 50 ms in a
// browser, and every frame). On the desktop the context comes through EGL,
// which opens it in about half the time GLX takes here, or through the
// display's own API when EGL cannot make one.
#pragma once

struct GLFWwindow;

namespace gs {

struct GameWindowDesc {
  int width = 1280, height = 720;
  const char* title = "Generation Ship";
  bool visible = true;
  bool resizable = false;
};

// Opens the window and makes its context current; null when no context can be had. Needs glfwInit.
GLFWwindow* openGameWindow(const GameWindowDesc& desc);

}  // namespace gs
