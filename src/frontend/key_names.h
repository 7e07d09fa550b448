// key_names.h: GLFW key codes as the key names the scenes bind buttons to.
#pragma once

#include <string_view>

namespace gs {

// The name of a GLFW key ("Left", "Space", "E" ...), or empty for keys the game ignores.
std::string_view glfwKeyName(int key);

}  // namespace gs
