// Carrying a block: it rises from the tray towards the finger, then follows it and shows where it would land.
#include "board/table_block_container.h"
#include "core/state/my_player_prefs.h"
#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "ingame/lifter.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr float kFrameSmoothing = 0.1f;
constexpr float kApproachStep = 0.05f;  // world units a move

// The block runs ahead of the finger, so that a short drag reaches the whole board.
constexpr Vec3 kRunAhead{1.8f, 1.8f, 2.0f};

}  // namespace

// Each frame moves the average a tenth of the way: from 0.033, a frame of 0.133 seconds gives
// 0.043, so one hitch hardly counts.
void IngameScene::OnUpdate() { deltaTime += (Clock::DeltaTime() - deltaTime) * kFrameSmoothing; }

// A start time other than 0 doubles as the busy mark, so a second press during an approach is
// ignored.
void IngameScene::PrepareLifter(Node* hit, int slot) {
  if (slot == -1 || approaching_since_ != 0) return;
  // Makes the first move due at once instead of after a full interval.
  delta = rate;
  // The earlier growth must stop before the scale is set anew, or two tweens would drive the same
  // node.
  if (ltScale) {
    Tween::Cancel(ltScale);
    lifter->DetachAllLiftBlocks();
  }
  approaching_since_ = static_cast<float>(Clock::GameTime());

  lifter->UpdateLifter(TableBlockContainer::GetCurrentShapeType(slot));
  ArrangeLifter(slot);
  lifter->GetNode().SetPosition(hit->Position());
  lifter->UpdateSprite(panel_UseInfo->GetSpriteName(slot));
  ltScale = Tween::Scale(lifter->GetNode(), 1.0f, tmApproaching);
}

void IngameScene::ArrangeLifter(int slot) {
  showFinger = MyPlayerPrefs::ShowPointerOn();
  lastFPS = initFPS;
  rate = initRate;
  lifter->GetNode().SetRotation(panel_UseInfo->RotationNextBlock(slot));
  lifter->AlignChildrenRotation();
  lifter->GetNode().SetLocalScale(VT3::LIFT_START_SCALE);
}

void IngameScene::CalcLifterPos(Vec3 touch) {
  if (!IsLifterMoveDue()) return;
  if (approaching_since_ != 0) return ApproachTouch(touch);

  // The position is worked out from the two pivots and not added up, so skipped moves lose
  // nothing. A finger moved by 1 carries the block 1.8, or 1 with the pointer shown.
  const Vec3 moved = touch - touchPivotPos;
  lifter->GetNode().SetPosition(liftPivotPos + (showFinger ? moved : moved * kRunAhead));

  const Vec2 lead = lifter->GetLift0Pos();
  // Landing cells are tested again only when the leading stone enters another cell.
  if (lead == prevLift0Idx) return;
  prevLift0Idx = lead;
  ClearHilight();
  idxHilight = OfferLiftCells([](Vec2 cell) { return GameMode()->TestDrawPos(cell); });
  for (const Vec2& cell : idxHilight) GameMode()->SetHilightTile(cell);
}

// A slow device moves the block no more often than it draws.
bool IngameScene::IsLifterMoveDue() {
  delta += std::min(1.0f, Clock::DeltaTime());
  if (delta < rate) return false;
  // The interval only grows during a lift: at 20 frames a second it becomes 0.05, and a later 25
  // leaves it there. ArrangeLifter resets it.
  if (deltaTime > 0 && 1.0f / deltaTime < lastFPS) {
    lastFPS = 1.0f / deltaTime;
    rate = deltaTime;
  }
  // Keeps the remainder, so the pace stays even.
  delta -= rate;
  return true;
}

void IngameScene::ApproachTouch(Vec3 touch) {
  Node& block = lifter->GetNode();
  const Vec3 target = touch + (showFinger ? VT3::LIFT_START_OFF : VT3::LIFT_OFF);
  if (Clock::GameTime() - approaching_since_ < tmApproaching) {
    block.SetPosition(block.Position() + Vec3(Normalized(Vec2(target - block.Position())) * kApproachStep, 0));
    return;
  }
  // The last step jumps to the target, and both pivots are taken together for the drag that
  // follows.
  block.SetPosition(target);
  liftPivotPos = target;
  touchPivotPos = touch;
  approaching_since_ = 0;
}

std::vector<Vec2> IngameScene::OfferLiftCells(const std::function<bool(Vec2)>& accept) const {
  std::vector<Vec2> cells;
  for (const Vec3& position : lifter->GetLiftBlockPos()) {
    const Vec2 cell = Lifter::CellUnder(position);
    if (cell == VT2::Null || !accept(cell)) return {};
    cells.push_back(cell);
  }
  return cells;
}

void IngameScene::ClearHilight() {
  // The list is emptied as it is taken, so no tile is reset twice.
  for (const Vec2& cell : std::exchange(idxHilight, {})) GameMode()->ResetHilightTile(cell);
}

bool IngameScene::IsLifterDrawCheck() {
  // The cells must be read before ResetLifter detaches the stones.
  const bool lands = !OfferLiftCells([](Vec2 cell) { return GameMode()->AddDrawPos(cell); }).empty();
  ResetLifter();
  return lands;
}

void IngameScene::ResetLifter() {
  approaching_since_ = 0;
  prevLift0Idx = VT2::Null;
  ClearHilight();
  lifter->DetachAllLiftBlocks();
}
