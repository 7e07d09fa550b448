// atlas_baker.cpp: rasterising the glyphs, measuring the images, packing them
// all into one texture and writing its table and glyphs.
#include "atlas_baker.h"

#include <zopfli/zopfli.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "frontend/stb_quiet.h"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
// The glyphs are downloaded by every browser player: zopfli's compression (6 % below
// zlib's best, which is well below stb's own).
static unsigned char* zopfliCompress(unsigned char* data, int length, int* outLength, int);
#define STBIW_ZLIB_COMPRESS zopfliCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop
#include <stb_image.h>

static unsigned char* zopfliCompress(unsigned char* data, int length, int* outLength, int) {
  ZopfliOptions options;
  ZopfliInitOptions(&options);
  unsigned char* out = nullptr;
  std::size_t size = 0;
  ZopfliCompress(&options, ZOPFLI_FORMAT_ZLIB, data, static_cast<std::size_t>(length), &out, &size);
  // zopfli allocates with malloc, as stb frees with free.
  *outLength = static_cast<int>(size);
  return out;
}

namespace gs {

namespace {

constexpr int kWidth = 2048;           // wide enough for the widest image, the 1280-pixel star field
constexpr unsigned char kOnEdge = 128;  // distance-field value on the glyph's outline

// One thing to place, and the one-texel ring it needs around it: empty for a
// glyph, a repeat of the edge for an image (withEdgeRing in atlas.h).
struct Piece {
  std::string name;  // image file, or empty for a glyph
  std::size_t glyph = 0;
  int w = 0, h = 0;
  std::vector<std::uint8_t> distance;  // a glyph's distance field, w x h
  int x = 0, y = 0;  // where its texels land (inside the ring)
};

std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The font's glyphs as distance-field pieces.
std::vector<Piece> bakeGlyphs(const std::string& fontFile, AtlasTable& table) {
  const std::vector<std::uint8_t> ttf = readFile(fontFile);
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
    throw std::runtime_error(fontFile + " is not a TrueType font");
  const float scale = stbtt_ScaleForPixelHeight(&info, Font::kBakedSize);
  int asc, desc, gap;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  table.metrics = {static_cast<float>(asc) * scale, static_cast<float>(desc) * scale, static_cast<float>(gap) * scale};
  std::vector<Piece> pieces;
  for (std::uint32_t cp : atlasCharset()) {
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    if (index == 0 && cp != 32) continue;
    int adv, lsb, w = 0, h = 0, xoff = 0, yoff = 0;
    stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
    unsigned char* px =
        stbtt_GetGlyphSDF(&info, scale, index, Font::kPadding, kOnEdge, Font::kDistanceScale, &w, &h, &xoff, &yoff);
    Glyph g;
    g.codepoint = cp;
    g.advance = static_cast<float>(adv) * scale;
    g.x0 = static_cast<float>(xoff);
    g.x1 = static_cast<float>(xoff + w);
    g.y0 = static_cast<float>(-(yoff + h));
    g.y1 = static_cast<float>(-yoff);
    Piece p;
    p.glyph = table.glyphs.size();
    if (px) {
      p.w = w;
      p.h = h;
      p.distance.assign(px, px + static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
      stbtt_FreeSDF(px, nullptr);
    }
    table.glyphs.push_back(g);
    pieces.push_back(std::move(p));
  }
  return pieces;
}

// Every .png under the directory, by file name, with its size.
std::vector<Piece> readImages(const std::string& directory) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<Piece> pieces;
  for (const auto& file : files) {
    Piece p;
    int n = 0;
    if (!stbi_info(file.c_str(), &p.w, &p.h, &n)) throw std::runtime_error("cannot read " + file.string());
    p.name = file.filename().string();
    pieces.push_back(std::move(p));
  }
  return pieces;
}

// Places the pieces (each with its one-texel ring) bottom-left on a skyline,
// tallest first, below `top`; `reserved` texels of the band's top-left corner
// stay free. Returns the band's height.
int pack(std::vector<Piece*> pieces, int top, int reserved) {
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece* a, const Piece* b) {
    return a->h != b->h ? a->h > b->h : a->w > b->w;
  });
  struct Segment {
    int x, y, w;
  };
  std::vector<Segment> sky = {{0, reserved, reserved}, {reserved, 0, kWidth - reserved}};
  if (reserved == 0) sky.erase(sky.begin());
  int used = reserved;
  for (Piece* p : pieces) {
    if (p->w == 0) continue;
    const int w = p->w + 2, h = p->h + 2;
    if (w > kWidth) throw std::runtime_error(p->name + " is wider than the atlas");
    int bestY = -1, bestX = 0;
    for (std::size_t i = 0; i < sky.size(); ++i) {
      const int x = sky[i].x;
      if (x + w > kWidth) break;
      int y = 0;
      for (std::size_t j = i; j < sky.size() && sky[j].x < x + w; ++j) y = std::max(y, sky[j].y);
      if (bestY < 0 || y < bestY) {
        bestY = y;
        bestX = x;
      }
    }
    p->x = bestX + 1;
    p->y = top + bestY + 1;
    used = std::max(used, bestY + h);
    // The new segment covers [bestX, bestX + w); what it hides is cut away.
    std::vector<Segment> next;
    for (const Segment& s : sky) {
      const int end = s.x + s.w;
      if (end <= bestX || s.x >= bestX + w) {
        next.push_back(s);
        continue;
      }
      if (s.x < bestX) next.push_back({s.x, s.y, bestX - s.x});
      if (end > bestX + w) next.push_back({bestX + w, s.y, end - bestX - w});
    }
    next.push_back({bestX, bestY + h, w});
    std::sort(next.begin(), next.end(), [](const Segment& a, const Segment& b) { return a.x < b.x; });
    sky.clear();
    for (const Segment& s : next) {
      if (!sky.empty() && sky.back().y == s.y) sky.back().w += s.w;
      else sky.push_back(s);
    }
  }
  return used;
}

}  // namespace

