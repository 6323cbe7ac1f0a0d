#include "engine/render/renderer.h"

#include <stb_image_write.h>

#include "engine/base/lasting.h"
#include "engine/platform/settings.h"
#include "engine/render/atlas.h"
#include "engine/render/damage.h"
#include "engine/render/frame.h"
#include "engine/render/gl_device.h"

namespace {

// A setting of the run: every frame is drawn whole, as though all of it changed, for comparing and for finding faults.
bool AlwaysWhole() { return Settings::Get("redraw", "changed") == "whole"; }

struct State {
  GlDevice& Device() {
    if (device) return *device;
    // The atlases are read ahead before there is a context to ask whether it draws their blocks.
    if (!device.emplace().DrawsBlocks()) Atlas::ReadAllAhead(false);
    return *device;
  }

  // Brings the kept picture to the prepared frame.
  const Texture& DrawKept() {
    if (kept != Kept::Picture || picture->Size() != frame.surface_size) {
      picture = Texture::MakeRenderTarget(frame.surface_size);
      pending.AddWhole();
      kept = Kept::Picture;
    }
    DrawPending(picture.get());
    return *picture;
  }

  // Answers whether it drew the whole.
  bool DrawPending(const Texture* surface) {
    if (AlwaysWhole()) pending.AddWhole();
    const bool whole = Device().Draw(frame, surface, pending);
    pending.Clear();
    return whole;
  }

  Frame frame;
  Frame last_frame;
  Damage change;                                                      // from the last frame to this one
  Damage pending;                                                     // from the kept picture to this frame
  enum class Kept { Nothing, Picture, Window } kept = Kept::Nothing;  // where the last frame drawn is
  std::shared_ptr<Texture> picture;
  std::optional<GlDevice> device;
};

// Bottom row first, as GL reads it, to top row first.
Image Upright(IVec2 size, std::vector<uint8_t> rgba) {
  Image image{size, std::move(rgba)};
  const int stride = size.x * 4;
  for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&image.rgba[top * stride], &image.rgba[top * stride] + stride, &image.rgba[bottom * stride]);
  }
  return image;
}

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
  state.change.Clear();
  state.change.Add(state.last_frame, state.frame);
  state.pending.Add(state.change, state.frame);
  return AlwaysWhole() || !state.change.IsEmpty();
}

void Renderer::Draw() {
  State& state = Lasting<State>();
  state.Device().Show(state.DrawKept());
}

std::vector<PixelRect> Renderer::DrawInPlace(bool to_be_swapped) {
  State& state = Lasting<State>();
  if (state.kept != State::Kept::Window) {
    state.picture.reset();
    state.pending.AddWhole();
  }
  state.kept = to_be_swapped ? State::Kept::Nothing : State::Kept::Window;
  const Damage damage = state.pending;
  if (state.DrawPending(nullptr)) return {{{0, 0}, state.frame.surface_size}};
  return damage.rects;
}

Image Renderer::Capture(IVec2 surface_size) {
  Prepare(surface_size);
  State& state = Lasting<State>();
  const Texture& picture = state.DrawKept();
  return Upright(surface_size, state.Device().Read(picture));
}

Image Renderer::CaptureWhole() {
  State& state = Lasting<State>();
  const auto target = Texture::MakeRenderTarget(state.frame.surface_size);
  Damage whole;
  whole.AddWhole();
  state.Device().Draw(state.frame, target.get(), whole);
  return Upright(state.frame.surface_size, state.Device().Read(*target));
}

Image Renderer::ReadInPlace() {
  State& state = Lasting<State>();
  return Upright(state.frame.surface_size, state.Device().ReadWindow(state.frame.surface_size));
}

Renderer::Statistics Renderer::FrameStatistics() {
  const Frame& frame = Lasting<State>().frame;
  Statistics statistics;
  for (const Frame::View& view : frame.views) {
    statistics.draw_calls += view.batches.size() + view.passes.size();
    for (const ImagePass& pass : view.passes) statistics.screens += 1.0f / (pass.shrink * pass.shrink);
  }
  for (size_t i = 0; i < frame.vertices.size(); i += 4) statistics.screens += Coverage(&frame.vertices[i]);
  const Damage& change = Lasting<State>().change;
  statistics.redrawn = AlwaysWhole() ? 1.0f : change.Share(frame);
  return statistics;
}

void Renderer::ReleaseContext() {
  State& state = Lasting<State>();
  state.frame = {};
  state.last_frame = {};
  state.pending.AddWhole();
  state.kept = State::Kept::Nothing;
  state.picture.reset();
  state.device.reset();
}
