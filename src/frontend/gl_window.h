// gl_window.h: what every window of the game asks GLFW for: an OpenGL ES 2
// (WebGL 1) context without depth or stencil buffers, since everything is
// drawn in order in 2D; buffers nobody reads only cost the context's creation
// (about 50 ms in a browser) and every frame.
#pragma once

namespace gs {

// Sets the window hints; call after glfwInit and before glfwCreateWindow.
void hintGameWindow();

}  // namespace gs
