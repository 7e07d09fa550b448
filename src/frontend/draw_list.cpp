// draw_list.cpp: batching and shape tessellation.
#include "frontend/draw_list.h"

#include <algorithm>
#include <cmath>

namespace gs {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kWhiteU = 1.0f / 1024.0f, kWhiteV = 1.0f / 1024.0f;  // inside the atlas's white corner

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void DrawList::clear() {
  vertices_.clear();
  calls_.clear();
  texture_ = 0;
}

void DrawList::setTexture(int texture) { texture_ = texture; }

void DrawList::vertex(Vec3 p, float u, float v, Color c, float sdf) {
  const auto n = static_cast<std::uint32_t>(vertices_.size());
  if (calls_.empty() || calls_.back().texture != texture_) calls_.push_back({texture_, n, 0});
  vertices_.push_back({p.x, p.y, u, v, channel(c.r), channel(c.g), channel(c.b), channel(c.a), sdf});
  ++calls_.back().count;
}

void DrawList::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  for (Vec3 p : {a, b, c, a, c, d}) vertex(p, kWhiteU, kWhiteV, color);
}

void DrawList::texturedQuad(const Vec3 corner[4], const float uv[4], Color color, float sdf) {
  // uv = {u0, v0, u1, v1}; corners run bottom-left, bottom-right, top-right, top-left.
  const float us[4] = {uv[0], uv[2], uv[2], uv[0]};
  const float vs[4] = {uv[3], uv[3], uv[1], uv[1]};
  for (int i : {0, 1, 2, 0, 2, 3}) vertex(corner[i], us[i], vs[i], color, sdf);
}

void DrawList::fillRect(const Xform& x, float w, float h, Color c) {
  const float hw = w * 0.5f, hh = h * 0.5f;
  quad(x.apply(-hw, -hh), x.apply(hw, -hh), x.apply(hw, hh), x.apply(-hw, hh), c);
}

int DrawList::segmentsFor(float pixelRadius) { return std::clamp(static_cast<int>(pixelRadius * 0.5f), 3, 24); }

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
  const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  const int n = segmentsFor(r * x.yScale());
  const Vec3 centres[4] = {{hw - r, hh - r, 0}, {-hw + r, hh - r, 0}, {-hw + r, -hh + r, 0}, {hw - r, -hh + r, 0}};
  path_.clear();
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= n; ++i) {
      const float t = (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(n)) * kPi * 0.5f;
      path_.push_back({centres[corner].x + r * std::cos(t), centres[corner].y + r * std::sin(t), 0});
    }
  return path_;
}

const std::vector<Vec3>& DrawList::ellipsePath(const Xform& x, float w, float h) {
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
    vertex(p0, kWhiteU, kWhiteV, c);
    vertex(x.apply(points[i].x, points[i].y), kWhiteU, kWhiteV, c);
    vertex(x.apply(points[i + 1].x, points[i + 1].y), kWhiteU, kWhiteV, c);
  }
}

void DrawList::fillRoundRect(const Xform& x, float w, float h, float radius, Color c) {
  fan(x, roundRectPath(x, w, h, radius), c);
}

void DrawList::fillEllipse(const Xform& x, float w, float h, Color c) { fan(x, ellipsePath(x, w, h), c); }

void DrawList::fillPolygon(const Xform& x, const std::vector<Vec3>& points, Color c) { fan(x, points, c); }

void DrawList::strokePath(const Xform& x, const std::vector<Vec3>& points, bool closed, float width, Color c) {
  const std::size_t n = points.size();
  const std::size_t segments = closed ? n : n - 1;
  if (n < 2) return;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec3 p = points[i], q = points[(i + 1) % n];
    const float dx = q.x - p.x, dy = q.y - p.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.0f) continue;
    // Each segment runs half a width past its ends so that corners close.
    const float ux = dx / len * width * 0.5f, uy = dy / len * width * 0.5f;
    const float nx = -uy, ny = ux;
    quad(x.apply(p.x - ux + nx, p.y - uy + ny), x.apply(p.x - ux - nx, p.y - uy - ny),
         x.apply(q.x + ux - nx, q.y + uy - ny), x.apply(q.x + ux + nx, q.y + uy + ny), c);
  }
}

void DrawList::image(const Xform& x, float w, float h, int texture, Color c) {
  const float hw = w * 0.5f, hh = h * 0.5f;
  const Vec3 corners[4] = {x.apply(-hw, -hh), x.apply(hw, -hh), x.apply(hw, hh), x.apply(-hw, hh)};
  const float uv[4] = {0, 0, 1, 1};
  const int previous = texture_;
  setTexture(texture);
  texturedQuad(corners, uv, c, 0.0f);
  setTexture(previous);
}

}  // namespace gs

