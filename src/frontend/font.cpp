// font.cpp: baking the distance-field atlas and laying out text.
#include "frontend/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/asset_paths.h"

namespace gs {

namespace {

constexpr int kPadding = 5;
constexpr unsigned char kOnEdge = 128;
constexpr float kDistanceScale = 128.0f / kPadding;  // distance units per baked pixel
constexpr int kAtlasWidth = 1024;
constexpr int kWhite = 4;  // side of the white corner block

// English and Portuguese letters, punctuation and typographic marks.
std::vector<std::uint32_t> charset() {
  std::vector<std::uint32_t> cs;
  for (std::uint32_t c = 32; c < 127; ++c) cs.push_back(c);
  for (std::uint32_t c = 160; c < 256; ++c) cs.push_back(c);
  for (std::uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0xFFFDu})
    cs.push_back(c);
  return cs;
}

}  // namespace

std::string shippedFontFile() { return assetsDirectory() + "/fonts/DejaVuSans-subset.ttf"; }

std::uint32_t nextCodepoint(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char cont = byte(i + static_cast<std::size_t>(k));
    if ((cont & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cont & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

bool Font::load(const std::string& path, std::string& reason) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reason = "cannot open " + path;
    return false;
  }
  const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    reason = path + " is not a TrueType font";
    return false;
  }
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
  int asc, desc, gap;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  ascent_ = static_cast<float>(asc) * scale;
  descent_ = static_cast<float>(desc) * scale;
  lineGap_ = static_cast<float>(gap) * scale;

  // Bake every glyph first, then shelf-pack them below the white block.
  struct Baked {
    Glyph g;
    unsigned char* pixels;
    int w, h;
  };
  std::vector<Baked> baked;
  for (std::uint32_t cp : charset()) {
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    if (index == 0 && cp != 32) continue;
    int adv, lsb, w = 0, h = 0, xoff = 0, yoff = 0;
    stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
    unsigned char* px = stbtt_GetGlyphSDF(&info, scale, index, kPadding, kOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
    Glyph g;
    g.codepoint = cp;
    g.advance = static_cast<float>(adv) * scale;
    g.x0 = static_cast<float>(xoff);
    g.x1 = static_cast<float>(xoff + w);
    g.y0 = static_cast<float>(-(yoff + h));
    g.y1 = static_cast<float>(-yoff);
    baked.push_back({g, px, px ? w : 0, px ? h : 0});
  }
  int x = kWhite + 1, y = 0, shelf = kWhite + 1;
  std::vector<std::pair<int, int>> at(baked.size());
  for (std::size_t i = 0; i < baked.size(); ++i) {
    if (x + baked[i].w + 1 > kAtlasWidth) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    at[i] = {x, y};
    x += baked[i].w + 1;
    shelf = std::max(shelf, baked[i].h + 1);
  }
  width_ = kAtlasWidth;
  height_ = 1;
  while (height_ < y + shelf) height_ *= 2;
  rgba_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  auto put = [&](int px, int py, unsigned char rgb, unsigned char alpha) {
    unsigned char* p = &rgba_[(static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(px)) * 4];
    p[0] = p[1] = p[2] = rgb;
    p[3] = alpha;
  };
  for (int py = 0; py < kWhite; ++py)
    for (int px = 0; px < kWhite; ++px) put(px, py, 255, 255);
  glyphs_.clear();
  for (std::size_t i = 0; i < baked.size(); ++i) {
    Baked& b = baked[i];
    const auto [ax, ay] = at[i];
    for (int py = 0; py < b.h; ++py)
      for (int px = 0; px < b.w; ++px) put(ax + px, ay + py, 255, b.pixels[py * b.w + px]);
    b.g.u0 = static_cast<float>(ax) / static_cast<float>(width_);
    b.g.u1 = static_cast<float>(ax + b.w) / static_cast<float>(width_);
    b.g.v0 = static_cast<float>(ay) / static_cast<float>(height_);
    b.g.v1 = static_cast<float>(ay + b.h) / static_cast<float>(height_);
    if (b.pixels) stbtt_FreeSDF(b.pixels, nullptr);
    glyphs_.push_back(b.g);
  }
  std::sort(glyphs_.begin(), glyphs_.end(), [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
  return true;
}

const Glyph* Font::glyph(std::uint32_t codepoint) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                             [](const Glyph& g, std::uint32_t cp) { return g.codepoint < cp; });
  if (it != glyphs_.end() && it->codepoint == codepoint) return &*it;
  if (codepoint != 0xFFFD) return glyph(0xFFFD);
  return nullptr;
}

float Font::measure(std::string_view text) const {
  float w = 0;
  for (std::size_t i = 0; i < text.size();)
    if (const Glyph* g = glyph(nextCodepoint(text, i))) w += g->advance;
  return w;
}

float Font::softness(float pixelHeight) const {
  // One framebuffer pixel expressed in distance units, halved for the edge ramp.
  const float pixelsPerBaked = std::max(pixelHeight / kBakedSize, 1e-3f);
  return std::clamp(0.5f * (kDistanceScale / 255.0f) / pixelsPerBaked, 0.004f, 0.5f);
}

void TextLayout::wrap(const Font& font, std::string_view text, float maxWidth, float scale) {
  lines_.clear();
  std::size_t lineStart = 0, i = 0, lastBreak = std::string_view::npos;
  float width = 0, widthAtBreak = 0;
  while (i < text.size()) {
    const std::size_t at = i;
    const std::uint32_t cp = nextCodepoint(text, i);
    if (cp == '\n') {
      lines_.push_back({lineStart, at, width});
      lineStart = i;
      width = 0;
      lastBreak = std::string_view::npos;
      continue;
    }
    const Glyph* g = font.glyph(cp);
    const float adv = g ? g->advance * scale : 0;
    if (cp == ' ') {
      lastBreak = at;
      widthAtBreak = width;
    }
    if (maxWidth > 0 && width + adv > maxWidth && cp != ' ' && lastBreak != std::string_view::npos) {
      lines_.push_back({lineStart, lastBreak, widthAtBreak});
      lineStart = lastBreak + 1;
      width = font.measure(text.substr(lineStart, i - lineStart)) * scale;
      lastBreak = std::string_view::npos;
      continue;
    }
    width += adv;
  }
  lines_.push_back({lineStart, text.size(), width});
}

TextLayout::Fit TextLayout::draw(DrawList& list, const Font& font, const Xform& x, std::string_view text,
                                 const TextLabel& label, Color color) {
  size_ = label.size;
  const float lineHeight = (font.ascent() - font.descent() + font.lineGap()) / Font::kBakedSize;
  // Shrink until the wrapped text fits the box's height (a few tries are plenty).
  for (int tries = 0; tries < 8; ++tries) {
    wrap(font, text, label.box.x, size_ / Font::kBakedSize);
    const float total = static_cast<float>(lines_.size()) * lineHeight * size_;
    float widest = 0;
    for (const Line& l : lines_) widest = std::max(widest, l.width);
    const bool tall = label.box.y > 0 && total > label.box.y;
    const bool wide = label.box.x > 0 && widest > label.box.x;
    if (!tall && !wide) break;
    size_ *= std::min(tall ? label.box.y / total : 1.0f, wide ? label.box.x / widest : 1.0f) * 0.98f;
  }
  const float scale = size_ / Font::kBakedSize;
  list.setTexture(0);
  const float sdf = font.softness(size_ * x.yScale());
  const float lh = lineHeight * size_;
  float baseline = static_cast<float>(lines_.size()) * lh * 0.5f - font.ascent() * scale;
  for (const Line& line : lines_) {
    const float halfBox = label.box.x * 0.5f;
    float pen = label.align == Align::Left    ? -halfBox
                : label.align == Align::Right ? halfBox - line.width
                                              : -line.width * 0.5f;
    if (label.box.x <= 0 && label.align == Align::Left) pen = 0;
    if (label.box.x <= 0 && label.align == Align::Right) pen = -line.width;
    for (std::size_t i = line.begin; i < line.end;) {
      const Glyph* g = font.glyph(nextCodepoint(std::string_view(text).substr(0, line.end), i));
      if (!g) continue;
      if (g->u1 > g->u0) {
        const Vec3 corners[4] = {x.apply(pen + g->x0 * scale, baseline + g->y0 * scale),
                                 x.apply(pen + g->x1 * scale, baseline + g->y0 * scale),
                                 x.apply(pen + g->x1 * scale, baseline + g->y1 * scale),
                                 x.apply(pen + g->x0 * scale, baseline + g->y1 * scale)};
        const float uv[4] = {g->u0, g->v0, g->u1, g->v1};
        list.texturedQuad(corners, uv, color, sdf);
      }
      pen += g->advance * scale;
    }
    baseline -= lh;
  }
  return {lines_.size(), size_};
}

}  // namespace gs
