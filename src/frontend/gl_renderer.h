// gl_renderer.h: draws a draw list with OpenGL ES 2: one shader, one
// streamed vertex buffer, the font atlas and the scenes' PNG images.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frontend/draw_list.h"
#include "frontend/font.h"
#include "frontend/scene_drawer.h"

namespace gs {

class GlRenderer : public TextureSource {
 public:
  // Needs a current GL context; PNG images are looked up in `imageDirs`, in order.
  GlRenderer(const Font& font, std::vector<std::string> imageDirs);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  int imageTexture(const std::string& name) override;
  // Clears the framebuffer and draws the list.
  void draw(const DrawList& list, int pixelWidth, int pixelHeight);
  // The framebuffer as RGBA rows from the top.
  std::vector<unsigned char> readPixels(int pixelWidth, int pixelHeight) const;

 private:
  unsigned int program_ = 0, buffer_ = 0;
  int scaleUniform_ = -1;
  std::vector<unsigned int> textures_;  // by draw-list handle; 0 is the atlas
  std::map<std::string, int, std::less<>> images_;
  std::vector<std::string> imageDirs_;
};

}  // namespace gs
