// atlas.h: the game's one texture: every glyph of the font (as a distance
// field) and every image under assets/images, each in a place of its own.
// tools/atlas bakes the glyphs ahead and decides every place; it writes
// assets/atlas/atlas.json (where each glyph and image stands, and the font's
// metrics) and glyphs.png (the glyphs' band below the images' band, one grey
// channel: the distance, which the texels carry in red, green and blue). At
// start the game reads these two small files instead of rasterising the font; each image is read from its
// own PNG file the first time it is drawn and put in its place. Separate image
// files download smaller than one picture of them all: deflate pays for the
// long distances between an image's rows in a wide picture.
//
// Every shipped look and letter is drawn from this one texture, so a frame
// needs a single draw call. The texel at the top-left corner (and its
// neighbours) is white: plain shapes sample it at texture coordinate (0, 0),
// whatever the atlas's size.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/font.h"

namespace gs {

inline constexpr const char* kAtlasFolder = "atlas";    // in the assets folder
inline constexpr const char* kImageFolder = "images";   // in the assets folder
inline constexpr const char* kAtlasTableFile = "atlas.json";
inline constexpr const char* kAtlasGlyphsFile = "glyphs.png";
inline constexpr int kAtlasWhite = 4;  // side of the white block in the top-left corner

// A rectangle of texels, from the top left.
struct AtlasRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const AtlasRect&, const AtlasRect&) = default;
};

// What atlas.json holds.
struct AtlasTable {
  int width = 0, height = 0;
  int imageRows = 0;  // the images' band; the glyphs' band is the rest
  FontMetrics metrics;
  std::vector<Glyph> glyphs;  // sorted by code point; texture coordinates in this atlas
  std::map<std::string, AtlasRect, std::less<>> images;  // each image's own texels (its ring around them)
  friend bool operator==(const AtlasTable&, const AtlasTable&) = default;
};

// The table as JSON text, and read back; false with a reason when the text is damaged.
std::string writeAtlasTable(const AtlasTable& table);
bool readAtlasTable(std::string_view text, AtlasTable& out, std::string& reason);

// The texel rectangle a glyph covers in an atlas of this size.
AtlasRect glyphRect(const Glyph& g, int width, int height);

// The one-texel ring around an image that repeats its edge, so that filtering at
// its edge reads what it read when it was a texture of its own: the rows above
// and below (w + 2 texels, corners included) and the columns left and right (h
// texels), RGBA.
struct EdgeRing {
  std::vector<std::uint8_t> top, bottom, left, right;
};
EdgeRing edgeRing(const std::uint8_t* rgba, int w, int h);

class Atlas {
 public:
  // Reads the table from `directory` and checks that the glyphs' band is there, of its size;
  // false with a reason when not.
  bool load(const std::string& directory, std::string& reason);

  const AtlasTable& table() const { return table_; }
  const Font& font() const { return font_; }
  int width() const { return table_.width; }
  int height() const { return table_.height; }
  // The glyphs' band as RGBA rows from its top (the distance in red, green and blue, opaque),
  // decoded when first asked for; null when unreadable, and always in the page, whose
  // browser decodes it itself.
  const std::uint8_t* glyphBand() const;
  const std::string& glyphFile() const { return glyphFile_; }
  // Where a shipped image stands, or null when the atlas has no place for it.
  const AtlasRect* image(std::string_view name) const;

 private:
  AtlasTable table_;
  Font font_;
  std::string glyphFile_;
  mutable std::unique_ptr<std::uint8_t[]> glyphBand_;  // written texel by texel: a vector would fill it first
};

// The atlas the game ships and the images it places, in the assets folder.
std::string shippedAtlasDirectory();
std::string shippedImageDirectory();

}  // namespace gs
