// A function that a stone carries and that fires when the stone dies. The stone's view owns it; the board engine
// applies it once a pass, and removes the stone when no application is left.
#pragma once

#include <memory>
#include <string>

#include "core/types/pos.h"
#include "data/enums.h"
#include "engine/scene/handle.h"

class BaseDol;
class PlayerBoard;

namespace Table {
struct zFunc;
}

class BaseFunc {
 public:
  // The function that a stone's i_PostIndex names, set up; null when it names none.
  static std::unique_ptr<BaseFunc> Create(int post_index, BaseDol* parent, PlayerBoard* board);

  // The kind of function that an index names.
  static E_FuncLinkType KindOf(int post_index);

  virtual ~BaseFunc() = default;

  virtual void SetParentDol(BaseDol* parent);
  virtual void SetInfo(int item_index, PlayerBoard* board);

  // Answers the applications left.
  virtual int ApplyInfo(POS /*cur_pos*/) { return --i_ApplyCount; }

  // The stone that takes the cell once the last application has removed this function's own; none for most kinds.
  virtual std::string GetDolInPlace() const { return {}; }

  // For the stone's death effect.
  virtual int GetEffectParam() { return i_effectParam; }
  int GetApplyCount() const { return i_ApplyCount; }

  const Table::zFunc* FuncInfo = nullptr;
  Handle<PlayerBoard> BoardInfo;
  int i_ApplyCount = 1;
  Handle<BaseDol> dol_Parent;
  int i_effectParam = 0;

 protected:
  // The base's SetInfo(); answers the row when it is of that kind.
  template <class Row>
  const Row* Load(int item_index, PlayerBoard* board) {
    BaseFunc::SetInfo(item_index, board);
    return dynamic_cast<const Row*>(FuncInfo);
  }
};
