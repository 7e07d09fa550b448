// planted_leak.cpp: a leak of our own, linked only into the leak check test's
// copy of the program (never into the game), beside a call into a stand-in GL
// driver that leaks too (fake_gl_driver.cpp): the check must fail on ours and
// on ours alone.
#include <cstdlib>

extern "C" void gsFakeDriverCall();

namespace {

void* kept = nullptr;

// Allocated before main and then forgotten: nothing points at it by the exit.
__attribute__((noinline)) void plantLeakOfOurs() {
  kept = std::malloc(64);
  kept = nullptr;
}

[[maybe_unused]] const bool planted = (plantLeakOfOurs(), gsFakeDriverCall(), true);

}  // namespace
