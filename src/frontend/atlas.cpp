// atlas.cpp: reading and writing the atlas's table, and loading the atlas.
#include "frontend/atlas.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/asset_paths.h"
#include "platform/file_io.h"

namespace gs {

namespace {

using nlohmann::json;

// Turns the atlas table into JSON text and back, and loads an atlas directory into an Atlas.
// Loading parses and checks the table first, on the desktop compares the glyph picture's size with
// it, and replaces the members only once everything has passed, so a failed load leaves the
// earlier atlas in use. The glyph texels are decoded later, when glyphBand is first called.
// Rectangles are whole texels in the text but texture coordinates in a Glyph, so the two
// conversions below must undo each other.
constexpr std::size_t kMaxTableBytes = 1 << 20;

// Texel coordinate `at` of an atlas side of `size` as a texture coordinate, and back.
float toTexture(int at, int size) { return static_cast<float>(at) / static_cast<float>(size); }
// Rounds instead of truncating, because at / size is often inexact in a float: texel 3 of 10 could
// come back a hair under 3 and must still give 3.
int toTexel(float t, int size) { return static_cast<int>(std::lround(t * static_cast<float>(size))); }

bool inside(const AtlasRect& r, int width, int height) {
  // Far edges are exclusive: in a width of 1024, x 1000 with w 24 fits and w 25 does not. Empty
  // rectangles pass.
  return r.x >= 0 && r.y >= 0 && r.w >= 0 && r.h >= 0 && r.x + r.w <= width && r.y + r.h <= height;
}

AtlasRect rectOf(const json& j) { return {j.at(0).get<int>(), j.at(1).get<int>(), j.at(2).get<int>(), j.at(3).get<int>()}; }

}  // namespace

AtlasRect glyphRect(const Glyph& g, int width, int height) {
  const int x = toTexel(g.u0, width), y = toTexel(g.v0, height);
  // The size is the difference of two rounded edges, so both edges land on whole texels.
  return {x, y, toTexel(g.u1, width) - x, toTexel(g.v1, height) - y};
}

std::string writeAtlasTable(const AtlasTable& table) {
  json glyphs = json::array();
  for (const Glyph& g : table.glyphs) {
    const AtlasRect r = glyphRect(g, table.width, table.height);
    glyphs.push_back({g.codepoint, g.advance, g.x0, g.y0, g.x1, g.y1, r.x, r.y, r.w, r.h});
  }
  const json font = {
      {"ascent", table.metrics.ascent}, {"descent", table.metrics.descent}, {"lineGap", table.metrics.lineGap}};
  // One glyph or image a line: small diffs when the font or an image changes.
  std::string out = "{\n";
  out += "  \"size\": " + json{table.width, table.height}.dump() + ",\n";
  out += "  \"imageRows\": " + json(table.imageRows).dump() + ",\n";
  out += "  \"font\": " + font.dump() + ",\n";
  // code point, advance, quad x0 y0 x1 y1 (baked pixels from the pen), texels x y w h
  out += "  \"glyphs\": [\n";
  // JSON allows no comma after the last entry, so that line ends in a bare newline.
  for (std::size_t i = 0; i < glyphs.size(); ++i) out += "    " + glyphs[i].dump() + (i + 1 < glyphs.size() ? ",\n" : "\n");
  out += "  ],\n  \"images\": {\n";
  std::size_t n = 0;
  // The map yields names in sorted order, so equal tables give equal text.
  for (const auto& [name, r] : table.images)
    out += "    " + json(name).dump() + ": " + json{r.x, r.y, r.w, r.h}.dump() +
           (++n < table.images.size() ? ",\n" : "\n");
  out += "  }\n}\n";
  return out;
}

bool readAtlasTable(std::string_view text, AtlasTable& out, std::string& reason) {
  // Filled apart from out, which a refused text therefore leaves untouched.
  AtlasTable t;
  try {
    const json doc = json::parse(text);
    t.width = doc.at("size").at(0).get<int>();
    t.height = doc.at("size").at(1).get<int>();
    t.imageRows = doc.at("imageRows").get<int>();
    // Positive sides keep the divisions in toTexture defined, and imageRows below height leaves
    // the glyphs' band at least one row: a height of 512 takes 1 to 511.
    if (t.width <= 0 || t.height <= 0 || t.width > 8192 || t.height > 8192 || t.imageRows <= 0 ||
        t.imageRows >= t.height) {
      reason = "an atlas size out of range";
      return false;
    }
    const json& font = doc.at("font");
    t.metrics = {font.at("ascent").get<float>(), font.at("descent").get<float>(), font.at("lineGap").get<float>()};
    for (const json& g : doc.at("glyphs")) {
      // A glyph with fewer than ten entries makes at() throw, which the catch below turns into a
      // reason.
      const AtlasRect r = rectOf(json{g.at(6), g.at(7), g.at(8), g.at(9)});
      if (!inside(r, t.width, t.height)) {
        reason = "a glyph outside the atlas";
        return false;
      }
      Glyph glyph;
      glyph.codepoint = g.at(0).get<std::uint32_t>();
      glyph.advance = g.at(1).get<float>();
      glyph.x0 = g.at(2).get<float>();
      glyph.y0 = g.at(3).get<float>();
      glyph.x1 = g.at(4).get<float>();
      glyph.y1 = g.at(5).get<float>();
      glyph.u0 = toTexture(r.x, t.width);
      glyph.v0 = toTexture(r.y, t.height);
      glyph.u1 = toTexture(r.x + r.w, t.width);
      glyph.v1 = toTexture(r.y + r.h, t.height);
      // Strictly rising: after 65, a second 65 is refused just as 64 is, so no code point appears
      // twice.
      if (!t.glyphs.empty() && t.glyphs.back().codepoint >= glyph.codepoint) {
        reason = "glyphs out of code point order";
        return false;
      }
      t.glyphs.push_back(glyph);
    }
    for (const auto& [name, j] : doc.at("images").items()) {
      const AtlasRect r = rectOf(j);
      if (!inside(r, t.width, t.height)) {
        reason = "the image " + name + " outside the atlas";
        return false;
      }
      t.images.emplace(name, r);
    }
  } catch (const json::exception& e) {
    reason = e.what();
    return false;
  }
  out = std::move(t);
  return true;
}

// Needs w and h of at least 1, since it copies the first and last texel of a row and reads row h -
// 1.
EdgeRing edgeRing(const std::uint8_t* rgba, int w, int h) {
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  EdgeRing ring;
  // A ring row: the edge row with its end texels once more at either end.
  auto rowOf = [&](const std::uint8_t* from) {
    // One extra RGBA texel per end: for w 2 the row is 8 bytes and the result 16, holding texels a
    // a b b.
    std::vector<std::uint8_t> out(row + 8);
    std::memcpy(out.data(), from, 4);
    std::memcpy(out.data() + 4, from, row);
    std::memcpy(out.data() + 4 + row, from + row - 4, 4);
    return out;
  };
  ring.top = rowOf(rgba);
  ring.bottom = rowOf(rgba + static_cast<std::size_t>(h - 1) * row);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* from = rgba + static_cast<std::size_t>(y) * row;
    ring.left.insert(ring.left.end(), from, from + 4);
    ring.right.insert(ring.right.end(), from + row - 4, from + row);
  }
  return ring;
}

