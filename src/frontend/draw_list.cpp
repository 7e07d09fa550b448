// draw_list.cpp: batching and shape tessellation.
#include "frontend/draw_list.h"

#include <algorithm>
#include <cmath>

namespace gs {

namespace {
// Turns shapes into one frame's coloured triangles, grouped into draw calls by texture. Rounded
// outlines are built as local points in the shared buffer path_; fan or strokePath then carries
// them through the Xform, and the resulting corners end in vertex, the one place where vertices
// and calls grow. The current texture stays in force until setTexture or clear changes it.
// Triangles keep the order in which they were added, so later shapes come after earlier ones in
// the list.
constexpr float kPi = 3.14159265358979f;
constexpr float kWhiteU = 0.0f, kWhiteV = 0.0f;  // the atlas's white corner, whatever its size

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128. The clamp keeps the cast within a byte.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void DrawList::clear() {
  vertices_.clear();
  calls_.clear();
  texture_ = 0;
  opaqueCover_ = 0;
}

void DrawList::setTexture(int texture) { texture_ = texture; }

void DrawList::vertex(Vec3 p, float u, float v, Color c, float sdf) {
  const auto n = static_cast<std::uint32_t>(vertices_.size());
  // The call is opened here and not in setTexture, so switching texture and back without drawing
  // leaves no empty call and does not split the batch.
  if (calls_.empty() || calls_.back().texture != texture_) calls_.push_back({texture_, n, 0});
  vertices_.push_back({p.x, p.y, u, v, channel(c.r), channel(c.g), channel(c.b), channel(c.a), sdf});
  ++calls_.back().count;
}

void DrawList::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  for (Vec3 p : {a, b, c, a, c, d}) vertex(p, kWhiteU, kWhiteV, color, kPlainShape);
}

void DrawList::texturedQuad(const Vec3 corner[4], const float uv[4], Color color, float sdf) {
  // uv = {u0, v0, u1, v1}; corners run bottom-left, bottom-right, top-right, top-left.
  const float us[4] = {uv[0], uv[2], uv[2], uv[0]};
  // v runs down in the texture while the corners start at the bottom, so the bottom pair takes v1.
  const float vs[4] = {uv[3], uv[3], uv[1], uv[1]};
  for (int i : {0, 1, 2, 0, 2, 3}) vertex(corner[i], us[i], vs[i], color, sdf);
}

void DrawList::fillRect(const Xform& x, float w, float h, Color c) {
  const float hw = w * 0.5f, hh = h * 0.5f;
  quad(x.apply(-hw, -hh), x.apply(hw, -hh), x.apply(hw, hh), x.apply(-hw, hh), c);
}

// Half the radius in pixels, within limits: 20 pixels give 10 segments, under 8 give 3, and 48 or
// more give 24.
int DrawList::segmentsFor(float pixelRadius) { return std::clamp(static_cast<int>(pixelRadius * 0.5f), 3, 24); }

// The returned reference is to path_, so the next path builder call overwrites the points.
const std::vector<Vec3>& DrawList::rectPath(float w, float h) {
  const float hw = w * 0.5f, hh = h * 0.5f;
  path_.clear();
  path_.push_back({-hw, -hh, 0});
  path_.push_back({hw, -hh, 0});
  path_.push_back({hw, hh, 0});
  path_.push_back({-hw, hh, 0});
  return path_;
}

const std::vector<Vec3>& DrawList::roundRectPath(const Xform& x, float w, float h, float radius) {
  const float hw = w * 0.5f, hh = h * 0.5f;
  // A radius above half the shorter side would make the corner arcs cross.
  const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  const int n = segmentsFor(r * x.yScale());
  const Vec3 centres[4] = {{hw - r, hh - r, 0}, {-hw + r, hh - r, 0}, {-hw + r, -hh + r, 0}, {hw - r, -hh + r, 0}};
  path_.clear();
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= n; ++i) {
      // Corner 0 sweeps 0 to 90 degrees, corner 1 goes on from 90, and so on. Both ends of each
      // arc are emitted, so the straight sides arise from joining one arc's last point to the next
      // one's first.
      const float t = (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(n)) * kPi * 0.5f;
      path_.push_back({centres[corner].x + r * std::cos(t), centres[corner].y + r * std::sin(t), 0});
    }
  return path_;
}

