// key_names.cpp: the GLFW key table.
#include "frontend/key_names.h"

#include <GLFW/glfw3.h>

namespace gs {

// Turns a GLFW key code into a fixed name, by table for letters and digits and by switch for the
// rest; the views point at static text, so they stay valid.
std::string_view glfwKeyName(int key) {
  static constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                                  "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // GLFW numbers letters and digits consecutively, so the offset from the first is the table
  // index: GLFW_KEY_C gives 2, "C".
  if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return kLetters[key - GLFW_KEY_A];
  if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) return kDigits[key - GLFW_KEY_0];
  switch (key) {
    case GLFW_KEY_LEFT: return "Left";
    case GLFW_KEY_RIGHT: return "Right";
    case GLFW_KEY_UP: return "Up";
    case GLFW_KEY_DOWN: return "Down";
    case GLFW_KEY_SPACE: return "Space";
    case GLFW_KEY_ESCAPE: return "Escape";
    case GLFW_KEY_ENTER: return "Enter";
    default: return {};
  }
}

}  // namespace gs
