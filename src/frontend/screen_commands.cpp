// screen_commands.cpp: taps, holds, keys and screenshots for scripted runs.
#include "frontend/screen_commands.h"

#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <memory>

#include "frontend/button_input.h"
#include "frontend/gl_renderer.h"
#include "platform/asset_paths.h"
#include "runner/runner.h"

namespace gs {

namespace {

constexpr int kPointer = 1;

// An offscreen picture of the world: a hidden window's GL context at the reference size.
class Camera {
 public:
  ~Camera() {
    renderer_.reset();
    if (window_) glfwDestroyWindow(window_);
    if (window_) glfwTerminate();
  }
  void shoot(const World& world, const std::vector<ObjectId>& pressed, const std::string& file) {
    if (!window_) open();
    const int w = static_cast<int>(kLayoutWidth), h = static_cast<int>(kLayoutHeight);
    drawer_.build(world, ScreenLayout::fit(kLayoutWidth, kLayoutHeight), font_, *renderer_, pressed, list_);
    renderer_->draw(list_, w, h);
    const std::vector<unsigned char> px = renderer_->readPixels(w, h);
    if (!stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4)) throw RunnerError("cannot write " + file);
  }

 private:
  void open() {
    if (!glfwInit()) throw RunnerError("screenshot needs a display; run under xvfb-run");
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    window_ = glfwCreateWindow(static_cast<int>(kLayoutWidth), static_cast<int>(kLayoutHeight), "Generation Ship",
                               nullptr, nullptr);
    if (!window_) {
      glfwTerminate();
      throw RunnerError("screenshot cannot open an OpenGL ES 2 context");
    }
    glfwMakeContextCurrent(window_);
    std::string reason;
    if (!font_.load(shippedFontFile(), reason)) throw RunnerError(reason);
    renderer_ = std::make_unique<GlRenderer>(font_, std::vector<std::string>{assetsDirectory() + "/images"});
  }

  GLFWwindow* window_ = nullptr;
  Font font_;
  std::unique_ptr<GlRenderer> renderer_;
  SceneDrawer drawer_;
  DrawList list_;
};

struct ScreenState {
  explicit ScreenState(World& w) : world(w), input(w) {}
  World& world;
  ButtonInput input;
  Camera camera;
  ScreenLayout layout = ScreenLayout::fit(kLayoutWidth, kLayoutHeight);
  bool holding = false;
  Vec3 held;
};

float coordinate(const std::string& text) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  if (text.empty() || *end != '\0') throw RunnerError("'" + text + "' is not a coordinate");
  return v;
}

void expectArgs(const std::vector<std::string>& args, std::size_t count, const char* usage) {
  if (args.size() != count) throw RunnerError(std::string("usage: ") + usage);
}

constexpr HelpLine kScreenCommandHelp[] = {
    {"tap X Y", "press and release at a point of the 1280 x 720 layout, from the top left"},
    {"hold X Y", "press at a point and keep holding"},
    {"release", "let go of the held point"},
    {"key NAME", "press and release a key: Left, Space, E, Escape ..."},
    {"screenshot FILE", "write the current frame as a PNG (needs a display: run under xvfb-run)"},
};

}  // namespace

std::span<const HelpLine> screenCommandHelp() { return kScreenCommandHelp; }

void addScreenCommands(Runner& runner, World& world) {
  auto s = std::make_shared<ScreenState>(world);
  auto point = [s](const std::vector<std::string>& args) {
    return s->layout.fromTopLeft(coordinate(args[0]), coordinate(args[1]));
  };
  runner.addCommand("tap", [s, point](const std::vector<std::string>& args, const std::string&) {
    expectArgs(args, 2, "tap X Y");
    const Vec3 p = point(args);
    s->input.pointerDown(kPointer + 1, p, s->layout);
    s->input.pointerUp(kPointer + 1, p, s->layout);
  });
  runner.addCommand("hold", [s, point](const std::vector<std::string>& args, const std::string&) {
    expectArgs(args, 2, "hold X Y");
    if (s->holding) throw RunnerError("already holding; release first");
    s->held = point(args);
    s->holding = true;
    s->input.pointerDown(kPointer, s->held, s->layout);
  });
  runner.addCommand("release", [s](const std::vector<std::string>& args, const std::string&) {
    expectArgs(args, 0, "release");
    if (!s->holding) throw RunnerError("nothing is held");
    s->holding = false;
    s->input.pointerUp(kPointer, s->held, s->layout);
  });
  runner.addCommand("key", [s](const std::vector<std::string>& args, const std::string&) {
    expectArgs(args, 1, "key NAME");
    s->input.keyDown(args[0], s->layout);
    s->input.keyUp(args[0]);
  });
  runner.addCommand("screenshot", [s](const std::vector<std::string>& args, const std::string&) {
    expectArgs(args, 1, "screenshot FILE");
    s->input.update();
    s->camera.shoot(s->world, s->input.pressed(), args[0]);
  });
}

}  // namespace gs
