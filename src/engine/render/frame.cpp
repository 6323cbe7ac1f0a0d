#include "engine/render/frame.h"

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

#include "engine/base/clock.h"
#include "engine/base/lasting.h"
#include "engine/platform/letterbox.h"
#include "engine/render/camera.h"
#include "engine/render/shader_source.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float kInvisible = 1.0f / 512.0f;

// Where an item's quads lie in the world.
struct Box {
  Vec3 min;
  Vec3 max;
};

// An item's place in the drawing order: its panel depth and depth, each counted from the least of the frame, make one
// number that sorts as the two.
struct Placed {
  uint64_t depths;
  size_t index;
};

// In the order of the tree among equal depths. A frame's depths span few values, so a pass for each byte of their
// span, least significant first, costs less than comparing items.
void Order(const std::vector<DrawList::Item>& items, std::vector<Placed>& order, std::vector<Placed>& spare) {
  order.clear();
  if (items.empty()) return;
  IVec2 least(INT_MAX);
  IVec2 most(INT_MIN);
  for (const DrawList::Item& item : items) {
    least = glm::min(least, IVec2(item.panel_depth, item.depth));
    most = glm::max(most, IVec2(item.panel_depth, item.depth));
  }
  const auto span = [&](int axis) { return static_cast<uint64_t>(int64_t{most[axis]} - least[axis]); };
  const int depth_bits = std::bit_width(span(1));
  for (size_t i = 0; i < items.size(); ++i) {
    // A sprite of no size begins an item and adds nothing to it.
    if (items[i].vertex_count == 0) continue;
    const uint64_t panel = static_cast<uint64_t>(int64_t{items[i].panel_depth} - least.x);
    const uint64_t depth = static_cast<uint64_t>(int64_t{items[i].depth} - least.y);
    order.push_back({panel << depth_bits | depth, i});
  }
  const int bits = depth_bits + std::bit_width(span(0));
  spare.resize(order.size());
  for (int shift = 0; shift < bits; shift += 8) {
    size_t starts[257] = {};
    for (const Placed& placed : order) ++starts[(placed.depths >> shift & 0xff) + 1];
    for (size_t byte = 1; byte < 257; ++byte) starts[byte] += starts[byte - 1];
    for (const Placed& placed : order) spare[starts[placed.depths >> shift & 0xff]++] = placed;
    order.swap(spare);
  }
}

Box BoxOf(const DrawList::Item& item, const std::vector<Vertex>& world) {
  // Apart from the box returned, which the caller keeps in memory, so that the loop runs in registers.
  Vec3 min(INFINITY);
  Vec3 max(-INFINITY);
  for (size_t i = item.first_vertex; i < item.first_vertex + item.vertex_count; ++i) {
    min = glm::min(min, world[i].position);
    max = glm::max(max, world[i].position);
  }
  return {min, max};
}

// Of a quad's bytes, which have no padding. Every quad of every frame is hashed, so each word is multiplied by a key of
// its place, all side by side, and only their sum is mixed. Equal hashes are always checked byte by byte.
uint64_t HashOf(const Vertex (&quad)[4]) {
  constexpr size_t kWords = 4 * sizeof(Vertex) / sizeof(uint64_t);
  static_assert(kWords * sizeof(uint64_t) == sizeof quad);
  static constexpr uint64_t kKeys[kWords] = {
      0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull, 0xd6e8feb86659fd93ull,
      0xa0761d6478bd642full, 0xe7037ed1a0b428dbull, 0x8ebc6af09c88c6e3ull, 0x589965cc75374cc3ull,
      0x1d8e4e27c47d124full, 0xbf58476d1ce4e5b9ull, 0x94d049bb133111ebull, 0xff51afd7ed558ccdull,
  };
  uint64_t words[kWords];
  std::memcpy(words, quad, sizeof quad);
  uint64_t sum = 0;
  for (size_t i = 0; i < kWords; ++i) sum += (words[i] ^ words[i] >> 29) * kKeys[i];
  sum = (sum ^ sum >> 32) * kKeys[kWords - 1];
  return sum ^ sum >> 29;
}

