// desktop_options_test.cpp: the front end takes its own options off the command line.
#include <gtest/gtest.h>

#include "frontend/desktop.h"

namespace gs::test {
namespace {

TEST(DesktopOptions, TakesItsOwnAndLeavesTheRest) {
  // The two options left over stand among the ones taken, so each name must go together with its
  // value, wherever it is.
  std::vector<std::string> args = {"--frames", "4", "--data-dir", "d", "--screenshot", "s.png", "--size", "800x600",
                                    "--max-pixel-ratio", "1.5", "--start", "Rigel"};
  DesktopOptions o;
  std::string error;
  ASSERT_TRUE(takeDesktopOptions(args, o, error)) << error;
  EXPECT_EQ(o.frames, 4);
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_FLOAT_EQ(o.maxPixelRatio, 1.5f);
  EXPECT_EQ(args, (std::vector<std::string>{"--data-dir", "d", "--start", "Rigel"}));
}

TEST(DesktopOptions, RefusesMalformedValues) {
  // A nan compares false with every bound, so a plain test for values at or below zero would let
  // it through.
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"}, {"--frames", "0"}, {"--frames", "x"}, {"--size", "800"}, {"--size", "0x10"}, {"--size", "8x6y"},
      {"--max-pixel-ratio", "0"}, {"--max-pixel-ratio", "2x"}, {"--max-pixel-ratio", "nan"}};
  // A copy for each case, because the call edits the list it is given and the cases are const.
  for (std::vector<std::string> args : cases) {
    DesktopOptions o;
    std::string error;
    EXPECT_FALSE(takeDesktopOptions(args, o, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace gs::test
