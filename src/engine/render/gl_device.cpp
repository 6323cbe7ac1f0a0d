/*
 * Draws a Frame with OpenGL ES, either whole or just inside the damaged rectangles of a picture
 * kept from before. Draw uploads the vertices, then sends each view through DrawView, which goes
 * straight to DrawBatches or through scratch textures when the view has image passes. Textures are
 * sent to the device on first use by Bind, and programs are built on first use by Program. Select
 * and Clear read limit_, the rectangle being redrawn, so it must be unset whenever something is
 * drawn whole. Colours are premultiplied by alpha throughout.
 */
#include "engine/render/gl_device.h"

#include <GLES3/gl3.h>
// After gl3.h, which it leans on.
#include <GLES2/gl2ext.h>
#include <fmt/core.h>

#include <cmath>
#include <string_view>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/base/log.h"
#include "engine/render/shader_source.h"

// The device's copy of a texture. It holds the device weakly, so a texture may outlive it; the
// names are then left alone, as they mean nothing to another context.
struct Texture::Resident {
  ~Resident() {
    if (device.expired()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &name);
  }

  std::weak_ptr<bool> device;
  GLuint name = 0;
  // 0 until CanvasOf first draws into or reads from the texture; GL ignores 0 when deleting.
  GLuint framebuffer = 0;
  // The coverage revision last sent, -1 before the first, so that Bind sends a new texture's
  // pixels.
  int revision = -1;
  int first_level = 0;  // of a file, the level that was sent as level 0
};

namespace {

// The third number of a position goes in as w, and GL divides by it: (1, 1, 2) lands at (0.5,
// 0.5), three quarters of the way across the viewport. Depth is 0 for everything, so the order of
// drawing decides what is in front.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertex_uv;
layout(location = 2) in vec4 vertex_color;
out vec2 uv;
out vec4 color;
void main() {
  gl_Position = vec4(position.xy, 0.0, position.z);
  uv = vertex_uv;
  color = vertex_color;
}
)";

// The nearest level is drawn: the finer of two levels up to half a level past it. A level is kept a little further,
// as the driver's measure of how much a picture shrinks is not exact.
constexpr float kLevelsKept = 0.6f;

// With a buffer bound, GL takes its pointer arguments as byte offsets into that buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The finest of a file's levels that these quads can show; a canvas's pixels are half_pixels from its middle to its
// edges. A picture that is drawn smaller than its pixels never shows its finest levels, and they need not take memory.
int FinestLevelShown(const Vertex* quads, size_t count, Vec2 texels, Vec2 half_pixels) {
  // The quad that shrinks its picture least needs the finest level; at a texel a pixel or less, that is the first.
  float least = INFINITY;
  // Once a quad needs a texel a pixel or less the answer is level 0, and the rest need not be
  // looked at.
  for (const Vertex* quad = quads; quad < quads + count && least > 1.0f; quad += 4) {
    const auto pixel = [&](int corner) { return Vec2(quad[corner].position) / quad[corner].position.z * half_pixels; };
    const auto texel = [&](int corner) { return quad[corner].uv * texels; };
    // Texels a pixel along the side that shrinks most, as the level is chosen by.
    const float reduction = std::max(glm::distance(texel(0), texel(1)) / glm::distance(pixel(0), pixel(1)),
                                     glm::distance(texel(0), texel(3)) / glm::distance(pixel(0), pixel(3)));
    // Such a quad asks for no level. If every quad is like this, least stays infinite and the
    // coarsest level is enough.
    if (std::isinf(reduction)) continue;  // the quad covers no pixel
    // The ratio is 0 when both sides sample a single point, and not a number when the lengths are
    // 0 on both sides of the division. Neither measures any shrinking, so the finest level is
    // kept.
    if (!(reduction > 0.0f)) return 0;
    least = std::min(least, reduction);
  }
  if (std::isinf(least)) return Texture::kLevels - 1;
  // 400 texels over 100 pixels shrink by 4: log2 is 2, less 0.6 is 1.4, rounded up to level 2.
  // Shrinking by 3 gives 1.58 - 0.6 = 0.98, so level 1 is kept although level 2 is the nearest.
  return std::clamp(static_cast<int>(std::ceil(std::log2(least) - kLevelsKept)), 0, Texture::kLevels - 1);
}

// Whether the texture is held by a device that is still there.
bool IsSent(const Texture& texture) { return texture.resident && !texture.resident->device.expired(); }

