/*
 * Turns an SVG source into pixels by editing its text and handing the result to librsvg. The
 * constructor loads the palette and joins the contents of the shared SVG files into one string.
 * Painting then reads size, borders and density from the root tag, inserts the shared shapes,
 * checks references, replaces colour variables and rasterizes. Tags are searched as plain text, so
 * an attribute has to stand as a space, its name, `=` and a double-quoted value.
 */
#include "pictures/painter.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

constexpr float kPixelsPerUnit = 1.5f;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(path.string() + " cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Where the start tag of the root element closes.
size_t RootEnd(std::string_view svg) {
  const size_t end = svg.find('>', svg.find("<svg"));
  if (end == std::string_view::npos) throw std::runtime_error("has no <svg> element");
  return end;
}

// The leading space keeps `width` from matching inside `stroke-width`. A missing attribute and an
// empty one both give an empty string.
std::string Attribute(std::string_view tag, std::string_view name) {
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t start = tag.find(opening);
  if (start == std::string_view::npos) return {};
  tag.remove_prefix(start + opening.size());
  return std::string(tag.substr(0, tag.find('"')));
}

// `numbers` holds the defaults, returned only when the attribute is missing or empty; with too few
// numbers it throws instead of mixing in defaults.
template <size_t N>
std::array<float, N> Numbers(std::string_view tag, std::string_view name, std::array<float, N> numbers = {}) {
  const std::string value = Attribute(tag, name);
  if (value.empty()) return numbers;
  std::istringstream stream(value);
  for (float& number : numbers) stream >> number;
  if (!stream) throw std::runtime_error(fmt::format("{} needs {} number(s)", name, N));
  return numbers;
}

// The renderer passes over a reference to nothing in silence, which would leave a hole in the picture.
void CheckReferences(std::string_view source, std::string_view whole) {
  for (const std::string_view opening : {"href=\"#", "url(#"}) {
    for (size_t at = 0; (at = source.find(opening, at)) != std::string_view::npos;) {
      at += opening.size();
      const std::string_view id = source.substr(at, source.find_first_of("\")", at) - at);
      if (whole.find(fmt::format("id=\"{}\"", id)) == std::string_view::npos) {
        throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
      }
    }
  }
}

[[noreturn]] void Throw(GError* error) {
  // The exception copies the message before `owner` frees the error.
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
  throw std::runtime_error(error->message);
}

// Cairo keeps a pixel as one word of premultiplied ARGB.
Pixel FromCairo(uint32_t word) {
  const uint32_t alpha = word >> 24;
  if (alpha == 0) return {};
  const auto straight = [=](int shift) {
    // Undoes the premultiplication, rounding to nearest: 64 stored at alpha 128 gives (64 * 255 +
    // 64) / 128 = 128.
    return static_cast<uint8_t>(((word >> shift & 255) * 255 + alpha / 2) / alpha);
  };
  return {straight(16), straight(8), straight(0), static_cast<uint8_t>(alpha)};
}

Image Rasterize(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle) Throw(error);

  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport = {0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) Throw(error);
  // Cairo may still hold drawing back, so it has to be flushed before the pixels are read
  // directly.
  cairo_surface_flush(surface.get());

  Image image(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < height; ++y) {
    // Cairo's rows can be padded, so they are stepped by stride in bytes, not by width.
    const auto* from = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface.get()));
    Pixel* to = image.Row(y);
    for (int x = 0; x < width; ++x) to[x] = FromCairo(from[x]);
  }
  image.BleedColors();
  return image;
}

}  // namespace

Painter::Painter(const std::string& shared_folder) {
  palette_.Read(ReadFile(shared_folder + "/palette.txt"));
  // Directory order is unspecified; the set sorts the paths so that the shared text does not
  // depend on it.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(shared_folder), {});
  for (const std::filesystem::path& file : files) {
    if (file.extension() != ".svg") continue;
    const std::string svg = ReadFile(file);
    const size_t start = RootEnd(svg) + 1;
    shared_shapes_ += svg.substr(start, svg.rfind("</svg>") - start);
  }
  // Checked once here against themselves, so shared shapes can refer only to one another, and
  // painting checks just the source's own references.
  CheckReferences(shared_shapes_, shared_shapes_);
}

Picture Painter::Paint(const std::string& path) const {
  try {
    return PaintSource(std::filesystem::path(path).stem(), ReadFile(path));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

Picture Painter::PaintSource(const std::string& name, std::string svg) const {
  // Stays a valid position to the end: the shapes go in behind it, and the attributes exactly at
  // it.
  const size_t root_end = RootEnd(svg);
  const std::string root = svg.substr(0, root_end);
  const float width = Numbers<1>(root, "width")[0];
  const float height = Numbers<1>(root, "height")[0];
  const float density = Numbers<1>(root, "data-density", {kPixelsPerUnit})[0];
  if (width <= 0.0f || height <= 0.0f || density <= 0.0f) throw std::runtime_error("needs a width and a height");
  const std::array<float, 4> border = Numbers<4>(root, "data-border");
  if (border[0] + border[2] > width || border[1] + border[3] > height) throw std::runtime_error("its borders overlap");

  // A copy, so that one picture's `$color` does not reach the next.
  Palette palette = palette_;
  if (const std::string color = Attribute(root, "data-color"); !color.empty()) palette.Define("color", color);

  // The shared shapes come last: a source's own ids win, and a parse error names the source's own line.
  const std::string source = svg;
  const size_t closing = svg.rfind("</svg>");
  if (closing == std::string::npos) throw std::runtime_error("has no </svg>");
  svg.insert(closing, "<defs>" + shared_shapes_ + "</defs>");
  CheckReferences(source, svg);

  // Rounding to whole pixels must stretch the drawing, not leave a clear strip beside it.
  if (Attribute(root, "preserveAspectRatio").empty()) svg.insert(root_end, " preserveAspectRatio=\"none\"");
  // At 1.5 pixels a unit a width of 33 becomes 49.5, rounded up to 50 pixels; the view box keeps
  // the drawing's 33 units and spreads them over all 50.
  if (Attribute(root, "viewBox").empty()) svg.insert(root_end, fmt::format(" viewBox=\"0 0 {} {}\"", width, height));

  const auto pixels = [=](float units) { return static_cast<int>(std::ceil(units * density)); };
  // Colours are replaced only now, with the shared shapes in place, so these take on this
  // picture's `$color` too.
  return {name, {width, height}, border, Rasterize(palette.Resolve(svg), pixels(width), pixels(height))};
}
