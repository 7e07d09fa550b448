// gl.h: OpenGL ES 2 (WebGL 1 in the browser) headers, the same on both.
#pragma once

#include <GLES2/gl2.h>
