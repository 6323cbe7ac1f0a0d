/*
 * Lays out the board for the current stage and passes questions about cells on to the tiles and
 * the ClientUser. SetInfo is called first, because it stores the OwnerUser that later calls use.
 * Build then sizes and places the board before it adds map stones, supply rows and rails.
 * SetBoardNextStage drops the old stage's state and builds again, while Reset lays the same stage
 * anew. The resting place worked out during the build is what the frames, the background and the
 * shake start from.
 */
#include "board/player_board.h"

#include "core/game_manager.h"
#include "core/types/gbv.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "engine/tween/tween.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"

namespace {

constexpr float kFrameMargin = 14;
constexpr float kTimeFrameMargin = 30;
constexpr float kAddTimeShown = 1.0f;
constexpr E_Direction kSides[] = {E_Direction::Left, E_Direction::Right, E_Direction::Up, E_Direction::Down};

}  // namespace

void PlayerBoard::OnCreate() {
  // The three board frames are missing from this test because they are optional, and their users
  // check them for null. With a required part missing, nothing is set up.
  if (!InfoTile || !InfoBlock || !gimmick_L || !gimmick_R || !gimmick_U || !gimmick_D || !sprite_Bg) {
    GameLog::ErrorLog("PlayerBoard의 정보를 확인하세요!");
    return;
  }
  Init();
  // This is the place given by the layout, saved before the board is ever moved. Each build
  // centres from it, so shifts do not add up from stage to stage.
  thisLocalPos = GetNode().LocalPosition();
  vec_AddPos = {0, GameManager::TileSize, 0};
  i_OriSpriteBgWidth = RoundToInt(sprite_Bg->Width());
  i_OriSpriteBgHeight = RoundToInt(sprite_Bg->Height());

  for (E_Direction side : kSides) Rail(side)->Hide();
  sprite_Bg->Hide();
  SetActiveTimeBg(false);
  Invoke_DisableAddTimeBg();
}

// Building

const Table::StageInfo* PlayerBoard::Stage() { return IngameScene::CurStageInfo(); }

void PlayerBoard::SetInfo(ClientUser* user) {
  OwnerUser = user;
  Build();
  SetGBValue();
}

void PlayerBoard::SetBoardNextStage() {
  OwnerUser->DestoryAllGimmick();
  ForgetStage();
  Build();
}

// The size, the place and the supply rows already read are kept, and only the supply index goes
// back to the start. ForgetStage drops the rows as well.
void PlayerBoard::Reset() {
  AbilityRelease();
  CurSupplyIndex = 0;
  if (InfoTile) InfoTile->SetInfo();
  if (InfoBlock) InfoBlock->SetInfo();
  SetGimmick();
}

void PlayerBoard::Release() {
  if (InfoTile) InfoTile->Release();
  if (InfoBlock) InfoBlock->Release();
  ForgetStage();
}

void PlayerBoard::AbilityRelease() {
  list_RecallTile.clear();
  Pushes.Clear();
}

void PlayerBoard::ForgetStage() {
  CurSupplyIndex = 0;
  dic_listSupplyDol.clear();
  AbilityRelease();
}

void PlayerBoard::Build() {
  if (!Stage()) return;
  SetBoardBaseInfo();
  if (InfoBlock) InfoBlock->SetInfo();
  SetSupplyDol();
  SetGimmick();
}

void PlayerBoard::SetBoardBaseInfo() {
  CurWidth = Stage()->i_MapWidth;
  CurHeight = Stage()->i_MapHeight;
  // The centre is in cells counted from 0: a width of 7 gives 3, and a width of 8 gives 3.5,
  // between two columns.
  xCenterOff = (CurWidth - 1) * 0.5f;
  yCenterOff = (CurHeight - 1) * 0.5f;

  const Vec2 spare_cells(GameValue::BOARD_SIZE_X() - CurWidth, GameValue::BOARD_SIZE_Y() - CurHeight);
  if (spare_cells.x < 0 || spare_cells.y < 0) {
    GameLog::ErrorLog(
        Helper::GetAppendString("보드의 넓이나 높이값이 크다 = 넓이 : {0}, 높이 : {1}", CurWidth, CurHeight));
    return;
  }

  // A smaller map uses the lower left tiles, so the board moves to keep it in the middle.
  const Vec2 centered = Vec2(thisLocalPos) + spare_cells * (GameManager::TileSize * 0.5f);
  // With room for 9 by 9 cells, a map of 7 by 8 leaves (2, 1) to spare and moves the board one
  // tile right and half a tile up.
  vec_MainmapLocalPos = Vec3(centered, 0) + vec_AddPos + GameValue::BoardStandardPos();
  GetNode().SetLocalPosition(vec_MainmapLocalPos);

  if (InfoTile) InfoTile->SetInfo();
  FitFrames();
  GBV::ResetCalcPivotZero(GameManager::TileSize);
}

