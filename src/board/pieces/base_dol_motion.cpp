// A stone's animations.
#include "board/pieces/base_dol.h"
#include "board/player_board.h"
#include "core/game_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "rules/engine/client_user.h"

namespace {

constexpr float kSupplyDelay = 0.2f;
constexpr float kSupplyTime = 0.6f;
constexpr float kWiggleDegrees = 15;
constexpr float kWiggleTime = 0.1f;
constexpr int kWiggles = 2;

// How much of a stone shows that has gone this far behind an edge.
float VisibleShare(float hidden) { return 1.0f - hidden / GameManager::TileSize; }

}  // namespace

// The stone's cell changes at once while its node follows later, and IsMoving covers the gap
// between the two. Without a tile at the goal it returns before anything has changed.
void BaseDol::PlaySlide(int x, int y, float delay, float seconds) {
  const BaseTile* tile = ParentBoard->GetBaseTile(x, y);
  if (!tile) return;
  CurPos = {x, y};
  SetFixedByTile();

  const Vec3 target = tile->WorldPos();
  // A slide to the place where the stone already stands is only logged. The tween still runs, so
  // EndPlaySlide clears IsMoving and checks the bucket in this case too.
  if (target == GetNode().Position()) {
    GameLog::Log(Helper::GetAppendString("<color=red>PlaySlide failed!!!!!! </color>({0:F1}, {1:F1}, {2:F1})", target.x,
                                         target.y, target.z));
  }
  Tween::Cancel(LT_Move);
  IsMoving = true;
  LT_Move = Tween::Move(GetNode(), target, seconds).SetEase(Ease::OutExpo).SetDelay(delay);
  LT_Move->OnComplete([this] { EndPlaySlide(); });
}

void BaseDol::EndPlaySlide() {
  IsMoving = false;
  CheckBucket();
}

// The node must already stand at its final place, because the goal is read from it before the
// stone is lifted. A recall stone starts one tile above its own cell and uses that cell's height
// as reference, so it fades in over that single tile.
void BaseDol::PlaySupplyMove(bool is_recall) {
  const Vec3 goal = GetNode().LocalPosition();
  float reference_height = goal.y;
  int lift = 1;
  if (!is_recall) {
    // Rows count from 0, so a board 8 high has its top row at 7. A supply stone starts as many
    // tiles up as rows were cleared: with 2 cleared and a goal one row below the top, it starts
    // one tile above the top row. Without a top tile the stone is neither moved nor hidden.
    const BaseTile* top = ParentBoard->GetBaseTile(CurPos.x, ParentBoard->CurHeight - 1);
    if (!top) return;
    reference_height = top->GetNode().Parent()->LocalPosition().y;
    lift = ParentBoard->OwnerUser->ClearHCount;
  }
  GetNode().SetLocalPosition({goal.x, goal.y + lift * GameManager::TileSize, 0});
  SetSupplyFillAmount(0.0f, false);
  StartRoutine(Coroutine_SupplyMove(goal, reference_height));
}

// The stone comes into view as it passes the upper edge of the cell at the reference height.
Routine BaseDol::Coroutine_SupplyMove(Vec3 goal, float reference_height) {
  co_await Seconds(kSupplyDelay);
  tweenSupply = TweenPosition::Begin(GetNode(), kSupplyTime, goal);
  while (tweenSupply->Enabled()) {
    const float above = GetNode().LocalPosition().y - reference_height;
    if (above <= 0) break;
    // Half a tile above the reference gives a share of 0.5. Further up than a whole tile the share
    // would be negative, so the stone keeps the 0 set by PlaySupplyMove.
    if (above < GameManager::TileSize) SetSupplyFillAmount(VisibleShare(above), false);
    co_await NextFrame();
  }
  // Frames seldom hit the edge exactly, so the full share is set by hand. The loop may have ended
  // with the tween still running, for a goal below the reference. StartIdle has to come last,
  // since SetSupplyFillAmount stops the idle cycle.
  SetSupplyFillAmount(1.0f, false);
  CreateEffect_Gen();
  StartIdle(*TableInfo);
}

Routine BaseDol::Coroutine_DisappearBucketDol() {
  const float start = GetNode().LocalPosition().y;
  const Handle<Tween> sinking =
      Tween::MoveLocalY(GetNode(), start - GameManager::TileSize, GameValue::TURN_INTERVAL_TIME())
          .SetEase(Ease::OutExpo);
  sinking->OnComplete([this] {
    SetSupplyFillAmount(0.0f, true);
    ClearDelete();
  });
  while (sinking) {
    const float sunk = start - GetNode().LocalPosition().y;
    // Both ends are left out: at 0 the stone is still whole, and at a full tile the completion
    // callback sets the share to 0. Invert is true here because a sinking stone vanishes from its
    // lower side, while a supply stone appears from there.
    if (sunk > 0 && sunk < GameManager::TileSize) {
      SetSupplyFillAmount(VisibleShare(sunk), true);
      GameLog::Log(Helper::GetAppendString("<color=yellow>Disappear : {0}", VisibleShare(sunk)));
    }
    co_await NextFrame();
  }
}

void BaseDol::FirmTouchWiggle() {
  Tween::Cancel(LT_Rotate);
  // A touch during a wiggle would otherwise start the new one from a tilted stone.
  InitRotation();
  LT_Rotate = Tween::RotateAround(GetNode(), {0, 0, 1}, kWiggleDegrees, kWiggleTime).SetEase(Ease::Shake);
  LT_Rotate->SetRepeat(kWiggles).OnComplete([this] { EndFirmTouchWiggle(); });
}

void BaseDol::EndFirmTouchWiggle() { InitRotation(); }

// Stone, capsule and background are cut alike so that they cross the edge as one. The idle cycle
// is stopped on every call, so a caller may start it again only after its last one.
void BaseDol::SetSupplyFillAmount(float value, bool invert) {
  StopIdle();
  if (DestroyIdleEffect()) GameLog::Log("공급 연출 중에 Idle이펙트 제거");
  SetFillAmount(value, invert);
  if (Capsule) Capsule->SetFillAmount(value, invert);
  if (sprite_FallBg) {
    sprite_FallBg->SetFillAmount(value);
    sprite_FallBg->SetInvert(invert);
  }
}