// A shader that fails to compile is logged and attached all the same; the caller gets no other
// sign of it.
GLuint AttachShader(GLuint program, GLenum kind, const char* text, const std::string& name) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error(fmt::format("the shader \"{}\" does not compile: {}", name, message));
  }
  glAttachShader(program, shader);
  // This only marks the shader: GL keeps it while it is attached, until Program detaches it after
  // linking.
  glDeleteShader(shader);
  return shader;
}

// Whether the context samples the blocks of block_picture.h.
bool ContextDrawsBlocks() {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
    if (name && std::string_view(name) == "GL_EXT_texture_compression_s3tc") return true;
  }
  return false;
}

// Here level counts in the file and as_level in the GL texture; size must be that of the file's
// level.
void SendLevel(const Texture::Levels& levels, int level, int as_level, IVec2 size) {
  const std::vector<uint8_t>& data = levels.data[level];
  if (!levels.blocks) {
    glTexImage2D(GL_TEXTURE_2D, as_level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, data.data());
  } else {
    const GLenum format = *levels.blocks == BlockPicture::Form::Opaque ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT
                                                                       : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    glCompressedTexImage2D(GL_TEXTURE_2D, as_level, format, size.x, size.y, 0, static_cast<GLsizei>(data.size()),
                           data.data());
  }
}

// Makes the storage of the bound texture.
void Create(const Texture& texture, Texture::Resident& resident, int first_level, bool draws_blocks) {
  const IVec2 size = texture.Size();
  const GLint wrap = texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

  switch (texture.GetKind()) {
    case Texture::Kind::File: {
      const Texture::Levels levels = texture.ReadLevels(draws_blocks);
      const int count = static_cast<int>(levels.data.size());
      // Without levels the texture gets no storage, and first_level stays 0, so later draws do not
      // read the file again.
      if (count == 0) break;
      const int first = std::min(first_level, count - 1);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
      // GL would otherwise expect levels down to a single pixel and treat the texture as
      // incomplete. Of five levels asked for from level 2, levels 2, 3 and 4 are sent as 0, 1 and
      // 2, and the last level is 2.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, count - 1 - first);
      for (int level = first; level < count; ++level) {
        SendLevel(levels, level, level - first, PictureLevels::SizeOf(size, level));
      }
      resident.first_level = first;
      break;
    }
    case Texture::Kind::Coverage:
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
      // The one stored channel is read for all four, so a coverage samples as premultiplied white
      // of that alpha.
      for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
      }
      break;
    case Texture::Kind::RenderTarget: glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y); break;
  }
}

// The pixels that a batch may touch, with one to spare for rounding.
PixelRect BoundsOf(const Frame::Batch& batch, const std::vector<Vertex>& vertices, IVec2 origin, IVec2 size) {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (size_t i = batch.first_vertex; i < batch.first_vertex + batch.vertex_count; ++i) {
    const Vec2 point = Vec2(vertices[i].position) / vertices[i].position.z;
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Vec2 half = Vec2(size) / 2.0f;
  return {origin + IVec2(glm::floor((low + 1.0f) * half)) - 1, origin + IVec2(glm::ceil((high + 1.0f) * half)) + 1};
}

// Counts in quads of six indices: quad 10 starts at index 60, byte 240.
void DrawQuads(size_t first, size_t count) {
  glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT, Offset(first * 6 * sizeof(GLuint)));
}

}  // namespace

// The white texel stands in where a batch has no texture, so the vertex colour comes through
// unchanged.
GlDevice::GlDevice() : white_(Texture::MakeCoverage({1, 1})), draws_blocks_(ContextDrawsBlocks()) {
  white_->EditCoverage()[0] = 255;
  // Coverage rows are packed tightly. At GL's default alignment of 4, a row 5 pixels wide would be
  // read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);

  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  // Both buffers stay bound from here on; Upload and DrawQuads rely on that and bind nothing
  // themselves.
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
  for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
}

GlDevice::~GlDevice() {
  for (const auto& [shader, program] : programs_) glDeleteProgram(program);
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteBuffers(1, &index_buffer_);
}

