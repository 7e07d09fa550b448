// gl_context.h: a hidden 1280 x 720 window with a current OpenGL ES 2
// context, shared by the benchmarks that draw. Needs a display; ./dev bench
// runs the program under Xvfb.
#pragma once

namespace gs::bench {

inline constexpr int kWidth = 1280, kHeight = 720;

// True once the context is current (made on the first call); false without a display.
bool glContext();

}  // namespace gs::bench
