// bake_atlas.cpp: remakes the atlas of an assets folder from its font and images.
//   bake-atlas ASSETS_DIRECTORY   (./dev atlas runs it on assets/)
#include <cstdio>
#include <exception>

#include "atlas_baker.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bake-atlas ASSETS_DIRECTORY\n");
    return 2;
  }
  try {
    const std::string assets = argv[1];
    const gs::BakedAtlas atlas = gs::bakeAtlas(assets + "/" + gs::kShippedFont, assets + "/" + gs::kImageFolder);
    const std::string out = assets + "/" + gs::kAtlasFolder;
    gs::writeAtlas(atlas, out);
    std::printf("bake-atlas: %d x %d, %zu glyphs, %zu images, written to %s\n", atlas.table.width, atlas.table.height,
                atlas.table.glyphs.size(), atlas.table.images.size(), out.c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake-atlas: %s\n", e.what());
    return 2;
  }
}