// Returns whether the whole picture was redrawn, which can happen even when the damage asked for
// less.
bool GlDevice::Draw(const Frame& frame, const Texture* surface, const Damage& damage) {
  // A surface that this device does not hold yet has no earlier picture to draw parts over.
  const bool whole = damage.whole || (surface && !IsSent(*surface));
  time_ = frame.time;
  // Comes before any drawing, as Clear and DrawPass use the fills and the cover quad that it
  // places.
  Upload(frame);

  const Canvas canvas = surface ? CanvasOf(*surface) : Canvas{0, {}, frame.surface_size};
  const Canvas screen{canvas.framebuffer, frame.screen_origin, frame.screen_size};
  resent_ = false;
  if (!whole) {
    // Damaged targets are redrawn before the screen, which may sample them, and while limit_ is
    // still unset, so that they are drawn whole.
    for (const Frame::View& view : frame.views) {
      if (view.target && std::ranges::count(damage.targets, view.target.get())) {
        DrawView(view, frame.vertices, CanvasOf(*view.target));
      }
    }
    // One box for each batch of the screen's views, in the order in which DrawBatches will meet
    // them.
    bounds_.clear();
    for (const Frame::View& view : frame.views) {
      if (view.target) continue;
      for (const Frame::Batch& batch : view.batches)
        bounds_.push_back(BoundsOf(batch, frame.vertices, screen.origin, screen.size));
    }
    for (const PixelRect& rect : damage.rects) {
      limit_ = rect;
      // Every rectangle goes through the same batches again, so the count of boxes starts over.
      next_bound_ = 0;
      // Selects the whole surface, not just the screen, so that a rectangle reaching into the bars
      // beside it is blackened there too.
      Select(canvas);
      Clear(kBlack);
      for (const Frame::View& view : frame.views) {
        if (!view.target) DrawView(view, frame.vertices, screen);
      }
    }
    limit_.reset();
  }
  // A picture that is now sent with finer levels changes where it was drawn before too.
  if (whole || resent_) {
    Select(canvas);
    Clear(kBlack);
    for (const Frame::View& view : frame.views) {
      DrawView(view, frame.vertices, view.target ? CanvasOf(*view.target) : screen);
    }
  }

  const auto has_passes = [](const Frame::View& view) { return !view.passes.empty(); };
  if (std::none_of(frame.views.begin(), frame.views.end(), has_passes)) scratch_.clear();
  return whole || resent_;
}

