/*
 * Fits a row of slot anchors to the board's current size and tells where each slot lies. SetInfo
 * spaces the anchors, shows those in use, moves the rail beside the board and records a place past
 * each end. The getters only read what it left, and until then they give null or zero.
 */
#include "board/gimmick_info.h"

#include "board/player_board.h"
#include "core/game_manager.h"
#include "data/table_manager.h"

void GimmickInfo::SetInfo(PlayerBoard* board, std::string_view gimmick_id) {
  if (!TableManager::Instance().GetGimmickInfo(gimmick_id)) return;
  OwnerBoard = board;
  const int count = static_cast<int>(Array_Gimmick.size());
  // Ten slots beside a board seven rows high leave slots 0 to 6 in use.
  i_Max = std::min(count, IsUpright() ? board->CurHeight : board->CurWidth);

  // The slots are only anchors; nothing of them is drawn.
  for (int slot = 0; slot < count; ++slot) {
    Sprite& anchor = *Array_Gimmick[slot];
    // The offset is taken against all the slots, so slot n keeps its place when the board is
    // smaller.
    anchor.GetNode().SetLocalPosition(Along() * CellOffset(slot, count));
    anchor.SetEnabled(false);
    anchor.SetShown(slot < i_Max);
  }
  GetNode().SetLocalPosition(PlaceBesideBoard());
  RecordEnds(count);
}

void GimmickInfo::RecordEnds(int count) {
  const Vec3 first = Along() * CellOffset(-1, count);
  // The far end follows the slots in use: with seven of them it is the place of slot 7, even if a
  // hidden anchor stands there.
  const Vec3 last = Along() * CellOffset(i_Max, count);
  if (IsUpright()) {
    ExceptionBottomPos = first;
    ExceptionTopPos = last;
  } else {
    ExceptionLeftPos = first;
    ExceptionRightPos = last;
  }
}

Vec3 GimmickInfo::PlaceBesideBoard() const {
  const bool far_side = e_PosType == E_Direction::Right || e_PosType == E_Direction::Up;
  const float outwards = far_side ? GameManager::TileSize : -GameManager::TileSize;
  const POS edge = far_side ? POS(OwnerBoard->CurWidth - 1, OwnerBoard->CurHeight - 1) : POS();
  const BaseTile* tile = OwnerBoard->GetBaseTile(edge);
  if (!tile) return {};
  if (IsUpright()) return {tile->GetNode().LocalPosition().x + outwards, 0, 0};
  // The height comes from the tile's parent, because the row carries it; the x above is the tile's
  // own.
  return {0, tile->GetNode().Parent()->LocalPosition().y + outwards, 0};
}

Node* GimmickInfo::GetGimmicBgTransform(int slot) const {
  return slot >= 0 && slot < i_Max ? &Array_Gimmick[slot]->GetNode() : nullptr;
}

Vec3 GimmickInfo::GetWorldPos(int slot) const {
  const Node* anchor = GetGimmicBgTransform(slot);
  return anchor ? anchor->Position() : Vec3();
}

Vec3 GimmickInfo::GetPostion(int slot, bool beyond_ends) const {
  if (GetGimmicBgTransform(slot)) return GetGimmicBgTransform(slot)->LocalPosition();
  if (!beyond_ends) return {};
  // Any slot too high gives the same far end, however far out it is.
  if (slot < 0) return IsUpright() ? ExceptionBottomPos : ExceptionLeftPos;
  return IsUpright() ? ExceptionTopPos : ExceptionRightPos;
}