void PlayerBoard::FitFrames() {
  if (!board_Bg) return;
  const auto fit = [this](Sprite* frame, float margin) {
    if (!frame) return;
    // The margin is added once to each dimension, not once per side: a 7 by 8 map gets a frame of
    // 7 tiles plus 14 by 8 tiles plus 14.
    frame->SetSize(Vec2(IVec2(CurWidth, CurHeight) * GameManager::TileSize) + margin);
    // The sum undoes the shift that SetBoardBaseInfo gave the board, so a frame below the board's
    // node stays in the same place for every map size. vec_MainmapLocalPos must therefore be set
    // before this runs.
    frame->GetNode().SetLocalPosition(-vec_MainmapLocalPos + vec_AddPos + GameValue::BoardStandardPos());
  };
  fit(board_Bg, kFrameMargin);
  fit(board_TimeBg, kTimeFrameMargin);
  fit(board_AddTimeBg, kTimeFrameMargin);
}

void PlayerBoard::SetGimmick() {
  // A stage without gimmicks leaves the rails as they are. Otherwise all four sides are set up
  // from the first gimmick record of the stage.
  if (!Stage() || Stage()->list_Gimmick.empty()) return;
  for (E_Direction side : kSides) {
    Rail(side)->Show();
    Rail(side)->SetInfo(this, Stage()->list_Gimmick.front());
  }
  OwnerUser->SetGimmickInfo();
}

// Measures how far apart two neighbouring tiles are in world units: if that is half of TileSize,
// the scale is 0.5. The tiles must exist by then, which is why SetInfo builds first. If either
// tile is not found, the earlier values stay.
void PlayerBoard::SetGBValue() {
  const Node* row = GetNode().FindDescendant("Grid_Line_0");
  const Node* first = row ? row->FindChild("Tile(0,0)") : nullptr;
  const Node* second = row ? row->FindChild("Tile(1,0)") : nullptr;
  if (!first || !second) return;
  GBV::cellDist = glm::distance(first->Position(), second->Position());
  GBV::scaleRate = GBV::cellDist / GameManager::TileSize;
}

// Rails and cells

GimmickInfo* PlayerBoard::Rail(E_Direction side) const {
  // The order has to match the numeric values of E_Direction, as the side is used as an index. The
  // fifth entry answers null for a side without a rail.
  const Handle<GimmickInfo> by_side[] = {gimmick_L, gimmick_R, gimmick_U, gimmick_D, nullptr};
  return by_side[ToInt(side)];
}

Vec3 PlayerBoard::GetGimmickWorldPos(E_Direction side, int slot) const {
  return Rail(side) ? Rail(side)->GetWorldPos(slot) : Vec3();
}

BaseTile* PlayerBoard::GetBaseTile(int x, int y) const { return InfoTile ? InfoTile->GetBaseTile(x, y) : nullptr; }

bool PlayerBoard::IsEnableDrawTile(int x, int y) const {
  const BaseTile* tile = GetBaseTile(x, y);
  return tile && tile->IsDrawEnable();
}

// The tile is asked first, so the engine only hears of cells whose tile exists and can be drawn
// on.
bool PlayerBoard::IsEnableDraw(int x, int y) const { return IsEnableDrawTile(x, y) && OwnerUser->AbleToDraw(x, y); }

bool PlayerBoard::HasDol(int x, int y) const { return OwnerUser->HasDol(x, y); }

