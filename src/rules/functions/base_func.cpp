/*
 * Turns a stone's index into a ready function object: the index gives the kind, the kind gives the
 * class, and the virtual SetInfo() then loads that class's table row. An index of no known kind
 * gives null.
 */
#include "rules/functions/base_func.h"

#include "board/pieces/base_dol.h"
#include "board/player_board.h"
#include "data/table_manager.h"
#include "rules/functions/functions.h"

namespace {

constexpr int kIdsPerKind = 1000;

std::unique_ptr<BaseFunc> Make(E_FuncLinkType kind) {
  switch (kind) {
    case E_FuncLinkType::Bomb: return std::make_unique<BombFunc>();
    case E_FuncLinkType::Turn: return std::make_unique<TurnFunc>();
    case E_FuncLinkType::Time: return std::make_unique<TimeFunc>();
    case E_FuncLinkType::Exp: return std::make_unique<ExpFunc>();
    case E_FuncLinkType::Money: return std::make_unique<MoneyFunc>();
    case E_FuncLinkType::Paint: return std::make_unique<PaintFunc>();
    case E_FuncLinkType::RandBox: return std::make_unique<RandBoxFunc>();
    case E_FuncLinkType::SkillGaugeAdd: return std::make_unique<SkillGaugeFunc>();
    default: return nullptr;
  }
}

}  // namespace

// Each kind owns a block of a thousand indices: 3000 to 3999 all divide down to 3.
E_FuncLinkType BaseFunc::KindOf(int post_index) { return static_cast<E_FuncLinkType>(post_index / kIdsPerKind); }

std::unique_ptr<BaseFunc> BaseFunc::Create(int post_index, BaseDol* parent, PlayerBoard* board) {
  const E_FuncLinkType kind = KindOf(post_index);
  std::unique_ptr<BaseFunc> function = Make(kind);
  // Needs no null test, because Make() always builds an object for this kind.
  if (kind == E_FuncLinkType::Bomb) function->SetParentDol(parent);
  if (function) function->SetInfo(post_index, board);
  return function;
}

void BaseFunc::SetParentDol(BaseDol* parent) { dol_Parent = parent; }

void BaseFunc::SetInfo(int item_index, PlayerBoard* board) {
  // FuncInfo stays null for such an index, so Load() answers null and the function has no row to
  // work from.
  if (item_index <= 0) return;
  FuncInfo = TableManager::Instance().GetFuncInfo(item_index);
  BoardInfo = board;
  i_ApplyCount = 1;
}
