/*
 * Animates or tints a picture from its own node: by swapping atlas sprite names on a timer, by
 * moving a material's texture offset in an endless coroutine, or by averaging the corner pixels of
 * another texture once at creation.
 */
#include "effects/picture_players.h"

#include "engine/base/clock.h"
#include "engine/render/camera.h"

namespace {

constexpr int kReducedSize = 16;

// The lower left pixel of the picture reduced to 16 by 16.
std::optional<Color> CornerColor(const Texture& texture) {
  const std::vector<uint8_t> pixels = texture.ReadPixels();
  if (pixels.empty()) return std::nullopt;
  const IVec2 size = texture.Size();
  // A 256 by 128 picture averages a block of 16 by 8 pixels. The lower bound of 1 keeps the block
  // from being empty for pictures narrower or lower than 16.
  const IVec2 corner(std::max(1, size.x / kReducedSize), std::max(1, size.y / kReducedSize));
  Vec4 sum(0);
  for (int row = size.y - corner.y; row < size.y; ++row) {
    for (int column = 0; column < corner.x; ++column) {
      const uint8_t* pixel = &pixels[4 * (row * size.x + column)];
      sum += Vec4(pixel[0], pixel[1], pixel[2], pixel[3]);
    }
  }
  if (sum.a == 0) return kTransparent;
  // Dividing by the alpha sum treats the channels as premultiplied: a single pixel of (100, 50, 0,
  // 200) gives (0.5, 0.25, 0) with alpha 0.78. The test above keeps a fully transparent corner
  // from dividing by zero.
  return Color(Vec3(sum) / sum.a, sum.a / (255.0f * corner.x * corner.y));
}

}  // namespace

void SpriteDisplay::OnCreate() {
  mSprite = GetNode().Get<Sprite>();
  if (mSprite && mSprite->GetAtlas()) mSpriteNames = mSprite->GetAtlas()->SpriteNames(mPrefix);
  SetDepth(ToInt(IngameDepth));
}

void SpriteDisplay::OnUpdate() {
  elapsedTime += Clock::DeltaTime();
  // Without a sprite or an atlas the list stays empty, so this test also guards the use of mSprite
  // below.
  if (elapsedTime <= frameRate || mSpriteNames.empty()) return;
  elapsedTime = 0;
  frameIndex = (frameIndex + 1) % mSpriteNames.size();
  mSprite->SetSpriteName(mSpriteNames[frameIndex]);
}

void SpriteDisplay::SetDepth(int depth) {
  if (mSprite) mSprite->SetDepth(depth);
}

void AnimateUVs::OnStart() {
  if (const Widget* widget = GetNode().Get<Widget>()) RenderMat = widget->GetMaterial();
  StartRoutine(Coroutine_StepCells());
  if (!RenderMat) return;
  RenderMat->SetFloat("_MainTex_ScaleX", 1.0f / x);
  RenderMat->SetFloat("_MainTex_ScaleY", 1.0f / y);
}

Routine AnimateUVs::Coroutine_StepCells() {
  while (true) {
    // Counts row by row and steps before showing, so a 2 by 2 sheet runs 1, 2, 3, 0. Index 3 is
    // column 1, row 1, with both offsets 0.5. Neither `x` nor `y` may be zero.
    index = (index + 1) % (x * y);
    if (RenderMat) {
      RenderMat->SetFloat("_MainTex_OffsetX", static_cast<float>(index % x) / x);
      RenderMat->SetFloat("_MainTex_OffsetY", static_cast<float>(index / x) / y);
    }
    co_await Seconds(1.0f / framesPerSecond);
  }
}

void AnimateUVs::OnUpdate() {
  if (const Camera* camera = Camera::Main()) GetNode().LookAt(camera->GetNode().Position());
}

void UITexturePad::OnCreate() {
  auto* pad = GetNode().Get<TextureWidget>();
  if (!pad || !mainTex || !mainTex->GetTexture()) return;
  if (const std::optional<Color> color = CornerColor(*mainTex->GetTexture())) pad->SetColor(*color);
}