bool PlayerBoard::IsPushTile(POS cell) const {
  const BaseTile* tile = GetBaseTile(cell);
  return tile && tile->IsPushTile();
}

bool PlayerBoard::IsTileBroken(int x, int y, int damage) {
  const bool broken = InfoTile && InfoTile->IsBroken(x, y, damage);
  // In a paint mission the cell is painted whether or not the tile broke, and the damage is dealt
  // before that.
  if (IngameMission::GetIsMissionType(E_MissionTargetType::TilePaint)) {
    IngameScene::GameMode()->SetTilePaint(x, y, E_PaintType::Blue);
  }
  return broken;
}

bool PlayerBoard::PushDolByTile() { return Pushes.Push(*OwnerUser); }

// Looks

void PlayerBoard::SetSelected(int x, int y) {
  if (BaseTile* tile = GetBaseTile(x, y)) tile->SetSelected();
}

void PlayerBoard::ResetDrawTile(int x, int y, bool ok) {
  if (BaseTile* tile = GetBaseTile(x, y)) ok ? tile->ResetSelected() : tile->SetInvalid();
}

void PlayerBoard::SetHilight(int x, int y, bool active) {
  if (BaseTile* tile = GetBaseTile(x, y)) tile->SetActiveHilight(active);
}

void PlayerBoard::SetActiveBg() {
  sprite_Bg->Show();
  // The size starts from the width and height saved in OnCreate, not from the present ones, so
  // repeated calls do not make the background grow.
  sprite_Bg->SetSize({i_OriSpriteBgWidth + CurWidth * GameManager::TileSize - 1,
                      i_OriSpriteBgHeight + CurHeight * GameManager::TileSize - 1});
  sprite_Bg->GetNode().SetLocalPosition(-vec_MainmapLocalPos + vec_AddPos);
}

void PlayerBoard::SetActiveTimeBg(bool active) {
  if (board_TimeBg) board_TimeBg->SetShown(active);
}

void PlayerBoard::SetActiveAddTimeBg() {
  constexpr std::string_view kCall = "Invoke_DisableAddTimeBg";
  // A second call within the shown time would otherwise be cut short by the first one's timer.
  // Cancelling it gives the frame its full second again.
  CancelInvoke(kCall);
  if (board_AddTimeBg) board_AddTimeBg->Show();
  Invoke(kCall, kAddTimeShown, [this] { Invoke_DisableAddTimeBg(); });
}

void PlayerBoard::Invoke_DisableAddTimeBg() {
  if (board_AddTimeBg) board_AddTimeBg->Hide();
}

// Each round plays one shake and then calls this method with one repeat less. A count of 3 gives
// three shakes, and the fourth call, with 0, only puts the board back at rest. A call with 0 thus
// also stops a running shake.
void PlayerBoard::PlayShakeEffect(float amplitude_x, float amplitude_y, float duration, int repeat_count) {
  Tween::Cancel(LT_ShakeX);
  Tween::Cancel(LT_ShakeY);
  // Going back to rest before each round keeps the random offsets from adding up and the board
  // from drifting.
  GetNode().SetLocalPosition(vec_MainmapLocalPos);
  if (repeat_count <= 0) return;

  // A rest of 100 with an amplitude of 5 gives a target between 95 and 105, drawn anew for each
  // axis and round.
  const auto around = [](float rest, float amplitude) { return Random::Float(rest - amplitude, rest + amplitude); };
  if (amplitude_x > 0) {
    LT_ShakeX = Tween::MoveLocalX(GetNode(), around(vec_MainmapLocalPos.x, amplitude_x), duration).SetEase(Ease::Shake);
  }
  if (amplitude_y > 0) {
    LT_ShakeY = Tween::MoveLocalY(GetNode(), around(vec_MainmapLocalPos.y, amplitude_y), duration).SetEase(Ease::Shake);
  }
  // Only one of the two tweens carries on the chain. If both did, each round would start two more.
  // With no amplitude on either axis there is no tween, and the chain ends here.
  if (Tween* leading = LT_ShakeX ? LT_ShakeX : LT_ShakeY) {
    leading->OnComplete([=, this] { PlayShakeEffect(amplitude_x, amplitude_y, duration, repeat_count - 1); });
  }
}
