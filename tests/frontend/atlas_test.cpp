// atlas_test.cpp: the committed atlas is what the baker makes of the shipped
// font, glyph set and images; its places are apart and inside; its table reads
// back and damaged tables and files are refused with a reason.
#include "frontend/atlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "atlas_baker.h"
#include "support/fresh_dir.h"
#include "support/shipped_atlas.h"

namespace gs::test {
namespace {

// Compares, measures and reloads the atlas from two sources: the committed files, loaded through
// shippedAtlas(), and a bake made here on the first call and kept in a static for later ones. The
// comparison goes from table to glyph texels, because the size of the glyph band follows from the
// table. The layout test works on the table's rectangles alone, each widened by its ring. The
// refusal tests feed damaged text or a directory filled one file at a time, and look for a
// fragment of the reason given.
const BakedAtlas& freshBake() {
  static const BakedAtlas baked = bakeAtlas(shippedFontFile(), shippedImageDirectory());
  return baked;
}

TEST(Atlas, CommittedFilesMatchAFreshBakeOfTheFontAndImages) {
  const Atlas& committed = shippedAtlas();
  const BakedAtlas& baked = freshBake();
  const char* remake = "assets/atlas no longer matches the font, the glyph set or the images: remake it with ./dev atlas";
  // Checked first, since the band size below uses the committed width, height and image rows.
  ASSERT_TRUE(committed.table() == baked.table) << remake;
  const std::uint8_t* band = committed.glyphBand();
  ASSERT_NE(band, nullptr);
  // The glyph band is what remains under the image rows, one baked byte per texel: a 64 x 64 atlas
  // with 8 image rows would need 64 * 56 = 3584.
  ASSERT_EQ(static_cast<std::size_t>(committed.width()) * static_cast<std::size_t>(committed.height() - committed.table().imageRows),
            baked.glyphDistances.size())
      << remake;
  std::size_t differing = 0;
  // The committed band holds four bytes per texel and the bake one, so baked byte i is compared
  // with band byte i * 4. Counting the differences gives one failure instead of one per texel.
  for (std::size_t i = 0; i < baked.glyphDistances.size(); ++i) differing += band[i * 4] != baked.glyphDistances[i];
  EXPECT_EQ(differing, 0u) << remake;
}

TEST(Atlas, HoldsEveryLetterOfTheGlyphSetAndEveryImage) {
  const Atlas& atlas = shippedAtlas();
  for (std::uint32_t cp : atlasCharset()) {
    const Glyph* g = atlas.font().glyph(cp);
    // The codepoint is compared as well, so a lookup that answers with some other glyph does not
    // pass.
    EXPECT_TRUE(g && g->codepoint == cp) << "U+" << std::hex << cp;
  }
  for (const auto& entry : std::filesystem::directory_iterator(shippedImageDirectory())) {
    if (entry.path().extension() != ".png") continue;
    EXPECT_NE(atlas.image(entry.path().filename().string()), nullptr) << entry.path();
  }
}

TEST(Atlas, PlacesAreInsideTheirBandAndApartWithTheirRings) {
  const AtlasTable& t = shippedAtlas().table();
  std::vector<std::pair<std::string, AtlasRect>> rings;  // every place with its ring
  // The corner starts at the atlas edge, so it is widened only to the right and downward.
  rings.push_back({"white corner", {0, 0, kAtlasWhite + 1, kAtlasWhite + 1}});
  for (const auto& [name, r] : t.images) {
    // The extra texel on each side keeps the ring inside too: in a 64-wide atlas an 8-wide image
    // may start at x = 55 (55 + 8 + 1 = 64) but not at 56.
    EXPECT_TRUE(r.x >= 1 && r.y >= 1 && r.x + r.w + 1 <= t.width && r.y + r.h + 1 <= t.imageRows) << name;
    rings.push_back({name, {r.x - 1, r.y - 1, r.w + 2, r.h + 2}});
  }
  for (const Glyph& g : t.glyphs) {
    const AtlasRect r = glyphRect(g, t.width, t.height);
    if (r.w == 0) continue;  // a space has nothing to draw
    // Glyphs start at least one row below the image band, so that their rings do not reach into
    // it.
    EXPECT_TRUE(r.x >= 1 && r.y >= t.imageRows + 1 && r.x + r.w + 1 <= t.width && r.y + r.h + 1 <= t.height)
        << "U+" << std::hex << g.codepoint;
    rings.push_back({"glyph " + std::to_string(g.codepoint), {r.x - 1, r.y - 1, r.w + 2, r.h + 2}});
  }
  for (std::size_t i = 0; i < rings.size(); ++i)
    for (std::size_t j = i + 1; j < rings.size(); ++j) {
      const AtlasRect &a = rings[i].second, &b = rings[j].second;
      // Being clear along one axis is enough, and rings may touch: one covering x 0 to 9 is apart
      // from one starting at x = 10.
      const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      EXPECT_TRUE(apart) << rings[i].first << " overlaps " << rings[j].first;
    }
}

TEST(Atlas, EdgeRingRepeatsTheImagesEdge) {
  // A 3 x 2 image of six colours: its ring repeats each edge texel outward, corners too.
  const std::uint8_t image[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6};
  const EdgeRing ring = edgeRing(image, 3, 2);
  // All four bytes of a texel are equal in this image, so the first one identifies it.
  const auto firsts = [](const std::vector<std::uint8_t>& texels) {
    std::vector<int> out;
    for (std::size_t i = 0; i < texels.size(); i += 4) out.push_back(texels[i]);
    return out;
  };
  // Top and bottom include the corners and so have 3 + 2 = 5 texels, while left and right have
  // just the image's 2 rows.
  EXPECT_EQ(firsts(ring.top), (std::vector<int>{1, 1, 2, 3, 3}));
  EXPECT_EQ(firsts(ring.bottom), (std::vector<int>{4, 4, 5, 6, 6}));
  EXPECT_EQ(firsts(ring.left), (std::vector<int>{1, 4}));
  EXPECT_EQ(firsts(ring.right), (std::vector<int>{3, 6}));
}

TEST(AtlasTable, ReadsBackWhatItWrites) {
  const AtlasTable& t = shippedAtlas().table();
  AtlasTable back;
  std::string reason;
  ASSERT_TRUE(readAtlasTable(writeAtlasTable(t), back, reason)) << reason;
  EXPECT_TRUE(back == t);
}

TEST(AtlasTable, RefusesADamagedTable) {
  // Shared by the cases that get past the size check, so that each differs from a sound table in
  // one place.
  const std::string font = R"("font": {"ascent": 30, "descent": -9, "lineGap": 0})";
  // Each reason is a fragment to find in the message. Image rows equal to the height leave no room
  // for glyphs; a place at 60 that is 8 wide ends at 68, outside 64; codepoint 66 before 65 breaks
  // the ascending order.
  const struct {
    std::string text, reason;
  } cases[] = {
      {"{", "parse"},
      {"{}", "size"},
      {R"({"size": [0, 64], "imageRows": 8, )" + font + R"(, "glyphs": [], "images": {}})", "out of range"},
      {R"({"size": [64, 64], "imageRows": 64, )" + font + R"(, "glyphs": [], "images": {}})", "out of range"},
      {R"({"size": [64, 64], "imageRows": 8, )" + font + R"(, "glyphs": [[65, 10, 0, 0, 8, 8, 60, 60, 8, 8]], "images": {}})",
       "glyph outside"},
      {R"({"size": [64, 64], "imageRows": 8, )" + font +
           R"(, "glyphs": [[66, 10, 0, 0, 8, 8, 0, 8, 8, 8], [65, 10, 0, 0, 8, 8, 8, 8, 8, 8]], "images": {}})",
       "order"},
      {R"({"size": [64, 64], "imageRows": 8, )" + font + R"(, "glyphs": [], "images": {"a.png": [60, 0, 8, 8]}})",
       "a.png outside"},
      {R"({"size": [64, 64], "imageRows": 8, )" + font + R"(, "glyphs": [], "images": {"a.png": "here"}})", "type"},
  };
  for (const auto& c : cases) {
    AtlasTable t;
    std::string reason;
    EXPECT_FALSE(readAtlasTable(c.text, t, reason)) << c.text;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.text << " gave: " << reason;
  }
}

TEST(Atlas, LoadingSaysWhichFileIsMissingOrWrong) {
  // The steps build on each other in this directory, which must start empty: the first load has to
  // miss the table, and copy_file fails if its target already exists.
  const std::string dir = freshTestDirectory();
  Atlas atlas;
  std::string reason;
  EXPECT_FALSE(atlas.load(dir, reason));
  EXPECT_NE(reason.find(kAtlasTableFile), std::string::npos) << reason;

  std::filesystem::copy_file(shippedAtlasDirectory() + "/" + kAtlasTableFile, dir + "/" + kAtlasTableFile);
  // With the table now in place, the reason must move on to the glyph picture.
  EXPECT_FALSE(atlas.load(dir, reason));
  EXPECT_NE(reason.find(kAtlasGlyphsFile), std::string::npos) << reason;

  // A picture of another size than the table gives (here a shipped image).
  std::filesystem::copy_file(shippedImageDirectory() + "/icon_energy.png", dir + "/" + kAtlasGlyphsFile);
  EXPECT_FALSE(atlas.load(dir, reason));
  EXPECT_NE(reason.find("not the size"), std::string::npos) << reason;
}

}  // namespace
}  // namespace gs::test
