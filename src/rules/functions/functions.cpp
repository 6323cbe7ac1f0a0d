/*
 * Carries out the effect of each kind of stone function. SetInfo() fetches the kind's table row
 * through Load(), and ApplyInfo() answers 0 when there is none. Otherwise BaseFunc::ApplyInfo()
 * counts one application down, and the effect goes to the board's user, the game mode, the timer
 * or the scene. An early 0 ends the function even if applications were left. RandBoxFunc places
 * nothing itself but keeps its draw for GetDolInPlace().
 */
#include "rules/functions/functions.h"

#include "board/base_tile.h"
#include "board/player_board.h"
#include "core/services/sound_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"
#include "rules/mode/ingame_timer.h"
#include "rules/skills/base_skill.h"

namespace {

// The lines that a range covers around a centre: -1 is all of them, and below that none.
struct Extent {
  // The range is halved as a whole number and cut off at the board's edge. On 8 lines, range 3
  // around 4 covers 3 to 5, around 0 only 0 to 1, and range 4 covers as much as 5. Below -1 the
  // defaults stay, with last before first, so loops over it do not run.
  Extent(int range, int center, int size) {
    if (range < -1) return;
    first = range == -1 ? 0 : std::max(0, center - range / 2);
    last = range == -1 ? size - 1 : std::min(size - 1, center + range / 2);
  }

  int first = 0;
  int last = -1;
};

E_PaintType OtherColour(E_PaintType colour) {
  return colour == E_PaintType::Red ? E_PaintType::Blue : E_PaintType::Red;
}

BaseTile* AnyTilePainted(E_PaintType preferred, E_PaintType fallback) {
  BaseTile* tile = IngameMission::GetRandomPaintTile(nullptr, preferred);
  return tile ? tile : IngameMission::GetRandomPaintTile(nullptr, fallback);
}

}  // namespace

void BombFunc::SetInfo(int item_index, PlayerBoard* board) {
  BombInfo = Load<Table::zFuncBomb>(item_index, board);
  // Must follow Load(), since the base's SetInfo() sets the count to 1.
  if (BombInfo) i_ApplyCount = BombInfo->i_ApplyCount;
}

int BombFunc::ApplyInfo(POS cur_pos) {
  if (!BombInfo || !BoardInfo) return 0;
  const int uses_left = BaseFunc::ApplyInfo(cur_pos);

  // The blast may turn its own stone into another, which ends this object: nothing below touches it.
  const Table::zFuncBomb& bomb = *BombInfo;
  // User and table row are taken as references to objects outside this one, and the count is
  // already in a local, so the rest can run after this object is gone.
  ClientUser& user = *BoardInfo->OwnerUser;
  const std::vector<int> cells =
      Helper::GetScopePos(bomb.Array_Pos, cur_pos, BoardInfo->CurWidth, BoardInfo->CurHeight);
  // Both lists are local copies made before the first hit, so nothing that ClearCliBlock() sets
  // off can change them.
  const std::vector<int> edges = Helper::GetGimmickScopePos();
  for (const int code : cells) {
    user.ClearCliBlock(POS::FromCode(code), E_AttackType::Bomb, bomb.i_Damage, bomb.s_EffectName);
  }
  user.DeleteGimmicksByBomb(edges);
  SoundManager::Instance().Play(E_SoundIndex::Bomb);
  return uses_left;
}

int BombFunc::GetEffectParam() {
  if (!BombInfo || !BoardInfo) return 0;
  // Half the scope, rounded down, is the reach to each side of the centre: a size of 5 gives 2.
  return i_effectParam = Helper::GetScopeSize(BombInfo->Array_Pos) / 2;
}

void TurnFunc::SetInfo(int item_index, PlayerBoard* board) { TurnInfo = Load<Table::zFuncTurn>(item_index, board); }

int TurnFunc::ApplyInfo(POS cur_pos) {
  if (!TurnInfo) return 0;
  IngameScene::GameMode()->UpdateModeCount(TurnInfo->i_AddTurn);
  return BaseFunc::ApplyInfo(cur_pos);
}

void TimeFunc::SetInfo(int item_index, PlayerBoard* board) { TimeInfo = Load<Table::zFuncTime>(item_index, board); }

int TimeFunc::ApplyInfo(POS cur_pos) {
  if (!TimeInfo) return 0;
  IngameTimer::AddPlayTime(TimeInfo->f_AddTime);
  return BaseFunc::ApplyInfo(cur_pos);
}

void ExpFunc::SetInfo(int item_index, PlayerBoard* board) { ExpInfo = Load<Table::zFuncExp>(item_index, board); }

