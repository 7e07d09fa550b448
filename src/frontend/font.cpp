// font.cpp: glyph lookup and laying out text.
#include "frontend/font.h"

#include <algorithm>
#include <cmath>

#include "platform/asset_paths.h"

namespace gs {

// Looks up glyphs, measures text and lays labels out as textured quads. Text passes through
// nextCodepoint one character at a time, and each code point is then looked up in the sorted glyph
// list. TextLayout::draw wraps at a trial size, shrinks and wraps again until the lines fit, then
// places the glyphs line by line. Lines are byte ranges into the caller's text, kept between
// wrapping and drawing.
std::string shippedFontFile() { return assetsDirectory() + "/" + kShippedFont; }

// `i` must be inside the string. A bad or cut-off sequence moves it by one byte only, so loops
// over text always advance and pick up again at the next byte.
std::uint32_t nextCodepoint(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask drops the length bits of the lead byte. For C3 A9, one extra byte follows: C3 leaves
  // 3, shifted by 6 is 192, plus 41 from A9 gives 233, U+00E9.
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

const Glyph* Font::glyph(std::uint32_t codepoint) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                             [](const Glyph& g, std::uint32_t cp) { return g.codepoint < cp; });
  if (it != glyphs_.end() && it->codepoint == codepoint) return &*it;
  // A character the font lacks is drawn as U+FFFD. The test stops the recursion when that glyph is
  // absent too, and callers then get null.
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
  // The softness falls as text grows: 0.05 at the baked 40 pixels, 0.1 at 20 and 0.025 at 80. The
  // clamp keeps the edge ramp usable at extreme sizes.
  return std::clamp(0.5f * (kDistanceScale / 255.0f) / pixelsPerBaked, 0.004f, 0.5f);
}

// Breaks greedily at the last space that fitted. A word with no space before it on its line is not
// split and may exceed `maxWidth`; draw() then shrinks the text.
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
    // A space never forces a break itself, so one may hang past the edge.
    if (maxWidth > 0 && width + adv > maxWidth && cp != ' ' && lastBreak != std::string_view::npos) {
      lines_.push_back({lineStart, lastBreak, widthAtBreak});
      lineStart = lastBreak + 1;
      // The new line already holds everything from after the space up to and including the current
      // glyph, because `i` has moved past it. Measuring that range counts the glyph, so `continue`
      // must skip the addition below.
      width = font.measure(text.substr(lineStart, i - lineStart)) * scale;
      lastBreak = std::string_view::npos;
      continue;
    }
    width += adv;
  }
  // The remainder is always pushed, so empty text still gives one line of width 0.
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
    // Takes the stronger of the two ratios, with 2 percent extra so rounding does not cause
    // another try. Text 60 high in a box of 50 shrinks to about 0.82 of its size. The next pass
    // wraps afresh, since smaller text may need fewer lines.
    size_ *= std::min(tall ? label.box.y / total : 1.0f, wide ? label.box.x / widest : 1.0f) * 0.98f;
  }
  const float scale = size_ / Font::kBakedSize;
  list.setTexture(0);
  const float sdf = font.softness(size_ * x.yScale());
  const float lh = lineHeight * size_;
  // Centres the block on the origin: half the total height up is its top, and the first baseline
  // lies one ascent below that.
  float baseline = static_cast<float>(lines_.size()) * lh * 0.5f - font.ascent() * scale;
  for (const Line& line : lines_) {
    const float halfBox = label.box.x * 0.5f;
    float pen = label.align == Align::Left    ? -halfBox
                : label.align == Align::Right ? halfBox - line.width
                                              : -line.width * 0.5f;
    // With no box width there are no box edges, so the origin itself serves as the left or right
    // edge.
    if (label.box.x <= 0 && label.align == Align::Left) pen = 0;
    if (label.box.x <= 0 && label.align == Align::Right) pen = -line.width;
    for (std::size_t i = line.begin; i < line.end;) {
      // Cutting the view at the line's end, not its start, keeps `i` an index into the whole text.
      const Glyph* g = font.glyph(nextCodepoint(std::string_view(text).substr(0, line.end), i));
      if (!g) continue;
      // Glyphs without an atlas area draw nothing but still move the pen.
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
