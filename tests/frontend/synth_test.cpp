// synth_test.cpp: every clip the scenes name is made, and made the same way each run.
#include "frontend/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace gs::test {
namespace {

TEST(Synth, EveryClipHasSoundWithinRange) {
  for (std::string_view name : clipNames()) {
    const std::vector<std::int16_t> s = synthesize(name);
    ASSERT_FALSE(s.empty()) << name;
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 1000) << name;
    EXPECT_LE(s.size(), static_cast<std::size_t>(kSynthRate * 4)) << name;
  }
}

TEST(Synth, SameClipEveryRunAndNothingForUnknownNames) {
  EXPECT_EQ(synthesize("explosion"), synthesize("explosion"));
  EXPECT_TRUE(synthesize("no such clip").empty());
  EXPECT_FALSE(knownClip("no such clip"));
}

TEST(Synth, SystemBackgroundsLoop) {
  for (const char* name : {"bg_Rigel", "bg_Mintaka", "bg_Alnilam", "bg_Alnitak"}) {
    const std::vector<std::int16_t> s = synthesize(name);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kSynthRate * 4)) << name;
    // The end runs on into the start without a jump.
    EXPECT_LT(std::abs(s.back() - s.front()), 3000) << name;
  }
}

// Collects the "clip" of every sound in a scene file's objects and children.
void clipsOf(const nlohmann::json& objects, std::vector<std::string>& out) {
  for (const auto& o : objects) {
    if (o.contains("sound") && o["sound"].contains("clip")) out.push_back(o["sound"]["clip"]);
    if (o.contains("children")) clipsOf(o["children"], out);
  }
}

TEST(Synth, EveryClipTheShippedScenesNameExists) {
  const std::filesystem::path dir = std::filesystem::path(GS_ASSETS_DIR) / "scenes";
  if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no shipped scenes yet";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::vector<std::string> clips;
    clipsOf(doc["objects"], clips);
    for (const std::string& clip : clips) EXPECT_TRUE(knownClip(clip)) << entry.path().filename() << ": " << clip;
  }
}

}  // namespace
}  // namespace gs::test
