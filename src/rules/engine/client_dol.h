// The board engine's records of the stones. A stone's view is a BaseDol; these say where it stands in the rules.
#pragma once

#include <vector>

#include "core/types/pos.h"
#include "engine/scene/handle.h"

class BaseDol;

enum class E_DolState { None, Empty, Fall, Firm };

struct SingleInfo {
  int objId = -1;
  POS drawPos{-1, -1};
};

// The stone of one cell.
struct ClientDol final : Object, SingleInfo {
  // Links the stone, if there is one, back to this record.
  ClientDol(int object_id, int x, int y, BaseDol* dol);

  // Gives the stone the drawing depth of its row.
  void SetDolSortOrder();

  int i_GroupId = -1;  // an index into ClientUser::ClientBlocks, or -1
  E_DolState e_DolStat = E_DolState::None;
  int i_BaseOrder = 0;
  Handle<BaseDol> Dol;
  bool IsMove = false;
};

// Stones that were drawn together and fall together.
struct ClientBlock {
  ClientBlock();

  static inline int number = 0;

  int grpId = number++;
  int cnt = 0;  // members in use; 0 marks a free slot
  std::vector<Handle<ClientDol>> Dols;
};
