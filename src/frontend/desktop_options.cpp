// desktop_options.cpp: reading the front end's own command-line options.
#include <cstdlib>

#include "frontend/desktop.h"

namespace gs {

namespace {

// Splits the front end's own options from the rest of the command line and supplies their help
// lines. takeDesktopOptions walks the arguments once, parses each known option and the value after
// it into the caller's struct, and passes the others on in their order. The help table and the
// parser's name test are separate lists, so a new option has to go into both.
constexpr HelpLine kDesktopOptionHelp[] = {
    {"--size WxH", "open the window at W by H pixels (default 1280x720)"},
    {"--frames N", "quit after N fixed frame steps (for tests)"},
    {"--screenshot FILE", "with --frames, write the last frame to FILE as a PNG"},
    {"--max-pixel-ratio RATIO", "in a browser, draw at most RATIO pixels per CSS pixel (default 2)"},
    {"--import FILE",
     "in a window, bring in a save file exported elsewhere, as dropping it onto the window does: checked, the "
     "colony being played kept as playerInfo.dat.bak"},
};

}  // namespace

std::span<const HelpLine> desktopOptionHelp() { return kDesktopOptionHelp; }

bool takeDesktopOptions(std::vector<std::string>& args, DesktopOptions& out, std::string& error) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--frames" && a != "--screenshot" && a != "--size" && a != "--max-pixel-ratio" && a != "--import") {
      rest.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    const std::string& v = args[++i];
    char* end = nullptr;
    if (a == "--screenshot") {
      out.screenshot = v;
    } else if (a == "--import") {
      out.importFile = v;
    } else if (a == "--frames") {
      // strtol leaves end at the first character it could not read, so "12x" is refused for its
      // tail.
      out.frames = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || out.frames <= 0) {
        error = "--frames needs a positive whole number, not '" + v + "'";
        return false;
      }
    } else if (a == "--max-pixel-ratio") {
      out.maxPixelRatio = std::strtof(v.c_str(), &end);
      // Written as a negated range so that NaN, which strtof accepts, fails too.
      if (v.empty() || *end != '\0' || !(out.maxPixelRatio >= 0.5f && out.maxPixelRatio <= 8.0f)) {
        error = "--max-pixel-ratio needs a number from 0.5 to 8, not '" + v + "'";
        return false;
      }
    } else {
      out.width = static_cast<int>(std::strtol(v.c_str(), &end, 10));
      // For "640x480" the first read stops at the x with 640, and the second starts behind it.
      const bool times = *end == 'x';
      if (times) out.height = static_cast<int>(std::strtol(end + 1, &end, 10));
      if (!times || *end != '\0' || out.width <= 0 || out.height <= 0) {
        error = "--size needs WIDTHxHEIGHT, not '" + v + "'";
        return false;
      }
    }
  }
  // Replaced only on success and after the loop, since a and v refer into args.
  args = rest;
  return true;
}

}  // namespace gs
