// Says that the wallet does not reach, in coins or in rubies.
#pragma once

#include <string>

#include "ingame/popups/popup_base.h"

class Label;

class PopupNotEnoughCoin final : public PopupBase {
 public:
  // Reads both texts anew, so that the window speaks the language chosen since it was last open.
  void Open(int CurPopupCount, Action _callBackClose) override;
  // After Open().
  void SetInfo(bool IsCoin);

  Handle<Label> label_Desc;

 private:
  std::string s_NotEnoughCoin, s_NotEnoughRuby;
};