int ExpFunc::ApplyInfo(POS cur_pos) { return ExpInfo ? BaseFunc::ApplyInfo(cur_pos) : 0; }

void MoneyFunc::SetInfo(int item_index, PlayerBoard* board) { MoneyInfo = Load<Table::zFuncMoney>(item_index, board); }

int MoneyFunc::ApplyInfo(POS cur_pos) { return MoneyInfo ? BaseFunc::ApplyInfo(cur_pos) : 0; }

void PaintFunc::SetInfo(int item_index, PlayerBoard* board) { PaintInfo = Load<Table::zFuncPaint>(item_index, board); }

int PaintFunc::ApplyInfo(POS cur_pos) {
  if (!PaintInfo || !BoardInfo) return 0;
  const int uses_left = BaseFunc::ApplyInfo(cur_pos);

  POS center = cur_pos;
  // The row may ask for a picked tile as the centre instead of the stone's own cell. If no tile
  // qualifies, nothing is painted and the function is used up.
  if (PaintInfo->b_FindPos) {
    const BaseTile* tile = GetRandTargetTile();
    if (!tile) return 0;
    center = POS(tile->IndexPos);
  }
  // The two axes are independent: a range of -1 across and 1 up paints the whole row of the
  // centre, because 1 / 2 is 0.
  const Extent columns(PaintInfo->i_RangeX, center.x, BoardInfo->CurWidth);
  const Extent rows(PaintInfo->i_RangeY, center.y, BoardInfo->CurHeight);
  for (int y = rows.first; y <= rows.last; ++y) {
    for (int x = columns.first; x <= columns.last; ++x) IngameScene::GameMode()->SetTilePaint(x, y, PaintInfo->e_Paint);
  }
  return uses_left;
}

// Red or blue looks for an unpainted tile first and then for one of the opposite colour, so it
// does not pick its own. None looks for a painted tile, with one colour drawn first and the other
// as the fallback. Any other paint has no target.
BaseTile* PaintFunc::GetRandTargetTile() const {
  using enum E_PaintType;
  const E_PaintType paint = PaintInfo->e_Paint;
  if (paint == Red || paint == Blue) return AnyTilePainted(None, OtherColour(paint));
  if (paint != None) return nullptr;
  const E_PaintType colour = Random::Int(0, 2) == 0 ? Blue : Red;
  return AnyTilePainted(colour, OtherColour(colour));
}

void RandBoxFunc::SetInfo(int item_index, PlayerBoard* board) {
  RandBoxInfo = Load<Table::zFuncRandBox>(item_index, board);
}

// The drawn stone cannot stand on the cell while the box's own stone does: the board engine sets it there afterwards.
int RandBoxFunc::ApplyInfo(POS cur_pos) {
  // Cleared first, so that after a failed application GetDolInPlace() is empty and does not repeat
  // an earlier draw.
  drawn_.clear();
  if (!RandBoxInfo) return 0;
  const int uses_left = BaseFunc::ApplyInfo(cur_pos);
  if (RandBoxInfo->Array_Dol.empty()) {
    GameLog::WarningLog(
        Helper::GetAppendString("RandBoxItem의 정보가 잘못되었다 - ItemIndex : {0}", RandBoxInfo->i_NextItem));
    return 0;
  }
  const std::string content = RandBoxInfo->GetRandDol();
  if (content.empty()) {
    GameLog::ErrorLog("RandBoxItem - ApplyInfo() : 랜덤 돌 정보가 없습니다.");
    return 0;
  }
  drawn_ = content;
  return uses_left;
}

void SkillGaugeFunc::SetInfo(int item_index, PlayerBoard* board) {
  TableInfo = Load<Table::zFuncSkillGauge>(item_index, board);
}

int SkillGaugeFunc::ApplyInfo(POS cur_pos) {
  if (!TableInfo) return 0;
  const int uses_left = BaseFunc::ApplyInfo(cur_pos);
  const BaseGameMode& mode = *IngameScene::GameMode();
  // With no skill slot set there is no gauge to feed, but the application still counts as used.
  if (mode.i_SetSkillSlotIndex < 0) return uses_left;

  // The table gives a percentage: 25 becomes 0.25, which for a full gauge of 30 is 7.5 and is cut
  // to 7 by the cast below.
  const float share = TableInfo->GetAddGauge() * 0.01f;
  if (!TableInfo->b_Percent) return uses_left;
  for (const int slot : {0, 1}) {
    const BaseSkill* skill = mode.UseSkill[slot];
    if (skill) IngameScene::Instance().PlayEffectLineClear(slot, static_cast<int>(share * skill->i_MaxGuage));
  }
  return uses_left;
}
