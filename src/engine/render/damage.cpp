#include "engine/render/damage.h"

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#include "engine/base/lasting.h"

namespace {

// Past this share of the screen, one redrawing of the whole costs less. Past this many rectangles, the two that
// cost least as one are merged.
constexpr float kMostShare = 0.5f;
constexpr size_t kMostRects = 12;
// Two rectangles are drawn as one where that adds no more than this many pixels.
constexpr int kMergeSlack = 48 * 48;

constexpr size_t kQuadBytes = 4 * sizeof(Vertex);

// One quad of a view, in drawing order.
struct Token {
  uint64_t hash;
  uint32_t batch;
  uint32_t first_vertex;
};

// Where each hash stands in a run of tokens.
class Positions {
 public:
  void Index(const std::vector<Token>& tokens, size_t start, size_t end) {
    start_ = start;
    slots_.assign(std::bit_ceil(std::max<size_t>(2 * (end - start), 16)), {0, kNone});
    later_.assign(end - start, kNone);
    // From the back, so that each chain runs forward.
    for (size_t k = end; k-- > start;) {
      Slot& slot = Find(tokens[k].hash);
      later_[k - start] = slot.first;
      slot = {tokens[k].hash, k};
    }
  }

  // The first position from `from` on with that hash, or `none`.
  size_t Next(uint64_t hash, size_t from, size_t none) {
    size_t k = Find(hash).first;
    while (k != kNone && k < from) k = later_[k - start_];
    return k == kNone ? none : k;
  }

 private:
  static constexpr size_t kNone = SIZE_MAX;

  struct Slot {
    uint64_t hash;
    size_t first;
  };

  Slot& Find(uint64_t hash) {
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      if (slots_[at].first == kNone || slots_[at].hash == hash) return slots_[at];
    }
  }

  size_t start_ = 0;
  std::vector<Slot> slots_;
  std::vector<size_t> later_;  // by position: the next with the same hash
};

// Kept for their capacity.
struct Scratch {
  std::vector<Token> last;
  std::vector<Token> next;
  Positions last_positions;
  Positions next_positions;
};

