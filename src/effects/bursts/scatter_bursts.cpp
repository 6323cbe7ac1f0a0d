/*
 * Plays bursts made of many pieces. In two of the three kinds the pieces fly out along their own x
 * axes, and Init mixes their pictures and turns; the third springs its widgets open in place. Init
 * leaves the root at scale 0, so the caller has to give it a scale for Play to show anything.
 * Flying pieces return to the middle when their flight completes, or in Stop if it is cut short,
 * so an instance can be played again with the look it drew.
 */
#include "effects/bursts/scatter_bursts.h"

#include "effects/bursts/burst_parts.h"
#include "effects/ingame_depth.h"
#include "engine/base/enum.h"
#include "engine/base/random.h"
#include "engine/ui/sprite.h"

namespace {

constexpr float kBurstTime = 0.35f;
constexpr float kMainRadius = 32;
constexpr float kSubRadius = 36.5f;
constexpr int kBurstDepthRise = 101;
constexpr float kScatterTime = 0.4f;
constexpr float kScaleDownTime = 0.1f;
constexpr float kBombTime = 0.7f;
constexpr Vec3 kFall{0, -10, 0};

Vec3 DirectionOf(const Node& piece) { return piece.Rotation() * Vec3(1, 0, 0); }

void Turn(Node& piece, float degrees) { piece.SetLocalRotation(piece.LocalRotation() * Euler(0, 0, degrees)); }

// Exchanges names instead of drawing them freely, so the same pictures stay in use, spread
// differently. A sprite may draw itself, which changes nothing. The set must not be empty.
void SwapPictureAtRandom(Sprite& sprite, const std::vector<Sprite*>& set) {
  Sprite& other = *set[Random::Int(0, static_cast<int>(set.size()))];
  const std::string own = sprite.SpriteName();
  sprite.SetSpriteName(std::string(other.SpriteName()));
  other.SetSpriteName(own);
}

void Sink(Node& root, float seconds) {
  Tween::MoveLocal(root, root.LocalPosition() + kFall, seconds).SetEase(Ease::InBack);
}

void Recall(Node& piece) {
  // Cancelled first, or a running flight would move the piece off the middle again.
  Tween::Cancel(piece);
  piece.SetLocalPosition(Vec3());
}

}  // namespace

// UIBurstFx

UIBurstFx::UIBurstFx(float sub_scale, float max_delay) : sub_scale_(sub_scale), max_delay_(max_delay) {
  // The last piece may start after max_delay and still needs its full flight: with a delay of 0.3
  // the life is 0.35 + 0.3 + 0.001 = 0.651 seconds.
  f_LifeTime = kBurstTime + max_delay + kAfterTweens;
}

void UIBurstFx::Init() {
  BaseVfx::Init();
  subBurst = GetNode().FindChild("SubBurst");
  const std::vector<Sprite*> sprites = GetNode().GetAllInChildren<Sprite>();
  for (Sprite* sprite : sprites) {
    sprite->SetFlip(static_cast<Flip>(Random::Int(0, ToInt(Flip::Both) + 1)));
    if (sprite->GetNode().Name() == "Main") mainSprites.push_back(sprite->GetNode());
    Turn(sprite->GetNode(), Random::Int(-10, 10));
    SwapPictureAtRandom(*sprite, sprites);
  }
  // A second pass, because a later swap can still change the picture of an earlier sprite, and the
  // native size has to fit the final one.
  for (Sprite* sprite : sprites) {
    sprite->SetNativeSize();
    sprite->SetDepth(sprite->Depth() + kBurstDepthRise);
    Node& piece = sprite->GetNode();
    if (piece.Name() != "Sub") continue;
    piece.SetLocalPosition(DirectionOf(piece) * kSubRadius);
    piece.SetLocalScale(sub_scale_);
  }
  Extinguish(subBurst);
  GetNode().SetLocalScale(0.0f);
}

void UIBurstFx::Play() {
  BaseVfx::Play();
  for (Node* piece : mainSprites) {
    const float delay = max_delay_ > 0 ? Random::Float(0, max_delay_) : 0.0f;
    // Scale and flight share one delay to stay in step. Flash sets 0.8 at once, so a delayed piece
    // waits in the middle at that size before it shrinks to 0.2.
    Flash(*piece, 0.8f, Vec3(0.2f), kBurstTime, Ease::InCirc).SetDelay(delay);
    Tween::MoveLocal(*piece, DirectionOf(*piece) * kMainRadius, kBurstTime)
        .SetEase(Ease::OutCirc)
        .SetDelay(delay)
        .OnComplete([piece] { piece->SetLocalPosition(Vec3()); });
  }
  if (subBurst) Flash(*subBurst, 0, Vec3(1), kBurstTime, Ease::OutCirc);
  if (bFall) Sink(GetNode(), kBurstTime);
}

