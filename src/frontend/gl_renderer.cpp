// gl_renderer.cpp: shader, textures and the draw calls.
#include "frontend/gl_renderer.h"

#include <stb_image.h>

#include <cstddef>
#include <utility>

#include "frontend/gl.h"
#include "platform/log.h"

namespace gs {

namespace {

const char* kVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
attribute float aSdf;
uniform vec2 uScale;
varying vec2 vUv;
varying vec4 vColor;
varying float vSdf;
void main() {
  vUv = aUv;
  vColor = aColor;
  vSdf = aSdf;
  gl_Position = vec4(aPos * uScale - 1.0, 0.0, 1.0);
}
)";

// Plain texels are tinted by the colour; distance-field texels become an antialiased edge.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
varying float vSdf;
void main() {
  vec4 t = texture2D(uTexture, vUv);
  if (vSdf > 0.0) {
    float a = smoothstep(0.5 - vSdf, 0.5 + vSdf, t.a);
    gl_FragColor = vec4(vColor.rgb, vColor.a * a);
  } else {
    gl_FragColor = t * vColor;
  }
}
)";

GLuint compile(GLenum kind, const char* source) {
  const GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    logFault(std::string("shader: ") + log);
  }
  return s;
}

GLuint uploadTexture(int w, int h, const unsigned char* rgba) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return t;
}

}  // namespace

GlRenderer::GlRenderer(const Font& font, std::vector<std::string> imageDirs) : imageDirs_(std::move(imageDirs)) {
  program_ = glCreateProgram();
  const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glBindAttribLocation(program_, 0, "aPos");
  glBindAttribLocation(program_, 1, "aUv");
  glBindAttribLocation(program_, 2, "aColor");
  glBindAttribLocation(program_, 3, "aSdf");
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  scaleUniform_ = glGetUniformLocation(program_, "uScale");
  glGenBuffers(1, &buffer_);
  textures_.push_back(uploadTexture(font.atlasWidth(), font.atlasHeight(), font.atlasRgba().data()));
}

GlRenderer::~GlRenderer() {
  glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
  glDeleteBuffers(1, &buffer_);
  glDeleteProgram(program_);
}

int GlRenderer::imageTexture(const std::string& name) {
  auto it = images_.find(name);
  if (it != images_.end()) return it->second;
  int w = 0, h = 0, n = 0;
  unsigned char* px = nullptr;
  for (const std::string& dir : imageDirs_)
    if ((px = stbi_load((dir + "/" + name).c_str(), &w, &h, &n, 4))) break;
  int handle = -1;
  if (px) {
    handle = static_cast<int>(textures_.size());
    textures_.push_back(uploadTexture(w, h, px));
    stbi_image_free(px);
  } else {
    logFault("cannot read image " + name);
  }
  images_.emplace(name, handle);
  return handle;
}

void GlRenderer::draw(const DrawList& list, int pixelWidth, int pixelHeight) {
  glViewport(0, 0, pixelWidth, pixelHeight);
  glClearColor(0.02f, 0.02f, 0.06f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniform2f(scaleUniform_, 2.0f / static_cast<float>(pixelWidth), 2.0f / static_cast<float>(pixelHeight));
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const std::vector<Vertex>& v = list.vertices();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), GL_STREAM_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, sdf)));
  glActiveTexture(GL_TEXTURE0);
  for (const DrawCall& call : list.calls()) {
    const std::size_t t = static_cast<std::size_t>(call.texture) < textures_.size() ? static_cast<std::size_t>(call.texture) : 0;
    glBindTexture(GL_TEXTURE_2D, textures_[t]);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(call.first), static_cast<GLsizei>(call.count));
  }
}

std::vector<unsigned char> GlRenderer::readPixels(int w, int h) const {
  std::vector<unsigned char> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // The picture is opaque whatever blending left in the alpha channel.
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  // GL rows run from the bottom; PNG rows from the top.
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h / 2; ++y)
    std::swap_ranges(px.begin() + static_cast<std::ptrdiff_t>(y * row),
                     px.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     px.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row));
  return px;
}

}  // namespace gs
