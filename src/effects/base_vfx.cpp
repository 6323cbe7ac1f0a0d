/*
 * Gives effects their shared footing: sprite depth, placement on a board's tiles, and the routines
 * by which they replay themselves for testing. Placement goes through the board on the parent
 * node, so the effect must hang directly under it or have BoardInfo set.
 */
#include "effects/base_vfx.h"

#include "board/player_board.h"
#include "core/types/gbv.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"

bool IsInEffectTestScene() { return Scenes::ActiveName() == "XFX"; }

Routine PlayInTurns(Action play, float run, Action end, float rest) {
  while (true) {
    Run(play);
    co_await Seconds(run);
    Run(end);
    co_await Seconds(rest);
  }
}

void BaseVfx::SetDepth(int depth) {
  for (Sprite* sprite : GetNode().GetAllInChildren<Sprite>(true)) sprite->SetDepth(depth);
}

void BaseVfx::FindBoard() { BoardInfo = GetNode().Parent() ? GetNode().Parent()->Get<PlayerBoard>() : nullptr; }

// Empty both without a board and without a tile at (x, y), so callers need a single check.
std::optional<Vec3> BaseVfx::TilePosition(int x, int y) const {
  const BaseTile* tile = BoardInfo ? BoardInfo->GetBaseTile(x, y) : nullptr;
  return tile ? std::optional(tile->WorldPos()) : std::nullopt;
}

bool BaseVfx::MoveToTile(int x, int y) {
  // A board that is already set is kept, even if the node has another parent by now.
  if (!BoardInfo) FindBoard();
  const std::optional<Vec3> position = TilePosition(x, y);
  if (position) GetNode().SetPosition(*position);
  return position.has_value();
}

bool BaseVfx::IsTestingInScene(bool is_test) {
  if (!is_test || !IsInEffectTestScene()) return false;
  GBV::CalcPivotZero();
  return true;
}

void BaseVfx::StartScaledTestFx(bool is_test) {
  if (is_test) StartTestFx(kTestInterval, [this] { GetNode().SetLocalScale(1.0f); });
}

void BaseVfx::StartTestFx(float interval, Action prepare) { StartRoutine(TestFx(interval, prepare), "TestFx"); }

Routine BaseVfx::TestFx(float interval, Action prepare) {
  // The wait comes first, so the first replay starts one interval after the call. `prepare` runs
  // before Play(), which can then rely on the positions and times it sets.
  while (true) {
    co_await Seconds(interval);
    Run(prepare);
    Play();
  }
}
