// draw_list.h: one frame's triangles in framebuffer pixels, batched into as
// few draw calls as textures allow, and the shape builders that fill it.
// Texture 0 is the atlas (atlas.h): glyphs, shipped images and, in its corner,
// the white texel plain shapes sample; only images from outside the atlas
// start calls of their own.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/screen_layout.h"
#include "platform/components.h"

namespace gs {

struct Vertex {
  float x, y, u, v;
  std::uint8_t r, g, b, a;
  float sdf;  // 0 samples the texture as it is; above 0 reads a distance field with this edge softness;
              // kPlainShape reads no texture at all: the colour alone
};

inline constexpr float kPlainShape = -1.0f;

// Where an image's pixels are: a texture and the rectangle of it (v down).
struct ImageRegion {
  int texture = -1;  // -1: the image cannot be had
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct DrawCall {
  int texture;
  std::uint32_t first, count;
};

class DrawList {
 public:
  // Empties the list for a new frame, keeping its memory.
  void clear();
  // Later triangles use this texture; a change of texture starts a new call.
  void setTexture(int texture);
  void vertex(Vec3 p, float u, float v, Color c, float sdf = 0.0f);
  // Two triangles a b c, a c d.
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
  void texturedQuad(const Vec3 corner[4], const float uv[4], Color color, float sdf);

  // Filled shapes in the local frame of `x`; the local units are the look's.
  void fillRect(const Xform& x, float w, float h, Color c);
  void fillRoundRect(const Xform& x, float w, float h, float radius, Color c);
  void fillEllipse(const Xform& x, float w, float h, Color c);
  // A convex polygon as a fan from its first point.
  void fillPolygon(const Xform& x, const std::vector<Vec3>& points, Color c);
  // A path of `width` local units; closed paths join the last point to the first.
  void strokePath(const Xform& x, const std::vector<Vec3>& points, bool closed, float width, Color c);
  // Outline points of the shapes (into the scratch buffer).
  const std::vector<Vec3>& rectPath(float w, float h);
  const std::vector<Vec3>& roundRectPath(const Xform& x, float w, float h, float radius);
  const std::vector<Vec3>& ellipsePath(const Xform& x, float w, float h);
  void image(const Xform& x, float w, float h, const ImageRegion& region, Color c);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<DrawCall>& calls() const { return calls_; }
  // The triangles so far hide the whole screen and are opaque: they need no clear and no blending.
  void markOpaqueCover() { opaqueCover_ = static_cast<std::uint32_t>(vertices_.size()); }
  // How many of the first vertices are such a cover (0: none).
  std::uint32_t opaqueCover() const { return opaqueCover_; }

 private:
  // Corner segments enough for a smooth curve of this many pixels of radius.
  static int segmentsFor(float pixelRadius);
  void fan(const Xform& x, const std::vector<Vec3>& points, Color c);

  std::vector<Vertex> vertices_;
  std::vector<DrawCall> calls_;
  std::vector<Vec3> path_;
  int texture_ = 0;
  std::uint32_t opaqueCover_ = 0;
};

}  // namespace gs
