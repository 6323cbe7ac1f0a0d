// Tells the player that coins or rubies are needed, and leads to the shop page.
#pragma once

#include "ingame/popups/popup_base.h"

class Label;

class PopupBuyCoin final : public PopupBase {
 public:
  void SetInfo(bool IsCoin);
  void OnClicked_Ok();

  Handle<Label> label_Ok, label_BuyCoinDesc, label_BuyRubyDesc;  // each description sits in its own group
};