void UIBurstFx::Stop() {
  BaseVfx::Stop();
  for (Node* piece : mainSprites) Recall(*piece);
  Extinguish(subBurst);
  GetNode().SetLocalScale(0.0f);
}

// ScatterBurstFx

ScatterBurstFx::ScatterBurstFx(const Style& style) : style_(style) { f_LifeTime = kScatterTime + kAfterTweens; }

void ScatterBurstFx::Init() {
  BaseVfx::Init();
  const std::vector<Sprite*> found = GetNode().GetAllInChildren<Sprite>();
  float angle = 0;
  for (Sprite* sprite : found) {
    SwapPictureAtRandom(*sprite, found);
    Node& piece = sprite->GetNode();
    // The first piece gets a small random turn; the others drop their own rotation and follow from
    // it. With a first angle of 10 and steps of 45 and 42, they face 55 and 97 degrees.
    if (sprites.empty()) {
      Turn(piece, Random::Int(-20, 20));
      angle = EulerAngles(piece.Rotation()).z;
    } else {
      angle += Random::Int(style_.min_turn, style_.end_turn);
      piece.SetRotation(Euler(0, 0, angle));
    }
    sprites.push_back(piece);
  }
  for (Sprite* sprite : found) {
    if (style_.native_size) sprite->SetNativeSize();
  }
  SetDepth(ToInt(E_IngameDepth::DolEffect));
  GetNode().SetLocalScale(0.0f);
}

void ScatterBurstFx::Play() {
  BaseVfx::Play();
  for (Node* piece : sprites) {
    const float radius = style_.radius + (style_.extra_radius > 0 ? Random::Float(0, style_.extra_radius) : 0.0f);
    piece->Show();
    piece->SetLocalScale(0.0f);
    // Swelling plus shrinking has to fit into the 0.4 seconds of the flight, which ends by hiding
    // the piece: 0.29 + 0.1 for the circle, 0.25 + 0.1 for the paint.
    Tween::Scale(*piece, style_.scaleUpSize, style_.scaleUpTime).SetEase(style_.swell).OnComplete([this, piece] {
      Tween::Scale(*piece, style_.scaleDownSize, kScaleDownTime);
    });
    Tween::MoveLocal(*piece, DirectionOf(*piece) * radius, kScatterTime).SetEase(style_.flight).OnComplete([piece] {
      piece->SetLocalPosition(Vec3());
      piece->Hide();
    });
  }
}

void ScatterBurstFx::Stop() {
  BaseVfx::Stop();
  for (Node* piece : sprites) {
    Recall(*piece);
    piece->Hide();
  }
}

// UIBurstBombFx

UIBurstBombFx::UIBurstBombFx() { f_LifeTime = kBombTime + kAfterTweens; }

void UIBurstBombFx::Init() {
  BaseVfx::Init();
  ring = GetNode().FindChild("Ring");
  for (Widget* widget : GetNode().GetAllInChildren<Widget>()) {
    widget->SetDepth(ToInt(E_IngameDepth::DolEffect));
    if (widget->GetNode().Name() == "Main") mainTextures.push_back(widget->GetNode());
  }
  Extinguish(ring);
  GetNode().SetLocalScale(0.0f);
}

void UIBurstBombFx::Play() {
  BaseVfx::Play();
  for (Node* piece : mainTextures) Flash(*piece, 0.3f, Vec3(1), kBombTime, Ease::OutElastic);
  if (ring) {
    ring->SetLocalScale(1.0f);
    // Three quarters of a turn, as long as the widgets take to spring open. The ring vanishes
    // through its scale, so Play sets that back to 1.
    Tween::RotateAround(*ring, {0, 0, 1}, -270, kBombTime).OnComplete([this] { ring->SetLocalScale(0.0f); });
  }
  if (bFall) Sink(GetNode(), kBombTime);
}

void UIBurstBombFx::Stop() {
  BaseVfx::Stop();
  for (Node* piece : mainTextures) Recall(*piece);
  Extinguish(ring);
  GetNode().SetLocalScale(0.0f);
}
