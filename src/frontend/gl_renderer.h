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

struct SceneDesc;

// A shipped image's pixels as RGBA, read before the renderer needs them.
struct DecodedImage {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};
using DecodedImages = std::map<std::string, DecodedImage, std::less<>>;

// The shipped images a scene shows before anything in it is switched: those of the
// looks of its objects active in the hierarchy as it loads, each named once.
std::vector<std::string> firstViewImages(const SceneDesc& scene);

// Reads the named shipped images (on the desktop, off the thread that draws, while the
// window opens); one that cannot be read is left out, for the renderer to tell when it
// is drawn. Nothing in the page, whose browser decodes the pictures.
DecodedImages decodeShippedImages(const std::vector<std::string>& names);

class GlRenderer : public TextureSource {
 public:
  // Needs a current GL context and the atlas's pixels. Images are looked up as PNG
  // files in `looseImageDirs` first, in order, then in the atlas.
  // `decoded` holds shipped images read already, taken instead of reading their files.
  GlRenderer(const Atlas& atlas, std::vector<std::string> looseImageDirs = {}, DecodedImages decoded = {});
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
  DecodedImages decoded_;  // until each is put in the atlas
};

}  // namespace gs
