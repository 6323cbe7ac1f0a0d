// The OpenGL ES back end: the only code that talks to GL. One device belongs to one context.
#pragma once

#include <map>
#include <string>

#include "engine/render/damage.h"
#include "engine/render/frame.h"

class GlDevice final {
 public:
  GlDevice();
  GlDevice(const GlDevice&) = delete;
  ~GlDevice();

  // Into a render target, or the window's back buffer when there is none. Unless the damage is whole, the surface must
  // hold the last frame, and only what the damage marks is drawn again; a render target that this device has not drawn
  // into yet is drawn whole. Answers whether it drew the whole.
  bool Draw(const Frame& frame, const Texture* surface, const Damage& damage);

  // Copies a render target of the window's size into the window.
  void Show(const Texture& picture);

  // RGBA, bottom row first.
  std::vector<uint8_t> Read(const Texture& target);
  std::vector<uint8_t> ReadWindow(IVec2 size);

  // Whether pictures are sent as the blocks of block_picture.h where the content has them.
  bool DrawsBlocks() const { return draws_blocks_; }

 private:
  // A rectangle of a frame buffer.
  struct Canvas {
    unsigned framebuffer;
    IVec2 origin;
    IVec2 size;
  };

  void Upload(const Frame& frame);
  void DrawView(const Frame::View& view, const std::vector<Vertex>& vertices, const Canvas& canvas);
  void DrawBatches(const Frame::View& view, const std::vector<Vertex>& vertices, const Canvas& canvas);
  void DrawPass(const Material& material, const Texture& source, const Canvas& canvas, Blend blend);

  Canvas CanvasOf(const Texture& target);
  std::vector<uint8_t> Read(const Canvas& canvas);
  const Texture& Scratch(IVec2 size, const Texture* in_use);
  // A file is sent over from the finest level that is to be shown, and sent again when a finer one is.
  Texture::Resident& Bind(const Texture& texture, int finest_level = 0);
  void Use(const Material& material, const Texture& texture, Blend blend, int finest_level = 0);
  unsigned Program(const std::string& shader);

  // Within the limit, when there is one.
  void Select(const Canvas& canvas, const std::optional<Rect>& clip = {});
  // What is selected, premultiplied.
  void Clear(Color color);

  std::shared_ptr<bool> alive_ = std::make_shared<bool>();  // tells residents that their context is still there
  std::map<std::string, unsigned> programs_;
  std::map<unsigned, std::vector<int>> set_properties_;  // by program: the locations that its last material set
  std::shared_ptr<Texture> white_;
  bool draws_blocks_;
  std::vector<std::shared_ptr<Texture>> scratch_;
  unsigned vertex_buffer_ = 0;
  unsigned index_buffer_ = 0;
  size_t indexed_quads_ = 0;
  size_t cover_quad_ = 0;     // the quad that fills a canvas, after the frame's own
  std::vector<Color> fills_;  // the colours of the quads after it that fill a canvas with one
  std::vector<Vertex> cover_quads_;
  float time_ = 0.0f;
  std::optional<PixelRect> limit_;  // the part of the surface being redrawn
  std::vector<PixelRect> bounds_;   // of the screen's batches, in order, while parts are redrawn
  size_t next_bound_ = 0;
  bool resent_ = false;  // whether a picture was sent again with finer levels
};