// Copies the picture to the window pixel for pixel, from the lower left, without scaling.
void GlDevice::Show(const Texture& picture) {
  const Canvas canvas = CanvasOf(picture);
  // The scissor would cut the copy.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, canvas.size.x, canvas.size.y, 0, 0, canvas.size.x, canvas.size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> GlDevice::Read(const Texture& target) { return Read(CanvasOf(target)); }

std::vector<uint8_t> GlDevice::ReadWindow(IVec2 size) { return Read(Canvas{0, {}, size}); }

std::vector<uint8_t> GlDevice::Read(const Canvas& canvas) {
  // Four bytes a pixel, lowest row first. Such rows suit GL's default packing alignment of 4, so
  // there are no gaps between them.
  std::vector<uint8_t> pixels(canvas.size.x * canvas.size.y * 4);
  Select(canvas);
  glReadPixels(0, 0, canvas.size.x, canvas.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void GlDevice::Upload(const Frame& frame) {
  // Black is there from the start because Draw clears each damaged rectangle to it.
  fills_.assign(1, kBlack);
  for (const Frame::View& view : frame.views) {
    if (view.background && std::ranges::count(fills_, *view.background) == 0) fills_.push_back(*view.background);
  }
  std::vector<Vertex>& quads = cover_quads_;  // kept for its capacity
  quads.clear();
  // Quad 0 is the white cover quad that passes are drawn with; fill k follows as quad k + 1, where
  // Clear looks for it.
  for (size_t i = 0; i <= fills_.size(); ++i) {
    const uint32_t color = i == 0 ? ~0u : Packed(fills_[i - 1]);
    quads.insert(quads.end(), {{{-1, -1, 1}, {0, 0}, color},
                               {{1, -1, 1}, {1, 0}, color},
                               {{1, 1, 1}, {1, 1}, color},
                               {{-1, 1, 1}, {0, 1}, color}});
  }
  const std::vector<Vertex>& vertices = frame.vertices;
  const size_t bytes = vertices.size() * sizeof(Vertex);
  const size_t cover_bytes = quads.size() * sizeof(Vertex);
  // Asking for fresh storage lets the driver keep the old one for draws still under way instead of
  // waiting for them.
  glBufferData(GL_ARRAY_BUFFER, bytes + cover_bytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
  glBufferSubData(GL_ARRAY_BUFFER, bytes, cover_bytes, quads.data());
  // With 400 vertices in the frame, its quads are 0 to 99, the cover quad is 100, black is 101 and
  // the first other background is 102.
  cover_quad_ = vertices.size() / 4;

  const size_t last_quad = cover_quad_ + fills_.size();
  if (last_quad < indexed_quads_) return;
  // Room for twice as many makes growth rare: a last quad of 102 gives indices for 206 quads. They
  // do not depend on the frame, so they are kept until a frame needs more.
  indexed_quads_ = 2 * (last_quad + 1);
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexed_quads_; ++quad) {
    for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void GlDevice::DrawView(const Frame::View& view, const std::vector<Vertex>& vertices, const Canvas& canvas) {
  if (view.passes.empty()) return DrawBatches(view, vertices, canvas);

  // The batches go to a scratch texture cleared to transparent, so that the last pass, blended
  // onto the canvas, leaves earlier views visible where this one drew nothing.
  const Texture* picture = &Scratch(canvas.size, nullptr);
  Select(CanvasOf(*picture));
  Clear(kTransparent);
  DrawBatches(view, vertices, CanvasOf(*picture));
  for (size_t i = 0; i + 1 < view.passes.size(); ++i) {
    // Shrinks from the canvas, not from the picture before: at 800 by 600, a shrink of 4 gives 200
    // by 150 whatever came earlier. The picture being read is kept out of the choice, as GL does
    // not define sampling a texture while drawing into it.
    const Texture& next = Scratch(glm::max(canvas.size / view.passes[i].shrink, 1), picture);
    DrawPass(view.passes[i].material, *picture, CanvasOf(next), Blend::Opaque);
    picture = &next;
  }
  DrawPass(view.passes.back().material, *picture, canvas, Blend::Alpha);
}

void GlDevice::DrawBatches(const Frame::View& view, const std::vector<Vertex>& vertices, const Canvas& canvas) {
  if (view.background) {
    // A clear ignores the viewport, so the clip to the full view keeps the background out of the
    // bars around the screen.
    Select(canvas, Rect{{0, 0}, {1, 1}});
    Clear(*view.background);
  }
  for (const Frame::Batch& batch : view.batches) {
    // The count advances for skipped batches too, or the following ones would be tested against
    // the wrong boxes.
    if (limit_ && !limit_->Overlaps(bounds_[next_bound_++])) continue;
    const Texture& texture = batch.texture ? *batch.texture : *white_;
    // Only a file that was sent without its finest level may have to be sent again.
    const bool whole = IsSent(texture) && texture.resident->first_level == 0;
    const int finest_level = texture.GetKind() == Texture::Kind::File && !whole
                                 ? FinestLevelShown(&vertices[batch.first_vertex], batch.vertex_count, texture.Size(),
                                                    Vec2(canvas.size) / 2.0f)
                                 : 0;
    Use(batch.material, texture, batch.material.blend, finest_level);
    Select(canvas, batch.clip);
    DrawQuads(batch.first_vertex / 4, batch.vertex_count / 4);
  }
}

void GlDevice::DrawPass(const Material& material, const Texture& source, const Canvas& canvas, Blend blend) {
  // Must follow CanvasOf, which leaves the target bound as the current texture; this binds the
  // source in its place.
  Use(material, source, blend);
  Select(canvas);
  DrawQuads(cover_quad_, 1);
}

// Where parts are redrawn, a clear under their scissor would have the driver draw a quad of its own, with shaders and a
// buffer for its colour that it then keeps; a quad of that colour after the cover quad does the same with what is
// there.
void GlDevice::Clear(Color color) {
  const auto fill = std::ranges::find(fills_, color);
  // Transparent is usually no fill, and then the plain clear is used even under a limit. Either
  // way the canvas must have been selected first, as its scissor bounds the clear and its viewport
  // places the quad.
  if (!limit_ || fill == fills_.end()) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  static const Material kPlain;
  Use(kPlain, *white_, Blend::Opaque);
  DrawQuads(cover_quad_ + 1 + (fill - fills_.begin()), 1);
}

void GlDevice::Select(const Canvas& canvas, const std::optional<Rect>& clip) {
  glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
  glViewport(canvas.origin.x, canvas.origin.y, canvas.size.x, canvas.size.y);
  std::optional<PixelRect> area = limit_;
  if (clip) {
    const IVec2 low = canvas.origin + IVec2(glm::round(clip->min * Vec2(canvas.size)));
    const IVec2 high = canvas.origin + IVec2(glm::round(clip->max * Vec2(canvas.size)));
    // On a canvas 200 wide at x 50, a clip from 0.25 to 0.75 covers 100 to 200; a limit from 150
    // to 400 leaves 150 to 200.
    area = limit_ ? PixelRect{glm::max(low, limit_->min), glm::min(high, limit_->max)} : PixelRect{low, high};
  }
  // Turned off explicitly, as the batch before may have left it on.
  if (!area) return glDisable(GL_SCISSOR_TEST);

  glEnable(GL_SCISSOR_TEST);
  // A clip and a limit that do not meet give a negative size, which GL rejects while keeping the
  // old scissor. A size of 0 draws nothing.
  const IVec2 size = glm::max(area->max - area->min, 0);
  glScissor(area->min.x, area->min.y, size.x, size.y);
}

GlDevice::Canvas GlDevice::CanvasOf(const Texture& target) {
  Texture::Resident& resident = Bind(target);
  // A texture that is sent anew gets a new Resident and so a new framebuffer, attached to the new
  // name.
  if (!resident.framebuffer) {
    glGenFramebuffers(1, &resident.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.name, 0);
  }
  return {resident.framebuffer, {}, target.Size()};
}

// Two textures serve a chain of passes of one size, taking turns as source and target. What they
// held before is still there, so the caller must clear or cover them.
const Texture& GlDevice::Scratch(IVec2 size, const Texture* in_use) {
  for (const auto& texture : scratch_) {
    if (texture->Size() == size && texture.get() != in_use) return *texture;
  }
  // Resizing the window asks for ever new sizes.
  constexpr size_t kMostKept = 8;
  // The one in use is spared because the next pass still has to read it.
  if (scratch_.size() >= kMostKept) std::erase_if(scratch_, [=](auto& texture) { return texture.get() != in_use; });
  return *scratch_.emplace_back(Texture::MakeRenderTarget(size));
}

Texture::Resident& GlDevice::Bind(const Texture& texture, int finest_level) {
  const bool is_new =
      !IsSent(texture) || (texture.GetKind() == Texture::Kind::File && finest_level < texture.resident->first_level);
  if (is_new) {
    // Asked before the resident is replaced; afterwards every texture would count as sent, and
    // each new one would cause a whole redraw.
    resent_ |= IsSent(texture);
    // The old Resident, if nothing else holds it, deletes its GL names here.
    texture.resident = std::make_shared<Texture::Resident>();
    texture.resident->device = alive_;
    glGenTextures(1, &texture.resident->name);
  }
  Texture::Resident& resident = *texture.resident;
  glBindTexture(GL_TEXTURE_2D, resident.name);
  if (is_new) Create(texture, resident, finest_level, draws_blocks_);

  if (texture.GetKind() == Texture::Kind::Coverage && resident.revision != texture.Revision()) {
    const IVec2 size = texture.Size();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, texture.Coverage().data());
    resident.revision = texture.Revision();
  }
  return resident;
}

void GlDevice::Use(const Material& material, const Texture& texture, Blend blend, int finest_level) {
  Bind(texture, finest_level);
  const GLuint program = Program(material.shader);
  glUseProgram(program);
  if (!material.shader.empty()) {
    // GL ignores a uniform that the program lacks, whose location is -1, so shaders need not
    // declare these.
    glUniform1f(glGetUniformLocation(program, "_Time"), time_);
    glUniform2f(glGetUniformLocation(program, "_TexelSize"), 1.0f / texture.Size().x, 1.0f / texture.Size().y);
    // A program is shared, so what this material has not set must not keep another's value.
    for (const int location : set_properties_[program]) glUniform1f(location, 0.0f);
    set_properties_[program].clear();
    for (const auto& [name, value] : material.properties) {
      glUniform1f(set_properties_[program].emplace_back(glGetUniformLocation(program, name.c_str())), value);
    }
  }

  if (blend == Blend::Opaque) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // The source is taken as it is because its colour already contains its alpha. White at alpha 0.5
  // over grey 0.4 gives 0.5 + 0.4 * 0.5 = 0.7, or 0.9 when additive.
  glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

GLuint GlDevice::Program(const std::string& shader) {
  // A new entry starts at 0, which GL never gives to a program. One whose shaders fail still has a
  // name, so it is kept and not built again at every use.
  GLuint& program = programs_[shader];
  if (program) return program;
  program = glCreateProgram();
  const GLuint parts[] = {AttachShader(program, GL_VERTEX_SHADER, kVertexShader, shader),
                          AttachShader(program, GL_FRAGMENT_SHADER, ShaderSource::Find(shader).text.c_str(), shader)};
  glLinkProgram(program);
  // Linked, the program no longer needs them, and a detached shader that was deleted is freed with what it compiled.
  for (const GLuint part : parts) glDetachShader(program, part);
  return program;
}