std::vector<std::uint32_t> atlasCharset() {
  std::vector<std::uint32_t> cs;
  for (std::uint32_t c = 32; c < 127; ++c) cs.push_back(c);
  // Portuguese letters, both cases, and the marks its texts may use.
  for (std::uint32_t c : {0xA0u, 0xAAu, 0xABu, 0xB0u, 0xBAu, 0xBBu, 0xC0u, 0xC1u, 0xC2u, 0xC3u, 0xC7u, 0xC9u, 0xCAu,
                          0xCDu, 0xD3u, 0xD4u, 0xD5u, 0xDAu, 0xDCu, 0xE0u, 0xE1u, 0xE2u, 0xE3u, 0xE7u, 0xE9u, 0xEAu,
                          0xEDu, 0xF3u, 0xF4u, 0xF5u, 0xFAu, 0xFCu})
    cs.push_back(c);
  for (std::uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0xFFFDu})
    cs.push_back(c);
  return cs;
}

BakedAtlas bakeAtlas(const std::string& fontFile, const std::string& imageDirectory) {
  BakedAtlas out;
  AtlasTable& t = out.table;
  std::vector<Piece> glyphs = bakeGlyphs(fontFile, t);
  std::vector<Piece> images = readImages(imageDirectory);
  std::vector<Piece*> imagePieces, glyphPieces;
  for (Piece& p : images) imagePieces.push_back(&p);
  for (Piece& p : glyphs) glyphPieces.push_back(&p);
  // Two bands: the images (below the white corner), then the glyphs.
  t.width = kWidth;
  t.imageRows = pack(imagePieces, 0, kAtlasWhite + 1);
  t.height = t.imageRows + pack(glyphPieces, t.imageRows, 0);
  for (const Piece& p : images) t.images.emplace(p.name, AtlasRect{p.x, p.y, p.w, p.h});
  out.glyphDistances.assign(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height - t.imageRows), 0);
  const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
  for (const Piece& p : glyphs) {
    // Each glyph's ring stays empty.
    for (int y = 0; y < p.h; ++y)
      std::copy_n(&p.distance[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.w)], p.w,
                  &out.glyphDistances[static_cast<std::size_t>(p.y - t.imageRows + y) * static_cast<std::size_t>(t.width) +
                                      static_cast<std::size_t>(p.x)]);
    Glyph& g = t.glyphs[p.glyph];
    g.u0 = static_cast<float>(p.x) / w;
    g.u1 = static_cast<float>(p.x + p.w) / w;
    g.v0 = static_cast<float>(p.y) / h;
    g.v1 = static_cast<float>(p.y + p.h) / h;
  }
  return out;
}

void writeAtlas(const BakedAtlas& atlas, const std::string& directory) {
  std::filesystem::create_directories(directory);
  const AtlasTable& t = atlas.table;
  const std::string glyphs = directory + "/" + kAtlasGlyphsFile, table = directory + "/" + kAtlasTableFile;
  // Each distance field row is best told from the row above (a tenth smaller than stb's guess per row).
  stbi_write_force_png_filter = 2;
  if (!stbi_write_png(glyphs.c_str(), t.width, t.height - t.imageRows, 1, atlas.glyphDistances.data(), t.width))
    throw std::runtime_error("cannot write " + glyphs);
  std::ofstream out(table, std::ios::binary);
  out << writeAtlasTable(t);
  if (!out.flush()) throw std::runtime_error("cannot write " + table);
}

}  // namespace gs
