// font.h: the game's font as signed-distance glyphs in the atlas (atlas.h),
// so that one bake draws crisp text at any size, and the text layout
// (wrapping, alignment, fitting a box) of the labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/draw_list.h"

namespace gs {

struct Glyph {
  std::uint32_t codepoint = 0;
  float advance = 0;                      // in baked pixels
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;   // quad relative to the pen on the baseline, y up, baked pixels
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;   // atlas coordinates (v down)
  friend bool operator==(const Glyph&, const Glyph&) = default;
};

// The font's vertical metrics at the baked size.
struct FontMetrics {
  float ascent = 0, descent = 0, lineGap = 0;
  friend bool operator==(const FontMetrics&, const FontMetrics&) = default;
};

class Font {
 public:
  static constexpr float kBakedSize = 40.0f;  // pixel height the distance field is baked at
  static constexpr int kPadding = 5;          // baked pixels of distance field around each glyph
  static constexpr float kDistanceScale = 128.0f / kPadding;  // distance units per baked pixel

  Font() = default;
  // `glyphs` sorted by code point.
  Font(FontMetrics metrics, std::vector<Glyph> glyphs) : metrics_(metrics), glyphs_(std::move(glyphs)) {}
  const Glyph* glyph(std::uint32_t codepoint) const;
  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  const FontMetrics& metrics() const { return metrics_; }
  float ascent() const { return metrics_.ascent; }
  float descent() const { return metrics_.descent; }
  float lineGap() const { return metrics_.lineGap; }
  // Width of `text` at the baked size.
  float measure(std::string_view text) const;
  // Distance-field edge softness for text drawn `pixelHeight` framebuffer pixels high.
  float softness(float pixelHeight) const;

 private:
  FontMetrics metrics_;
  std::vector<Glyph> glyphs_;  // sorted by codepoint
};

// The font the game ships (DejaVu Sans, subset), in the assets folder; the atlas is baked from it.
inline constexpr const char* kShippedFont = "fonts/DejaVuSans-subset.ttf";
std::string shippedFontFile();

// Decodes one UTF-8 sequence at `i` and advances past it (U+FFFD for a bad one).
std::uint32_t nextCodepoint(std::string_view s, std::size_t& i);

// Lays out and draws label text: wrapped to the box width, shrunk to fit its
// height, aligned, centred on the label's origin.
class TextLayout {
 public:
  // How a text was fitted: its lines and the size it was drawn at (below the label's when shrunk).
  struct Fit {
    std::size_t lines;
    float size;
  };

  Fit draw(DrawList& list, const Font& font, const Xform& x, std::string_view text, const TextLabel& label,
           Color color);

 private:
  // Breaks the text into lines no wider than `maxWidth` (0: only at newlines).
  void wrap(const Font& font, std::string_view text, float maxWidth, float scale);
  struct Line {
    std::size_t begin, end;
    float width;
  };
  std::vector<Line> lines_;
  float size_ = 0;
};

}  // namespace gs
