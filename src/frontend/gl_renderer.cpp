// gl_renderer.cpp: shader, textures and the draw calls.
#include "frontend/gl_renderer.h"

#include <stb_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <utility>

#include "frontend/gl.h"
#include "frontend/web_page.h"
#include "platform/log.h"
#include "platform/scene_file.h"

namespace gs {

namespace {

// Turns a draw list into one streamed vertex buffer and a run of triangle draws, with image names
// turned into texture coordinates on demand. Texture 0 is the atlas, which starts out holding only
// a white corner; the first draw adds the glyphs, and image() fills an image's place when that
// name is first asked for. Images found in the loose directories get textures of their own, and a
// draw call's texture number indexes the same list. GL calls act on whatever is bound, so each
// upload depends on the bind before it, and a current context is needed from construction to
// destruction.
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

// Plain shapes are their colour; plain texels are tinted by it; distance-field texels (the distance in red)
// become an antialiased edge.
// Texture coordinates in high precision where the GPU has it: a phone's medium
// precision cannot tell neighbouring texels of a 2048-texel atlas apart.
const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
varying float vSdf;
void main() {
  if (vSdf < 0.0) {
    gl_FragColor = vColor;  // a plain shape: no texel to read
    return;
  }
  vec4 t = texture2D(uTexture, vUv);
  if (vSdf > 0.0) {
    float a = smoothstep(0.5 - vSdf, 0.5 + vSdf, t.r);
    gl_FragColor = vec4(vColor.rgb, vColor.a * a);
  } else {
    gl_FragColor = t * vColor;
  }
}
)";

// A failed compile is logged with up to 511 characters of the driver's message, and the handle is
// returned either way.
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

// A texture of this size with linear filtering and clamped edges; `rgba` may be null (filled later).
GLuint makeTexture(int w, int h, const unsigned char* rgba) {
  GLuint t = 0;
  glGenTextures(1, &t);
  // The texture stays bound on return, and the constructor's upload of the white corner relies on
  // that.
  glBindTexture(GL_TEXTURE_2D, t);
  // GL's default minifying filter wants mipmaps; none are made here, so without this line the
  // texture would be incomplete and sample as black. ES 2 likewise needs clamped edges for sizes
  // that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return t;
}

// Reads a PNG as RGBA; null when it cannot be read, and always in the page, whose
// browser decodes the pictures (web_page.h).
std::unique_ptr<unsigned char, void (*)(void*)> readPng(const std::string& file, int& w, int& h) {
#ifdef __EMSCRIPTEN__
  (void)file, (void)w, (void)h;
  return {nullptr, std::free};
#else
  int n = 0;
  // The 4 forces RGBA whatever the file holds; n only receives the file's own channel count.
  return {stbi_load(file.c_str(), &w, &h, &n, 4), stbi_image_free};
#endif
}

}  // namespace

std::vector<std::string> firstViewImages(const SceneDesc& scene) {
  std::vector<std::string> names;
  const auto walk = [&names](auto&& self, const ObjectDesc& o) -> void {
    // Returning here skips the children too, so nothing below an inactive object or a template is
    // named.
    if (!o.active || o.isTemplate) return;
    if (o.look && !o.look->image.empty() && std::find(names.begin(), names.end(), o.look->image) == names.end())
      names.push_back(o.look->image);
    for (const ObjectDesc& c : o.children) self(self, c);
  };
  for (const ObjectDesc& o : scene.objects) walk(walk, o);
  return names;
}

