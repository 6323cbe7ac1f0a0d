#include "engine/render/renderer.h"

#include <stb_image_write.h>

#include "engine/base/lasting.h"
#include "engine/render/atlas.h"
#include "engine/render/frame.h"
#include "engine/render/gl_device.h"

namespace {

struct State {
  GlDevice& Device() {
    if (device) return *device;
    // The atlases are read ahead before there is a context to ask whether it draws their blocks.
    if (!device.emplace().DrawsBlocks()) Atlas::ReadAllAhead(false);
    return *device;
  }

  Frame frame;
  Frame last_frame;
  std::optional<GlDevice> device;
};

// The share of the view that a quad covers, were all of it inside.
float Coverage(const Vertex* quad) {
  const auto corner = [quad](int i) { return Vec2(quad[i].position) / quad[i].position.z; };
  const Vec2 a = corner(2) - corner(0);
  const Vec2 b = corner(3) - corner(1);
  return std::abs(a.x * b.y - a.y * b.x) / 8.0f;
}

}  // namespace

Color Image::At(int x, int y) const {
  const uint8_t* pixel = &rgba.at((y * size.x + x) * 4);
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

bool Image::SavePng(const std::string& path) const {
  return stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) != 0;
}

bool Renderer::Prepare(IVec2 surface_size) {
  State& state = Lasting<State>();
  std::swap(state.frame, state.last_frame);
  state.frame.Record(surface_size);
  return state.frame != state.last_frame;
}

void Renderer::Draw() {
  State& state = Lasting<State>();
  state.Device().Draw(state.frame, nullptr);
}

Image Renderer::Capture(IVec2 surface_size) {
  Prepare(surface_size);
  State& state = Lasting<State>();
  const auto target = Texture::MakeRenderTarget(surface_size);
  state.Device().Draw(state.frame, target.get());

  Image image{surface_size, state.Device().Read(*target)};
  const int stride = surface_size.x * 4;
  for (int top = 0, bottom = surface_size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&image.rgba[top * stride], &image.rgba[top * stride] + stride, &image.rgba[bottom * stride]);
  }
  return image;
}

Renderer::Statistics Renderer::FrameStatistics() {
  const Frame& frame = Lasting<State>().frame;
  Statistics statistics;
  for (const Frame::View& view : frame.views) {
    statistics.draw_calls += view.batches.size() + view.passes.size();
    for (const ImagePass& pass : view.passes) statistics.screens += 1.0f / (pass.shrink * pass.shrink);
  }
  for (size_t i = 0; i < frame.vertices.size(); i += 4) statistics.screens += Coverage(&frame.vertices[i]);
  return statistics;
}

void Renderer::ReleaseContext() {
  State& state = Lasting<State>();
  state.frame = {};
  state.last_frame = {};
  state.device.reset();
}
