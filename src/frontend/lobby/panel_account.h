// The lobby's account bar: the nickname, the season's leader and the wallet. A layout may leave the wallet out.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Label;

class Panel_Account final : public Component {
 public:
  static constexpr std::string_view kNickNameChangedKey = "NickNameChanged";

  void OnCreate() override;
  void SetInfo();
  void SetAccoutInfo();
  void SetCoin();
  void SetRuby();
  void SetKey();

  void OnClicked_Money();
  void OnClicked_AccountInfo();
  void UpdateRemainTime() {}  // the account bar shows no remaining time

  Handle<Label> label_AccountInfo;
  Handle<Label> label_NoteName;  // says that the nickname can be changed, until it has been
  Handle<Label> label_No1Score, label_No1Name;
  Handle<Label> label_Coin, label_Ruby, label_Key;
};