DecodedImages decodeShippedImages(const std::vector<std::string>& names) {
  DecodedImages out;
  for (const std::string& name : names) {
    int w = 0, h = 0;
    auto px = readPng(shippedImageDirectory() + "/" + name, w, h);
    if (!px) continue;
    // The entry is made only after a successful read, so a name that failed has none and image()
    // tries the file again.
    DecodedImage& d = out[name];
    d.width = w;
    d.height = h;
    d.rgba.assign(px.get(), px.get() + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  }
  return out;
}

// The atlas is kept by reference and must outlive the renderer.
GlRenderer::GlRenderer(const Atlas& atlas, std::vector<std::string> looseImageDirs, DecodedImages decoded)
    : atlas_(atlas), looseImageDirs_(std::move(looseImageDirs)), decoded_(std::move(decoded)) {
  program_ = glCreateProgram();
  const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Locations take effect at linking, so they are bound before it; draw() relies on the numbers 0
  // to 3.
  glBindAttribLocation(program_, 0, "aPos");
  glBindAttribLocation(program_, 1, "aUv");
  glBindAttribLocation(program_, 2, "aColor");
  glBindAttribLocation(program_, 3, "aSdf");
  glLinkProgram(program_);
  // This only marks the shaders for deletion: GL keeps them while they are attached to the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  scaleUniform_ = glGetUniformLocation(program_, "uScale");
  glGenBuffers(1, &buffer_);
  // The atlas: the white corner and the glyphs now, each image when it is first drawn.
  // Texels between the places are never sampled, so they are left as they come.
  textures_.push_back(makeTexture(atlas.width(), atlas.height(), nullptr));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::vector<unsigned char> white(kAtlasWhite * kAtlasWhite * 4, 255);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kAtlasWhite, kAtlasWhite, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
}

void GlRenderer::uploadGlyphs() {
  // Set before the attempt, so a failure is logged once instead of at every draw.
  glyphsUploaded_ = true;
  const AtlasTable& t = atlas_.table();
  glBindTexture(GL_TEXTURE_2D, textures_[0]);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Where the page does not supply the picture, the glyph band is uploaded from memory into the
  // rows from imageRows down to the atlas's bottom.
  if (webUploadImage(atlas_.glyphFile(), 0, t.imageRows, false)) return;
  if (const std::uint8_t* band = atlas_.glyphBand())
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, t.imageRows, t.width, t.height - t.imageRows, GL_RGBA, GL_UNSIGNED_BYTE, band);
  else
    logFault("cannot read " + atlas_.glyphFile());
}

GlRenderer::~GlRenderer() {
  glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
  glDeleteBuffers(1, &buffer_);
  glDeleteProgram(program_);
}

// Divides texel edges by the atlas size: in an atlas 2048 wide, a place at x 512 with width 256
// spans 0.25 to 0.375.
ImageRegion GlRenderer::regionOf(const AtlasRect& r) const {
  const float aw = static_cast<float>(atlas_.width()), ah = static_cast<float>(atlas_.height());
  return {0, static_cast<float>(r.x) / aw, static_cast<float>(r.y) / ah, static_cast<float>(r.x + r.w) / aw,
          static_cast<float>(r.y + r.h) / ah};
}

// Each settled answer is cached by name, failures included, so a missing image is looked for and
// logged once. Only an image the browser is still decoding is left uncached, so that a later call
// asks again.
ImageRegion GlRenderer::image(const std::string& name) {
  auto it = images_.find(name);
  if (it != images_.end()) return it->second;
  ImageRegion region;
  int w = 0, h = 0;
  for (const std::string& dir : looseImageDirs_) {
    auto px = readPng(dir + "/" + name, w, h);
    if (!px) continue;
    // The handle is the index the new texture is about to get, so it is taken before the push.
    region.texture = static_cast<int>(textures_.size());
    textures_.push_back(makeTexture(w, h, px.get()));
    return images_.emplace(name, region).first->second;
  }
  // A shipped image goes into its place in the atlas: decoded by the page's browser, or read here.
  const AtlasRect* r = atlas_.image(name);
  const std::string file = shippedImageDirectory() + "/" + name;
  if (r) {
    glBindTexture(GL_TEXTURE_2D, textures_[0]);
    if (webUploadImage(file, r->x, r->y, true)) return images_.emplace(name, regionOf(*r)).first->second;
    if (webImagePending(file)) return {};  // drawn once the page's browser has decoded it
  }
  // Read already, or read now.
  std::vector<unsigned char> kept;
  // The deleter here is a placeholder: assigning from readPng below moves in the pointer together
  // with its own deleter.
  auto px = std::unique_ptr<unsigned char, void (*)(void*)>(nullptr, std::free);
  if (auto d = decoded_.find(name); d != decoded_.end()) {
    kept = std::move(d->second.rgba);
    // The size is read before the erase destroys the entry; the pixels have already moved to kept,
    // which holds them until the upload is done.
    w = d->second.width, h = d->second.height;
    decoded_.erase(d);
  } else {
    px = readPng(file, w, h);
  }
  unsigned char* pixels = kept.empty() ? px.get() : kept.data();
  if (!r || !pixels) {
    logFault("cannot read image " + name);
  } else if (w != r->w || h != r->h) {
    // Uploading another size would spill over neighbouring places or leave part of this one
    // unfilled, so nothing is uploaded.
    logFault("image " + name + " is not the size the atlas gives it; remake the atlas");
  } else {
    // A border one texel wide goes around the image, so linear filtering at its edge does not
    // blend in a neighbour. The top and bottom strips carry the corners: a 64 by 32 image at (10,
    // 20) gets strips 66 wide at (9, 19) and (9, 52), and sides 32 high at x 9 and x 74. The atlas
    // must therefore leave that texel free around each place.
    const EdgeRing ring = edgeRing(pixels, w, h);
    glBindTexture(GL_TEXTURE_2D, textures_[0]);
    const auto put = [](int x, int y, int pw, int ph, const unsigned char* data) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, data);
    };
    put(r->x, r->y, w, h, pixels);
    put(r->x - 1, r->y - 1, w + 2, 1, ring.top.data());
    put(r->x - 1, r->y + h, w + 2, 1, ring.bottom.data());
    put(r->x - 1, r->y, 1, h, ring.left.data());
    put(r->x + w, r->y, 1, h, ring.right.data());
    region = regionOf(*r);
  }
  return images_.emplace(name, region).first->second;
}

