// shipped_atlas.h: the atlas the game ships (glyphs and images), read once for
// every test that lays out text or draws.
#pragma once

#include <gtest/gtest.h>

#include "frontend/atlas.h"

namespace gs::test {

inline const Atlas& shippedAtlas() {
  static const Atlas atlas = [] {
    Atlas a;
    std::string reason;
    EXPECT_TRUE(a.load(shippedAtlasDirectory(), reason)) << reason;
    return a;
  }();
  return atlas;
}

inline const Font& shippedFont() { return shippedAtlas().font(); }

}  // namespace gs::test
