/* first_swap_probe.c: preloaded into the desktop game by bench/whole-program;
 * prints the wall-clock time of the first buffer swap (the first frame put on
 * the screen) to standard error, so that the start is timed to that frame and
 * not to the program's exit. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>

typedef struct GLFWwindow GLFWwindow;

void glfwSwapBuffers(GLFWwindow* window) {
  static void (*real)(GLFWwindow*);
  static int swaps;
  if (!real) real = (void (*)(GLFWwindow*))dlsym(RTLD_NEXT, "glfwSwapBuffers");
  real(window);
  if (swaps++ == 0) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    fprintf(stderr, "first-swap-ns %lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
  }
}