void GlRenderer::draw(const DrawList& list, int pixelWidth, int pixelHeight) {
  if (!glyphsUploaded_) uploadGlyphs();
  glViewport(0, 0, pixelWidth, pixelHeight);
  // Counts the vertices at the list's start that are opaque and cover the picture; with any
  // present the clear would be wasted.
  const GLint cover = static_cast<GLint>(list.opaqueCover());
  if (cover == 0) {
    glClearColor(0.02f, 0.02f, 0.06f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  // Scales pixels to the 0 to 2 range, from which the shader takes 1: at width 1280, x 640 becomes
  // 0, the middle. Y runs upwards from the bottom.
  glUniform2f(scaleUniform_, 2.0f / static_cast<float>(pixelWidth), 2.0f / static_cast<float>(pixelHeight));
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const std::vector<Vertex>& v = list.vertices();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), GL_STREAM_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);
  // With a buffer bound, these pointers are byte offsets into it, so the bind above must come
  // first. The colour's GL_TRUE maps bytes 0 to 255 onto 0.0 to 1.0.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, sdf)));
  glActiveTexture(GL_TEXTURE0);
  for (const DrawCall& call : list.calls()) {
    // A handle out of range falls back to the atlas; a negative one becomes a huge unsigned number
    // and fails the same test.
    const std::size_t t = static_cast<std::size_t>(call.texture) < textures_.size() ? static_cast<std::size_t>(call.texture) : 0;
    glBindTexture(GL_TEXTURE_2D, textures_[t]);
    auto first = static_cast<GLint>(call.first);
    auto count = static_cast<GLsizei>(call.count);
    // The opaque cover at the start, without blending; the rest blended.
    if (first < cover) {
      // A call may straddle the cover's end: with a cover of 6 and a call of 18 vertices from 0, 6
      // are drawn unblended and the other 12 blended. A call wholly inside the cover leaves a
      // count of 0.
      const GLsizei opaque = std::min(count, static_cast<GLsizei>(cover - first));
      glDisable(GL_BLEND);
      glDrawArrays(GL_TRIANGLES, first, opaque);
      first += opaque;
      count -= opaque;
    }
    glEnable(GL_BLEND);
    if (count > 0) glDrawArrays(GL_TRIANGLES, first, count);
  }
}

// Reads the framebuffer bound at the time, so it must run while the drawn picture is still there.
std::vector<unsigned char> GlRenderer::readPixels(int w, int h) const {
  std::vector<unsigned char> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // The picture is opaque whatever blending left in the alpha channel.
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  // GL rows run from the bottom; PNG rows from the top.
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // Swaps rows from the outside in; with an odd height the middle row stays, as row 2 of 5 does.
  for (int y = 0; y < h / 2; ++y)
    std::swap_ranges(px.begin() + static_cast<std::ptrdiff_t>(y * row),
                     px.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     px.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row));
  return px;
}

}  // namespace gs
