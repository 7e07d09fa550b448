// screen_commands.cpp: taps, holds, keys and screenshots for scripted runs.
#include "frontend/screen_commands.h"

#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "frontend/button_input.h"
#include "frontend/gl.h"
#include "frontend/gl_renderer.h"
#include "frontend/gl_window.h"
#include "frontend/screen_placement.h"
#include "runner/runner.h"

namespace gs {

namespace {

// The pointer of hold and release. A tap uses kPointer + 1, so tapping during a hold does not end
// it.
constexpr int kPointer = 1;

// An offscreen picture of the world: a hidden window's GL context drawing
// into a framebuffer of its own at the screen's size, whatever the display's.
class Camera {
 public:
  // GL objects are deleted while the window's context still exists. The renderer is reset by hand
  // for the same reason: as a member it would otherwise be destroyed after this body, with the
  // window already gone.
  ~Camera() {
    if (window_) {
      glDeleteFramebuffers(1, &framebuffer_);
      glDeleteTextures(1, &target_);
    }
    renderer_.reset();
    if (window_) glfwDestroyWindow(window_);
    if (window_) glfwTerminate();
  }
  // The window is opened at the first picture, so a script without screenshots needs no display.
  // The target is bound and sized before drawing, and the pixels are read back after it.
  void shoot(const World& world, const ScreenLayout& layout, const ButtonInput& input, const std::string& file) {
    if (!window_) open();
    const int w = static_cast<int>(layout.pixelWidth), h = static_cast<int>(layout.pixelHeight);
    target(w, h);
    drawer_.build(world, layout, atlas_.font(), *renderer_, input.pressed(), list_);
    tips_.draw(world, layout, atlas_.font(), input.tip(), list_);
    renderer_->draw(list_, w, h);
    const std::vector<unsigned char> px = renderer_->readPixels(w, h);
    // Four bytes a pixel, so a row 1280 wide is 5120 bytes long.
    if (!stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4)) throw RunnerError("cannot write " + file);
  }

 private:
  void open() {
    if (!glfwInit()) throw RunnerError("screenshot needs a display; run under xvfb-run");
    window_ = openGameWindow(
        {.width = static_cast<int>(kLayoutWidth), .height = static_cast<int>(kLayoutHeight), .visible = false});
    if (!window_) {
      // The destructor terminates GLFW only when there is a window, so this path does it itself.
      glfwTerminate();
      throw RunnerError("screenshot cannot open an OpenGL ES 2 context");
    }
    std::string reason;
    if (!atlas_.load(shippedAtlasDirectory(), reason)) throw RunnerError(reason);
    renderer_ = std::make_unique<GlRenderer>(atlas_);
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &target_);
  }
  // Binds a colour target of this size.
  void target(int w, int h) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // A picture of the same size reuses the texture. The first call gets past this because both
    // sizes start at 0.
    if (w == width_ && h == height_) return;
    glBindTexture(GL_TEXTURE_2D, target_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw RunnerError("screenshot cannot draw a " + std::to_string(w) + " x " + std::to_string(h) + " picture");
    // Recorded after the completeness check, so a size that failed is set up again if asked for
    // again.
    width_ = w;
    height_ = h;
  }

  GLFWwindow* window_ = nullptr;
  unsigned int framebuffer_ = 0, target_ = 0;
  int width_ = 0, height_ = 0;
  Atlas atlas_;
  std::unique_ptr<GlRenderer> renderer_;
  SceneDrawer drawer_;
  TipDrawer tips_;
  DrawList list_;
};

// What the commands share between script lines: the layout set by screen, the input, and the held
// point that release needs.
struct ScreenState {
  explicit ScreenState(World& w) : world(w), input(w) {}
  // Lays the scene out for the screen before a touch or a picture, as the window does each frame.
  void place() { placer.apply(world, layout); }
  World& world;
  ButtonInput input;
  Camera camera;
  ScreenPlacer placer;
  ScreenLayout layout = ScreenLayout::fit(kLayoutWidth, kLayoutHeight);
  bool holding = false;
  Vec3 held;
};

float coordinate(const std::string& text) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it cannot use, so "12px" leaves end at the p and is
  // refused. Empty text would leave end at the terminator and pass as 0, hence its own check.
  if (text.empty() || *end != '\0') throw RunnerError("'" + text + "' is not a coordinate");
  return v;
}

