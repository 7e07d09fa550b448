// audio_output_test.cpp: the window plays the ship scene's background loop
// through OpenAL; OpenAL's file-writing output stands in for a sound card.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "frontend/xvfb.h"

namespace gs::test {
namespace {

// The loudest sample of a WAV file of 16-bit or 32-bit float samples (0 when unreadable).
float wavPeak(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, &b[at], 4);
    return v;
  };
  int bits = 0;
  float peak = 0;
  for (std::size_t i = 12; i + 8 <= b.size(); i += 8 + u32(i + 4)) {
    const std::string id(&b[i], 4);
    const std::size_t size = std::min<std::size_t>(u32(i + 4), b.size() - i - 8);
    if (id == "fmt ") bits = static_cast<unsigned char>(b[i + 8 + 14]) | (static_cast<unsigned char>(b[i + 8 + 15]) << 8);
    if (id != "data") continue;
    for (std::size_t k = 0; k + bits / 8 <= size; k += static_cast<std::size_t>(bits / 8)) {
      float v = 0;
      if (bits == 32) std::memcpy(&v, &b[i + 8 + k], 4);
      if (bits == 16) {
        std::int16_t s;
        std::memcpy(&s, &b[i + 8 + k], 2);
        v = static_cast<float>(s) / 32768.0f;
      }
      peak = std::max(peak, std::fabs(v));
    }
  }
  return peak;
}

// Runs the window for 60 frames with OpenAL writing to a file; returns the file's loudest sample.
float playedPeak(const std::string& name, const std::string& sceneOptions) {
  const std::string dir = ::testing::TempDir() + "/audio_output_" + name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << dir << "/out.wav\n";
  const std::string cmd = underXvfb("env ALSOFT_CONF=" + dir + "/alsoft.conf " + std::string(GS_EXECUTABLE) +
                                    " --data-dir " + dir + " " + sceneOptions + " --frames 60 2>" + dir + "/stderr.txt");
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return wavPeak(dir + "/out.wav");
}

TEST(AudioOutput, TheShipSceneSoundsItsBackgroundLoop) {
  if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  EXPECT_GT(playedPeak("ship", ""), 0.01f);
  // The showcase has no sound at all: the file stays silent.
  EXPECT_LT(playedPeak("showcase", "--scenes " GS_TEST_DATA_DIR "/frontend/showcase --start Showcase"), 0.001f);
}

}  // namespace
}  // namespace gs::test
