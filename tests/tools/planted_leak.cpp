// planted_leak.cpp: a leak of our own, linked only into the leak check test's
// copy of the program (never into the game), to show that the sanitizer
// build's leak check still fails on what we lose while the GL driver's
// memory is let be.
#include <cstdlib>

namespace {

void* kept = nullptr;

// Allocated before main and then forgotten: nothing points at it by the exit.
__attribute__((noinline)) void plantLeakOfOurs() {
  kept = std::malloc(64);
  kept = nullptr;
}

[[maybe_unused]] const bool planted = (plantLeakOfOurs(), true);

}  // namespace