void expectArgs(const std::vector<std::string>& args, std::size_t count, const char* usage) {
  if (args.size() != count) throw RunnerError(std::string("usage: ") + usage);
}

float positive(const std::string& text) {
  const float v = coordinate(text);
  // Written as a negation so that NaN, which strtof accepts as text, is refused too; v <= 0 would
  // let it through.
  if (!(v > 0)) throw RunnerError("'" + text + "' is not a positive number");
  return v;
}

constexpr HelpLine kScreenCommandHelp[] = {
    {"screen W H [RATIO]", "the screen from here on: W x H CSS pixels (a 1280 x 720 window until then), RATIO pixels each"},
    {"tap X Y", "press and release at a point, in CSS pixels from the screen's top left"},
    {"hold X Y", "press at a point and keep holding"},
    {"release", "let go of the held point"},
    {"key NAME", "press and release a key: Left, Space, E, Escape ..."},
    {"screenshot FILE", "write the current frame as a PNG (needs a display: run under xvfb-run)"},
};

}  // namespace

std::span<const HelpLine> screenCommandHelp() { return kScreenCommandHelp; }

void addScreenCommands(Runner& runner, World& world) {
  // The callbacks below hold copies of this pointer, so the state lives as long as the last of
  // them. The world is held by reference and must outlive them.
  auto s = std::make_shared<ScreenState>(world);
  // As a window does once a frame: held buttons repeat, and those gone or hidden are let go.
  runner.afterEachFrame([s] { s->input.update(); });
  // Reads two arguments unchecked, so callers run expectArgs first. The result depends on the
  // layout at the time of the call.
  auto point = [s](const std::vector<std::string>& args) {
    return s->layout.fromTopLeft(coordinate(args[0]), coordinate(args[1]));
  };
  runner.addCommand("screen", [s](const std::vector<std::string>& args, const std::string&) {
    if (args.size() != 2 && args.size() != 3) throw RunnerError("usage: screen W H [RATIO]");
    ScreenDesc d;
    d.pixelRatio = args.size() == 3 ? positive(args[2]) : 1.0f;
    // Rounded to whole pixels, since the screenshot cuts the size to an int: 411 at ratio 2.625 is
    // 1078.875 and becomes 1079, not 1078.
    d.pixelWidth = std::round(positive(args[0]) * d.pixelRatio);
    d.pixelHeight = std::round(positive(args[1]) * d.pixelRatio);
    // The held point was converted with the current layout, so the screen may not change until it
    // is released.
    if (s->holding) throw RunnerError("release first");
    s->layout = ScreenLayout::fit(d);
  });
  runner.addCommand("tap", [s, point](const std::vector<std::string>& args, const std::string&) {
    expectArgs(args, 2, "tap X Y");
    s->place();
    const Vec3 p = point(args);
    s->input.pointerDown(kPointer + 1, p, s->layout);
    s->input.pointerUp(kPointer + 1, p, s->layout);
  });
  runner.addCommand("hold", [s, point](const std::vector<std::string>& args, const std::string&) {
    expectArgs(args, 2, "hold X Y");
    if (s->holding) throw RunnerError("already holding; release first");
    // Converted before holding is set, so a bad coordinate throws without leaving a hold behind.
    s->held = point(args);
    s->holding = true;
    s->place();
    s->input.pointerDown(kPointer, s->held, s->layout);
  });
  runner.addCommand("release", [s](const std::vector<std::string>& args, const std::string&) {
    expectArgs(args, 0, "release");
    if (!s->holding) throw RunnerError("nothing is held");
    s->holding = false;
    s->place();
    // Lets go at the stored point, where the press was made.
    s->input.pointerUp(kPointer, s->held, s->layout);
  });
  runner.addCommand("key", [s](const std::vector<std::string>& args, const std::string&) {
    expectArgs(args, 1, "key NAME");
    s->place();
    s->input.keyDown(args[0], s->layout);
    s->input.keyUp(args[0]);
  });
  runner.addCommand("screenshot", [s](const std::vector<std::string>& args, const std::string&) {
    expectArgs(args, 1, "screenshot FILE");
    s->place();
    // Runs after placing, so the pressed buttons and the tip in the picture come from input
    // brought up to date with this layout.
    s->input.update();
    s->camera.shoot(s->world, s->layout, s->input, args[0]);
  });
}

}  // namespace gs
