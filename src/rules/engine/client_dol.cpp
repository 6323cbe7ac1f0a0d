/*
 * Ties a stone's view to its record and sets its depth by row.
 */
#include "rules/engine/client_dol.h"

#include "board/pieces/base_dol.h"
#include "data/game_value.h"

ClientDol::ClientDol(int object_id, int x, int y, BaseDol* dol) : SingleInfo{object_id, {x, y}}, Dol(dol) {
  if (dol) dol->ParentDol = this;
  SetDolSortOrder();
}

void ClientDol::SetDolSortOrder() {
  if (!Dol) return;
  i_BaseOrder = GameValue::LineOrder().at(drawPos.y);
  Dol->SetSortingOrder(i_BaseOrder);
}

// The list has its full length from the start, so cnt, not its size, tells how many members there
// are.
ClientBlock::ClientBlock() : Dols(GameValue::MAX_DRAW_CNT()) {}
