// bake_atlas.cpp: remakes assets/atlas from the shipped font and images.
//   bake-atlas [OUTPUT_DIRECTORY]   (./dev atlas runs it)
#include <cstdio>
#include <exception>

#include "atlas_baker.h"
#include "frontend/font.h"

int main(int argc, char** argv) {
  try {
    const gs::BakedAtlas atlas = gs::bakeAtlas(gs::shippedFontFile(), std::string(GS_ASSETS_DIR) + "/images");
    const std::string out = argc > 1 ? argv[1] : gs::shippedAtlasDirectory();
    gs::writeAtlas(atlas, out);
    std::printf("bake-atlas: %d x %d, %zu glyphs, %zu images, written to %s\n", atlas.table.width, atlas.table.height,
                atlas.table.glyphs.size(), atlas.table.images.size(), out.c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake-atlas: %s\n", e.what());
    return 2;
  }
}