// What a camera sees of the world.
class Sight {
 public:
  explicit Sight(const Camera& camera)
      : position_(camera.GetNode().Position()),
        half_extent_(camera.HalfExtent(1.0f)),
        orthographic_(camera.orthographic) {
    const Quat turn = Inverse(camera.GetNode().Rotation());
    to_camera_ = Transform::From(turn * -position_, turn, Vec3(1.0f));
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 unit(0.0f);
      unit[axis] = 1.0f;
      turned_axes_[axis] = glm::abs(turn * unit);
    }
    upright_ = turn == glm::identity<Quat>();
  }

  // Where a point of the world lies before the camera. A camera that is not turned, as every 2-D one, has the same
  // answer as its transform for less: a frame asks it for every corner of every quad that it draws.
  Vec3 Seen(Vec3 point) const { return upright_ ? point - position_ : to_camera_.Point(point); }

  // False only when an orthographic view cannot see any of the box.
  bool MaySee(const Box& box) const {
    if (!orthographic_) return true;
    const Vec3 center = Seen((box.min + box.max) * 0.5f);
    const Vec3 half = (box.max - box.min) * 0.5f;
    const Vec3 reach = upright_ ? half : turned_axes_[0] * half.x + turned_axes_[1] * half.y + turned_axes_[2] * half.z;
    return std::abs(center.x) - reach.x <= half_extent_.x && std::abs(center.y) - reach.y <= half_extent_.y;
  }

  Vec2 HalfExtent() const { return half_extent_; }

 private:
  Vec3 position_;
  Transform to_camera_;
  Vec3 turned_axes_[3];  // the world's axes seen by the camera, without their signs
  bool upright_;
  Vec2 half_extent_;
  bool orthographic_;
};

bool AnyMaySee(const std::vector<Sight>& sights, const Box& box) {
  return std::ranges::any_of(sights, [&box](const Sight& sight) { return sight.MaySee(box); });
}

// Whether any camera may see a drawable, from where it says that its quads lie.
bool AnyMaySee(const std::vector<Sight>& sights, const Node& node, const Rect& reach) {
  const Transform& to_world = node.ToWorld();
  const Vec2 half = glm::abs(reach.Size()) * 0.5f;
  const Vec3 center = to_world.Point({reach.min + half, 0.0f});
  const Vec3 extent = glm::abs(to_world.x) * half.x + glm::abs(to_world.y) * half.y;
  return AnyMaySee(sights, Box{center - extent, center + extent});
}

// A drawable that no camera can see, from where it says that its quads lie, is not drawn at all: a page of the lobby
// that waits beside the screen would cost as much as the one on it.
void Collect(const Node& node, DrawState state, DrawList& list, const std::vector<Sight>& sights) {
  if (!node.IsActiveInTree()) return;
  for (const auto& component : node.Components()) {
    Drawable* drawable = AsDrawable(*component);
    if (!drawable || !drawable->Enabled()) continue;
    const std::optional<Rect> clip = state.clip;
    drawable->Pass(state);
    if (state.alpha < kInvisible) return;
    // Nothing below a clip is drawn outside it, as a scroll view's cells beside the screen.
    if (state.clip != clip && !AnyMaySee(sights, Box{{state.clip->min, 0.0f}, {state.clip->max, 0.0f}})) return;
    if (const std::optional<Rect> reach = drawable->Reach(); reach && !AnyMaySee(sights, node, *reach)) continue;
    drawable->Draw(list, state);
  }
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), state, list, sights);
}

// Fills a view with the items that its camera sees.
class Batcher {
 public:
  Batcher(const Camera& camera, const Sight& sight, Vec2 pixels, Frame& frame, Frame::View& view)
      : camera_(camera), sight_(sight), half_pixels_(pixels / 2.0f), frame_(frame), view_(view) {}

  void Add(const DrawList::Item& item, const Box& box, const std::vector<Vertex>& world) {
    if (item.texture && item.texture == camera_.target) return;
    // Every camera walks every item, and most lie wholly outside all cameras but one.
    if (!sight_.MaySee(box)) return;
    const size_t first = frame_.vertices.size();
    for (size_t i = 0; i < item.vertex_count; i += 4) AddQuad(&world[item.first_vertex + i], item.snap_to_pixels);
    if (frame_.vertices.size() > first) BatchFor(item, first).vertex_count += frame_.vertices.size() - first;
  }

