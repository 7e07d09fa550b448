// stb_impl.cpp: the one place that compiles the stb single-file libraries the
// game uses (PNG reader and writer), with their own warnings muted. The font
// rasteriser only runs in the atlas baker (tools/atlas); the page's program
// has neither: its browser decodes the pictures (web_page.h) and it takes no
// screenshots.
#ifndef __EMSCRIPTEN__
#include "frontend/stb_quiet.h"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop
#endif