const std::vector<Vec3>& DrawList::ellipsePath(const Xform& x, float w, float h) {
  // A multiple of four puts points at the ends of both axes, so the outline reaches its full width
  // and height.
  const int n = 4 * segmentsFor(std::max(w, h) * 0.5f * x.yScale());
  path_.clear();
  for (int i = 0; i < n; ++i) {
    const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    path_.push_back({w * 0.5f * std::cos(t), h * 0.5f * std::sin(t), 0});
  }
  return path_;
}

void DrawList::fan(const Xform& x, const std::vector<Vec3>& points, Color c) {
  if (points.size() < 3) return;
  const Vec3 p0 = x.apply(points[0].x, points[0].y);
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    vertex(p0, kWhiteU, kWhiteV, c, kPlainShape);
    vertex(x.apply(points[i].x, points[i].y), kWhiteU, kWhiteV, c, kPlainShape);
    vertex(x.apply(points[i + 1].x, points[i + 1].y), kWhiteU, kWhiteV, c, kPlainShape);
  }
}

void DrawList::fillRoundRect(const Xform& x, float w, float h, float radius, Color c) {
  fan(x, roundRectPath(x, w, h, radius), c);
}

void DrawList::fillEllipse(const Xform& x, float w, float h, Color c) { fan(x, ellipsePath(x, w, h), c); }

void DrawList::fillPolygon(const Xform& x, const std::vector<Vec3>& points, Color c) { fan(x, points, c); }

void DrawList::strokePath(const Xform& x, const std::vector<Vec3>& points, bool closed, float width, Color c) {
  const std::size_t n = points.size();
  if (n < 2) return;
  // Unit normal of the segment from point i to the next.
  auto normal = [&](std::size_t i) {
    const Vec3 p = points[i], q = points[(i + 1) % n];
    const float dx = q.x - p.x, dy = q.y - p.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    return len > 0 ? Vec3{-dy / len, dx / len, 0} : Vec3{0, 0, 0};
  };
  // Offset of point i to either side: the mitre of its two segments, so joints neither gap nor overlap.
  auto side = [&](std::size_t i) {
    const bool first = i == 0 && !closed, last = i == n - 1 && !closed;
    const Vec3 a = first ? normal(0) : normal((i + n - 1) % n);
    const Vec3 b = last ? normal(n - 2) : normal(i);
    Vec3 m{a.x + b.x, a.y + b.y, 0};
    const float len = std::sqrt(m.x * m.x + m.y * m.y);
    // Where the path doubles back the two normals cancel and the mitre has no direction, so the
    // incoming segment's normal is used.
    if (len < 1e-4f) return Vec3{a.x * width * 0.5f, a.y * width * 0.5f, 0};
    m = {m.x / len, m.y / len, 0};
    // Dividing by this cosine keeps the stroke's width through a bend: at a right angle with width
    // 10 the offset is 5 / 0.707, about 7.07. The floor of 0.25 stops sharp bends from spiking,
    // here at 20.
    const float cosHalf = std::max(m.x * b.x + m.y * b.y, 0.25f);
    return Vec3{m.x * width * 0.5f / cosHalf, m.y * width * 0.5f / cosHalf, 0};
  };
  const std::size_t segments = closed ? n : n - 1;
  Vec3 o0 = side(0);
  for (std::size_t i = 0; i < segments; ++i) {
    const std::size_t j = (i + 1) % n;
    const Vec3 o1 = side(j);
    const Vec3 p = points[i], q = points[j];
    quad(x.apply(p.x + o0.x, p.y + o0.y), x.apply(p.x - o0.x, p.y - o0.y), x.apply(q.x - o1.x, q.y - o1.y),
         x.apply(q.x + o1.x, q.y + o1.y), c);
    // Reusing the offset gives neighbouring segments the same edge at their joint.
    o0 = o1;
  }
}

void DrawList::image(const Xform& x, float w, float h, const ImageRegion& region, Color c) {
  const float hw = w * 0.5f, hh = h * 0.5f;
  const Vec3 corners[4] = {x.apply(-hw, -hh), x.apply(hw, -hh), x.apply(hw, hh), x.apply(-hw, hh)};
  const float uv[4] = {region.u0, region.v0, region.u1, region.v1};
  const int previous = texture_;
  setTexture(region.texture);
  texturedQuad(corners, uv, c, 0.0f);
  // Puts the caller's texture back, so that shapes drawn next do not land in the image's call.
  setTexture(previous);
}

}  // namespace gs

