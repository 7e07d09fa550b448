// fake_gl_driver.cpp: a stand-in for a GL driver that loses memory, built as
// libgs_fake_dri.so (named as Mesa names its drivers) and linked only into the
// leak check test's program: the leak check must let its leak be, as it does
// the real driver's, while it still reports the program's own.
#include <cstdlib>

namespace {
void* kept = nullptr;
}  // namespace

// Allocated when the program calls in, then forgotten, as a driver may at exit.
extern "C" __attribute__((noinline)) void gsFakeDriverCall() {
  kept = std::malloc(48);
  kept = nullptr;
}
