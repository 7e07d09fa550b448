// gl_renderer.h: draws a draw list with OpenGL ES 2: one shader, one
// streamed vertex buffer, the atlas (glyphs and every shipped image) and, for
// scenes from elsewhere, the PNG images they bring beside them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frontend/draw_list.h"
#include "frontend/atlas.h"
#include "frontend/scene_drawer.h"

namespace gs {

class GlRenderer : public TextureSource {
 public:
  // Needs a current GL context and the atlas's pixels. Images are looked up as PNG
  // files in `looseImageDirs` first, in order, then in the atlas.
  GlRenderer(const Atlas& atlas, std::vector<std::string> looseImageDirs = {});
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  ImageRegion image(const std::string& name) override;
  // Clears the framebuffer and draws the list.
  void draw(const DrawList& list, int pixelWidth, int pixelHeight);
  // The framebuffer as RGBA rows from the top.
  std::vector<unsigned char> readPixels(int pixelWidth, int pixelHeight) const;

 private:
  unsigned int program_ = 0, buffer_ = 0;
  int scaleUniform_ = -1;
  std::vector<unsigned int> textures_;  // by draw-list handle; 0 is the atlas
  // The texture coordinates of a place in the atlas.
  ImageRegion regionOf(const AtlasRect& r) const;
  // Puts the glyphs in the atlas texture: at the first draw, by when the page's
  // browser has decoded their picture (the game is built while it does).
  void uploadGlyphs();
  bool glyphsUploaded_ = false;

  const Atlas& atlas_;
  std::map<std::string, ImageRegion, std::less<>> images_;
  std::vector<std::string> looseImageDirs_;
};

}  // namespace gs
