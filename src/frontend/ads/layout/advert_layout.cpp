/*
 * Builds the advert's screen under its root: a background, the turning rays with five bouncing
 * stones, the texts, and the countdown and bar that LocalAdvert updates.
 */
#include "frontend/ads/layout/advert_layout.h"

#include "core/util/helper.h"
#include "engine/tween/tween.h"
#include "frontend/ads/local_advert.h"
#include "theme/kit.h"

namespace {

constexpr float kWorldX = 30.0f;
constexpr int kCameraOrder = 100;

void AddJugglingStones(Node& parent) {
  constexpr const char* kStones[] = {"stone_violet", "stone_teal", "stone_yellow", "stone_rose", "stone_green"};
  Node& rays = kit::AddSprite(parent, "Rays", "rays", {}, {820, 820}, kit::kCardDepth).GetNode();
  Tween::RotateAround(rays, {0, 0, 1}, 60.0f, LocalAdvert::kSeconds);

  // The stones stand at -260, -130, 0, 130 and 260, and each starts 0.11 seconds after the one
  // before, the last at 0.44, so that they rise in a wave.
  float x = -260.0f;
  float delay = 0.0f;
  for (const char* sprite : kStones) {
    Node& stone = kit::AddSprite(parent, "Stone", sprite, {x, -70}, {116, 116}).GetNode();
    Tween::MoveLocalY(stone, 110.0f, 0.38f).SetEase(Ease::OutQuad).SetDelay(delay).SetPingPong(Tween::kForever);
    x += 130.0f;
    delay += 0.11f;
  }
}

}  // namespace

void BuildAdvert(Node& root) {
  root.SetLocalPosition(kWorldX, 0.0f);
  kit::MakeScreen(root, kCameraOrder);
  // The collider takes the touches that miss the close button; without it a pick would go on to
  // the cameras below this one.
  kit::AddBackground(root).GetNode().Add<Collider>();
  auto& advert = root.Add<LocalAdvert>();

  kit::AddPill(root, "Mark", Helper::GetLangString("UI_Advert_Mark"), {-260, 700}, 280, "pill_rose");
  kit::AddIconButton(root, "Button_Close", "icon_close", {350, 700}, HANDLER(advert, OnClicked_CloseAdvert));
  AddJugglingStones(kit::AddGroup(root, "Show", {0, 160}));
  kit::AddTitle(root, "Slogan", Helper::GetLangString("UI_Advert_Slogan"), {0, -200}, 780);
  // LocalAdvert::OnUpdate() writes to the countdown and the bar without a check, so both must be
  // set here.
  advert.countdown = kit::AddLabel(root, "Countdown", "", {0, -420}, {.size = 72, .color = kit::kGold});
  advert.progress = kit::AddBar(root, "Progress", {0, -500}, 640);
  advert.progress->SetFillAmount(0.0f);
  kit::AddLabel(root, "Hint", Helper::GetLangString("UI_Advert_Hint"), {0, -570}, {32, kit::kQuietText, {760, 0}});
}