 private:
  void AddQuad(const Vertex* corners, bool snap) {
    const Vec2 half_extent = sight_.HalfExtent();
    Vertex quad[4];
    int outside = 0b1111;  // the sides of the view that every corner lies beyond
    for (int i = 0; i < 4; ++i) {
      const Vec3 seen = sight_.Seen(corners[i].position);
      const Vec3 p(seen.x / half_extent.x, seen.y / half_extent.y, camera_.orthographic ? 1.0f : seen.z);
      if (p.z <= 0.0f) return;
      outside &= (p.x < -p.z) | (p.x > p.z) << 1 | (p.y < -p.z) << 2 | (p.y > p.z) << 3;
      quad[i] = {p, corners[i].uv, corners[i].color};
    }
    if (outside) return;

    if (snap && camera_.orthographic) {
      const Vec2 pixel = (Vec2(quad[0].position) + 1.0f) * half_pixels_;
      // Not at the half, where rounding errors would tear a line's glyphs apart.
      const Vec3 shift((glm::floor(pixel + 0.47f) - pixel) / half_pixels_, 0.0f);
      for (Vertex& vertex : quad) vertex.position += shift;
    }
    frame_.vertices.insert(frame_.vertices.end(), quad, quad + 4);
    frame_.quad_hashes.push_back(HashOf(quad));
  }

  Frame::Batch& BatchFor(const DrawList::Item& item, size_t first_vertex) {
    static const Material kPlain;
    const Material& material = item.material ? *item.material : kPlain;
    std::optional<Rect> clip;
    if (item.clip) clip = {camera_.WorldToViewport({item.clip->min, 0}), camera_.WorldToViewport({item.clip->max, 0})};

    if (!view_.batches.empty()) {
      Frame::Batch& last = view_.batches.back();
      if (last.texture == item.texture && last.clip == clip && last.material == material) return last;
    }
    const bool uses_time = ShaderSource::Find(material.shader).uses_time;
    if (uses_time) frame_.time = Clock::GameTime();
    const int revision = item.texture ? item.texture->Revision() : 0;
    return view_.batches.emplace_back(Frame::Batch{item.texture, revision, material, clip, first_vertex, 0, uses_time});
  }

  const Camera& camera_;
  const Sight& sight_;
  Vec2 half_pixels_;
  Frame& frame_;
  Frame::View& view_;
};

}  // namespace

void Frame::Record(IVec2 surface) {
  const float pixels_per_unit = Letterbox(surface).scale;
  surface_size = surface;
  screen_size = glm::max(IVec2(glm::round(kScreenSize * pixels_per_unit)), 1);
  screen_origin = (surface - screen_size) / 2;
  time = 0.0f;
  vertices.clear();
  quad_hashes.clear();

  const std::vector<Camera*> cameras = Camera::All();
  std::vector<Sight>& sights = Lasting<std::vector<Sight>>();  // by camera
  sights.clear();
  for (const Camera* camera : cameras) sights.emplace_back(*camera);

  DrawList& list = Lasting<DrawList>();  // kept for its capacity
  list.pixels_per_unit = pixels_per_unit;
  for (const Node* root : Scenes::Roots()) Collect(*root, {}, list, sights);

  // By panel depth, then depth, then the order of the tree, which is the order in which the items were added.
  struct Ordering {
    std::vector<Placed> order;
    std::vector<Placed> spare;
  };
  auto& [order, spare] = Lasting<Ordering>();
  Order(list.items, order, spare);
  std::vector<Box>& boxes = Lasting<std::vector<Box>>();  // by item
  boxes.clear();
  for (const DrawList::Item& item : list.items) boxes.push_back(BoxOf(item, list.vertices));

  views.resize(cameras.size());  // each with the capacity of its lists
  for (size_t c = 0; c < cameras.size(); ++c) {
    const Camera* camera = cameras[c];
    View& view = views[c];
    view.target = camera->target;
    view.background = camera->background;
    view.batches.clear();
    view.passes.clear();
    Batcher batcher(*camera, sights[c], camera->target ? camera->target->Size() : screen_size, *this, view);
    for (const Placed& placed : order) batcher.Add(list.items[placed.index], boxes[placed.index], list.vertices);

    for (const auto& component : camera->GetNode().Components()) {
      auto* effect = dynamic_cast<ImageEffect*>(component.get());
      if (effect && effect->Enabled()) effect->AddPasses(view.passes);
    }
    for (const ImagePass& pass : view.passes) {
      if (ShaderSource::Find(pass.material.shader).uses_time) time = Clock::GameTime();
    }
  }
  list.items.clear();
  list.vertices.clear();
}