bool Atlas::load(const std::string& directory, std::string& reason) {
  const std::string tableFile = directory + "/" + kAtlasTableFile, glyphFile = directory + "/" + kAtlasGlyphsFile;
  std::vector<std::uint8_t> text;
  AtlasTable table;
  if (!readWholeFile(tableFile, kMaxTableBytes, text, reason) ||
      !readAtlasTable(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), table, reason)) {
    reason = tableFile + ": " + reason;
    return false;
  }
#ifndef __EMSCRIPTEN__  // the page's browser reads the glyphs' picture itself
  int w = 0, h = 0, n = 0;
  // Reads only the picture's header, so loading stays quick and a wrong size is still caught here.
  if (!stbi_info(glyphFile.c_str(), &w, &h, &n)) {
    reason = "cannot read " + glyphFile;
    return false;
  }
  if (w != table.width || h != table.height - table.imageRows) {
    reason = glyphFile + " is not the size " + tableFile + " gives";
    return false;
  }
#endif
  glyphFile_ = glyphFile;
  // Drops the band decoded for an earlier load; otherwise glyphBand would go on returning the old
  // picture.
  glyphBand_.reset();
  // Must come before the move below, which empties the table's glyph list.
  font_ = Font(table.metrics, table.glyphs);
  table_ = std::move(table);
  return true;
}

const std::uint8_t* Atlas::glyphBand() const {
#ifdef __EMSCRIPTEN__
  return nullptr;  // the page's browser decodes it (web_page.h)
#else
  if (glyphBand_) return glyphBand_.get();
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(glyphFile_.c_str(), &w, &h, &n, 1);
  // Checked again because the loop below and the caller rely on the table's size, while load saw
  // only the header. A failure is not remembered, so the next call tries again.
  if (!px || w != table_.width || h != table_.height - table_.imageRows) {
    stbi_image_free(px);
    return nullptr;
  }
  // Grey texels, as the browser's own decoder gives a grey picture.
  const std::size_t texels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  // This form of new leaves the bytes unset, so the loop must write all four of every texel.
  glyphBand_.reset(new std::uint8_t[texels * 4]);
  std::uint8_t* to = glyphBand_.get();
  for (std::size_t i = 0; i < texels; ++i, to += 4) {
    to[0] = to[1] = to[2] = px[i];
    to[3] = 255;
  }
  stbi_image_free(px);
  return glyphBand_.get();
#endif
}

const AtlasRect* Atlas::image(std::string_view name) const {
  // The pointer returned leads into table_, so a later successful load makes it stale.
  auto it = table_.images.find(name);
  return it == table_.images.end() ? nullptr : &it->second;
}

std::string shippedAtlasDirectory() { return assetsDirectory() + "/" + kAtlasFolder; }
std::string shippedImageDirectory() { return assetsDirectory() + "/" + kImageFolder; }

}  // namespace gs