uint64_t Mix(uint64_t seed, uint64_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

uint64_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

bool Contains(const std::vector<const Texture*>& textures, const Texture* texture) {
  return texture && std::ranges::find(textures, texture) != textures.end();
}

// A view of one of the frames, as its quads.
struct Side {
  Side(const Frame& frame, const Frame::View& view, std::vector<Token>& tokens)
      : frame(frame), view(view), tokens(tokens) {
    tokens.clear();
    for (uint32_t b = 0; b < view.batches.size(); ++b) {
      const Frame::Batch& batch = view.batches[b];
      const uint64_t look = LookHash(batch);
      for (size_t v = batch.first_vertex; v < batch.first_vertex + batch.vertex_count; v += 4) {
        tokens.push_back({Mix(look, frame.quad_hashes[v / 4]), b, static_cast<uint32_t>(v)});
      }
    }
  }

  uint64_t LookHash(const Frame::Batch& batch) const {
    uint64_t hash = std::hash<const void*>{}(batch.texture.get());
    hash = Mix(hash, batch.texture_revision);
    hash = Mix(hash, std::hash<std::string>{}(batch.material.shader));
    hash = Mix(hash, static_cast<uint64_t>(batch.material.blend));
    hash = Mix(hash, std::hash<const void*>{}(batch.material.texture.get()));
    for (const Material::Property& property : batch.material.properties) hash = Mix(hash, Bits(property.value));
    if (batch.clip) {
      for (const float edge : {batch.clip->min.x, batch.clip->min.y, batch.clip->max.x, batch.clip->max.y}) {
        hash = Mix(hash, Bits(edge));
      }
    }
    if (batch.uses_time) hash = Mix(hash, Bits(frame.time));
    return hash;
  }

  const Frame& frame;
  const Frame::View& view;
  const std::vector<Token>& tokens;
};

// Tells which quads of a view in two frames are drawn alike.
class Comparison {
 public:
  Comparison(const Side& a, const Side& b, const std::vector<const Texture*>& redrawn)
      : a_(a), b_(b), redrawn_(redrawn) {}

  bool Same(const Token& x, const Token& y) {
    if (x.hash != y.hash ||
        std::memcmp(&a_.frame.vertices[x.first_vertex], &b_.frame.vertices[y.first_vertex], kQuadBytes) != 0) {
      return false;
    }
    // Most quads in a row belong to the same two batches.
    if (x.batch != batches_[0] || y.batch != batches_[1]) {
      batches_[0] = x.batch;
      batches_[1] = y.batch;
      same_look_ = SameLook(a_.view.batches[x.batch], b_.view.batches[y.batch]);
    }
    return same_look_;
  }

  // Whether the view draws the same quads alike, as a whole.
  bool AllSame() {
    if (a_.tokens.size() != b_.tokens.size()) return false;
    for (size_t i = 0; i < a_.tokens.size(); ++i) {
      if (!Same(a_.tokens[i], b_.tokens[i])) return false;
    }
    return true;
  }

 private:
  // Whether the batches draw alike, their quads aside. A texture that is drawn into again never does.
  bool SameLook(const Frame::Batch& x, const Frame::Batch& y) const {
    return x.texture == y.texture && x.texture_revision == y.texture_revision && x.clip == y.clip &&
           x.material == y.material && (!y.uses_time || a_.frame.time == b_.frame.time) &&
           !Contains(redrawn_, y.texture.get());
  }

  const Side& a_;
  const Side& b_;
  const std::vector<const Texture*>& redrawn_;
  uint32_t batches_[2] = {UINT32_MAX, UINT32_MAX};
  bool same_look_ = false;
};

PixelRect Union(const PixelRect& a, const PixelRect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

class Marker {
 public:
  Marker(Damage& damage, const Frame& frame)
      : damage_(damage),
        origin_(frame.screen_origin),
        size_(frame.screen_size),
        screen_(frame.screen_size.x * frame.screen_size.y) {
    for (const PixelRect& rect : damage.rects) area_ += rect.Area();
  }

  bool IsWhole() const { return damage_.whole; }

  // The pixels that a quad of that side may touch, with a pixel to spare for rounding.
  void MarkQuad(const Side& side, const Token& token) {
    const Vertex* quad = &side.frame.vertices[token.first_vertex];
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (int i = 0; i < 4; ++i) {
      // An orthographic view's w is 1, and dividing by it changes nothing.
      const float w = quad[i].position.z;
      const Vec2 point = w == 1.0f ? Vec2(quad[i].position) : Vec2(quad[i].position) / w;
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    low = low * 0.5f + 0.5f;
    high = high * 0.5f + 0.5f;
    if (const std::optional<Rect>& clip = side.view.batches[token.batch].clip) {
      low = glm::max(low, clip->min);
      high = glm::min(high, clip->max);
    }
    const IVec2 min = glm::max(IVec2(glm::floor(low * Vec2(size_))) - 1, 0);
    const IVec2 max = glm::min(IVec2(glm::ceil(high * Vec2(size_))) + 1, size_);
    if (min.x < max.x && min.y < max.y) Mark({origin_ + min, origin_ + max});
  }

  // Marks the whole once that is cheaper.
  void Mark(PixelRect rect) {
    if (damage_.whole) return;
    std::vector<PixelRect>& rects = damage_.rects;
    const auto holds = [&rect](const PixelRect& each) { return Union(each, rect) == each; };
    // The quads of one thing lie side by side, so the rectangle that held the last mark is asked first.
    if (holder_ < rects.size() && holds(rects[holder_])) return;
    if (const auto held = std::ranges::find_if(rects, holds); held != rects.end()) {
      holder_ = held - rects.begin();
      return;
    }
    // Whatever overlaps, or lies so near that one drawing is cheaper, becomes one.
    for (size_t i = 0; i < rects.size();) {
      const PixelRect both = Union(rects[i], rect);
      if (rects[i].Overlaps(rect) || both.Area() <= rects[i].Area() + rect.Area() + kMergeSlack) {
        rect = both;
        Remove(i);
        i = 0;
      } else {
        ++i;
      }
    }
    rects.push_back(rect);
    area_ += rect.Area();
    if (rects.size() > kMostRects) MergeCheapestPair();
    if (area_ > kMostShare * screen_) damage_.AddWhole();
  }

 private:
  void MergeCheapestPair() {
    std::vector<PixelRect>& rects = damage_.rects;
    size_t best_a = 0;
    size_t best_b = 1;
    int least = INT32_MAX;
    for (size_t a = 0; a < rects.size(); ++a) {
      for (size_t b = a + 1; b < rects.size(); ++b) {
        const int added = Union(rects[a], rects[b]).Area() - rects[a].Area() - rects[b].Area();
        if (added < least) std::tie(least, best_a, best_b) = std::tuple(added, a, b);
      }
    }
    const PixelRect both = Union(rects[best_a], rects[best_b]);
    Remove(best_b);
    Remove(best_a);
    Mark(both);
  }

  // In any order.
  void Remove(size_t index) {
    std::vector<PixelRect>& rects = damage_.rects;
    area_ -= rects[index].Area();
    rects[index] = rects.back();
    rects.pop_back();
  }

  Damage& damage_;
  IVec2 origin_;
  IVec2 size_;
  int screen_;
  int area_ = 0;       // of the rectangles, which do not overlap
  size_t holder_ = 0;  // of the rectangle that held the last mark
};

// Marks the quads that are not drawn alike, in the same order, in both sides. What is left are quads in common, in
// the same order: outside the marks, every pixel is covered by the same quads, drawn alike, in the same order.
void MarkDifferences(const Side& a, const Side& b, const std::vector<const Texture*>& redrawn, Marker& marker) {
  if (marker.IsWhole()) return;
  Comparison same(a, b, redrawn);
  const std::vector<Token>& old = a.tokens;
  const std::vector<Token>& now = b.tokens;
  size_t start = 0;
  while (start < old.size() && start < now.size() && same.Same(old[start], now[start])) ++start;
  size_t old_end = old.size();
  size_t now_end = now.size();
  while (old_end > start && now_end > start && same.Same(old[old_end - 1], now[now_end - 1])) {
    --old_end;
    --now_end;
  }
  if (start == old_end && start == now_end) return;

  // Between them, both sides are walked in order: where they part, the nearer place where they meet again is taken.
  Scratch& scratch = Lasting<Scratch>();
  scratch.last_positions.Index(old, start, old_end);
  scratch.next_positions.Index(now, start, now_end);
  size_t i = start;
  size_t j = start;
  while (i < old_end && j < now_end && !marker.IsWhole()) {
    if (same.Same(old[i], now[j])) {
      ++i;
      ++j;
      continue;
    }
    const size_t old_again = scratch.last_positions.Next(now[j].hash, i + 1, old_end);
    const size_t now_again = scratch.next_positions.Next(old[i].hash, j + 1, now_end);
    if (old_again == old_end && now_again == now_end) {
      marker.MarkQuad(a, old[i++]);
      marker.MarkQuad(b, now[j++]);
    } else if (old_again - i <= now_again - j) {
      while (i < old_again) marker.MarkQuad(a, old[i++]);
    } else {
      while (j < now_again) marker.MarkQuad(b, now[j++]);
    }
  }
  while (i < old_end && !marker.IsWhole()) marker.MarkQuad(a, old[i++]);
  while (j < now_end && !marker.IsWhole()) marker.MarkQuad(b, now[j++]);
}

// Whether the frames have the same surface, screen and views, drawn through the same effects.
bool SameShape(const Frame& a, const Frame& b) {
  if (a.surface_size != b.surface_size || a.screen_origin != b.screen_origin || a.screen_size != b.screen_size ||
      a.views.size() != b.views.size()) {
    return false;
  }
  for (size_t i = 0; i < a.views.size(); ++i) {
    const Frame::View& x = a.views[i];
    const Frame::View& y = b.views[i];
    if (x.target != y.target || x.background != y.background || x.passes != y.passes) return false;
  }
  return true;
}

}  // namespace

void Damage::AddWhole() {
  whole = true;
  rects.clear();
  targets.clear();
}

void Damage::Add(const Frame& last, const Frame& next) {
  // A frame at rest is the same as the last to the byte, which is quicker told than quad by quad.
  if (whole || last == next) return;
  if (!SameShape(last, next)) return AddWhole();

  Scratch& scratch = Lasting<Scratch>();
  std::vector<const Texture*> redrawn;
  Marker marker(*this, next);
  bool has_passes = false;
  for (size_t i = 0; i < next.views.size(); ++i) {
    const Side a(last, last.views[i], scratch.last);
    const Side b(next, next.views[i], scratch.next);
    if (const Texture* target = next.views[i].target.get()) {
      if (!Comparison(a, b, redrawn).AllSame()) redrawn.push_back(target);
    } else {
      has_passes |= !next.views[i].passes.empty();
      MarkDifferences(a, b, redrawn, marker);
    }
  }
  for (const Texture* target : redrawn) {
    if (!Contains(targets, target)) targets.push_back(target);
  }
  // An image effect spreads every change over its whole picture.
  if (has_passes && !IsEmpty()) AddWhole();
}

void Damage::Add(const Damage& other, const Frame& frame) {
  if (whole) return;
  if (other.whole) return AddWhole();
  Marker marker(*this, frame);
  for (const PixelRect& rect : other.rects) marker.Mark(rect);
  for (const Texture* target : other.targets) {
    if (!Contains(targets, target)) targets.push_back(target);
  }
}

float Damage::Share(const Frame& frame) const {
  if (whole) return 1.0f;
  int area = 0;
  for (const PixelRect& rect : rects) area += rect.Area();
  return static_cast<float>(area) / std::max(frame.screen_size.x * frame.screen_size.y, 1);
}
