// draw_list_test.cpp: shapes become triangles, batched by texture, and a
// steady frame reuses its buffers.
#include "frontend/draw_list.h"

#include <gtest/gtest.h>

namespace gs::test {
namespace {

TEST(DrawList, ShapesAndAtlasImagesShareOneCallUntilTheTextureChanges) {
  DrawList list;
  const Xform x;
  list.fillRect(x, 10, 10, {});
  list.fillEllipse(x, 10, 10, {});
  list.image(x, 10, 10, {0, 0.25f, 0.5f, 0.75f, 1.0f}, {});  // in the atlas: same call, its own corner of it
  // The last vertex emitted carries the first pair of the image's texture coordinates, so this
  // depends on the order of the corners.
  EXPECT_EQ(list.vertices().back().u, 0.25f);
  EXPECT_EQ(list.vertices().back().v, 0.5f);
  list.image(x, 10, 10, {3}, {});  // a texture of its own
  list.fillRect(x, 10, 10, {});
  // Texture 0, then 3, then 0 again: the last rectangle cannot join the first call, as it would
  // then be drawn before the image it must cover.
  ASSERT_EQ(list.calls().size(), 3u);
  EXPECT_EQ(list.calls()[0].texture, 0);
  EXPECT_EQ(list.calls()[1].texture, 3);
  EXPECT_EQ(list.calls()[1].count, 6u);
  EXPECT_EQ(list.calls()[2].texture, 0);
  std::uint32_t total = 0;
  for (const DrawCall& c : list.calls()) total += c.count;
  EXPECT_EQ(total, list.vertices().size());
}

TEST(DrawList, TriangleCounts) {
  struct Case {
    const char* name;
    void (*draw)(DrawList&);
    std::size_t vertices;
  };
  // Static, because lambdas that become plain function pointers cannot capture locals.
  static const std::vector<Vec3> triangle = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  static const std::vector<Vec3> line = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  // A fan over n points has n - 2 triangles, here 1. The open line has 2 segments of 6 vertices;
  // closing an outline adds a third, for 18.
  const Case cases[] = {
      {"rect", [](DrawList& l) { l.fillRect({}, 2, 1, {}); }, 6},
      {"polygon fan", [](DrawList& l) { l.fillPolygon({}, triangle, {}); }, 3},
      {"open line", [](DrawList& l) { l.strokePath({}, line, false, 0.1f, {}); }, 12},
      {"closed outline", [](DrawList& l) { l.strokePath({}, triangle, true, 0.1f, {}); }, 18},
  };
  for (const Case& c : cases) {
    DrawList list;
    c.draw(list);
    EXPECT_EQ(list.vertices().size(), c.vertices) << c.name;
  }
}

TEST(DrawList, RectCoversItsSizeThroughTheTransform) {
  DrawList list;
  Xform x;
  x.a = x.d = 2;
  x.tx = 100;
  x.ty = 50;
  // The rectangle is centred on the origin: 10 x 4 doubled is 20 x 8 around (100, 50), so x runs
  // 90 to 110, y 46 to 54.
  list.fillRect(x, 10, 4, {1, 0, 0, 1});
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const Vertex& v : list.vertices()) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    EXPECT_EQ(v.r, 255);
    EXPECT_EQ(v.g, 0);
  }
  EXPECT_FLOAT_EQ(x0, 90);
  EXPECT_FLOAT_EQ(x1, 110);
  EXPECT_FLOAT_EQ(y0, 46);
  EXPECT_FLOAT_EQ(y1, 54);
}

TEST(DrawList, ASteadyFrameReusesItsBuffers) {
  DrawList list;
  auto frame = [&] {
    list.clear();
    for (int i = 0; i < 50; ++i) list.fillRoundRect({}, 20, 10, 3, {});
  };
  frame();
  // Taken after the first frame, which may grow the buffer; the pointer stays the same only if
  // clear keeps the memory.
  const Vertex* data = list.vertices().data();
  const std::size_t capacity = list.vertices().capacity();
  frame();
  EXPECT_EQ(list.vertices().data(), data);
  EXPECT_EQ(list.vertices().capacity(), capacity);
}

}  // namespace
}  // namespace gs::test
