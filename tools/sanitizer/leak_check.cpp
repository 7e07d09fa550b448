// leak_check.cpp: what the sanitizer builds' leak check (LeakSanitizer, at
// exit) is told about the GL driver, linked only into programs built with
// GS_SANITIZE. It leaves the check on for every allocation of ours.
//
// At exit GLFW unloads the GL driver it loaded; what the driver still held then
// looks leaked, and an unloaded library cannot even be named, so no
// suppression could match it. Here libraries stay loaded until the process
// ends: the driver's memory stays reachable from its own globals, and whatever
// a driver really leaks is reported with its library's name, which the
// suppressions below match. None of them can match our code: the driver never
// calls back into the game.

extern "C" {

// Keeps every shared library loaded to the end (the process's exit unmaps them).
int dlclose(void*) { return 0; }

// The GL driver libraries (Mesa's and NVIDIA's) and the JIT compiler Mesa's
// software renderer uses; read by LeakSanitizer before its check.
const char* __lsan_default_suppressions() {
  return "leak:libGLX_mesa.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libgallium\n"
         "leak:_dri.so\n"
         "leak:libglapi.so\n"
         "leak:libLLVM\n"
         "leak:libGLX_nvidia.so\n"
         "leak:libEGL_nvidia.so\n"
         "leak:libnvidia-\n";
}
}
