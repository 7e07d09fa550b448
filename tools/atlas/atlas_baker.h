// atlas_baker.h: bakes the game's atlas (src/frontend/atlas.h): the font's
// glyphs as a signed distance field and a place for every PNG image, packed
// into one texture. bake_atlas.cpp writes the result to assets/atlas; a test
// bakes it again and fails when the committed files no longer match the font,
// the glyph set or the images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/atlas.h"

namespace gs {

struct BakedAtlas {
  AtlasTable table;
  std::vector<std::uint8_t> glyphDistances;  // the glyphs' band, one byte a texel, rows from its top
};

// The code points the game's texts use: English and Portuguese letters, punctuation, typographic marks.
std::vector<std::uint32_t> atlasCharset();

// Bakes the font and every .png under `imageDirectory`; throws std::runtime_error on a fault.
BakedAtlas bakeAtlas(const std::string& fontFile, const std::string& imageDirectory);

// Writes the table and the glyphs' band into `directory`; throws std::runtime_error on a fault.
void writeAtlas(const BakedAtlas& atlas, const std::string& directory);

}  // namespace gs
