// Shows one received item with its count; for a collection entry it fills the entry's piece gauge up to the pieces it
// now has.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"
#include "ingame/popups/popup_base.h"

class Label;
class Sprite;

class PopupBuyConfirm final : public PopupBase {
 public:
  static constexpr int i_MaxGuageWidth = 138;

  void Open(int CurPopupCount, Action _callBackClose) override;
  void OnDisable() override;
  void SetInfo(int ItemIndex, int Count, std::string_view MsgKey);

  Handle<Sprite> sprite_SkillItem, sprite_GoodsItem, sprite_DolCollection, sprite_GimmickCollection,
      sprite_BuffCollection, sprite_CapsuleCollection;
  Handle<Label> label_Count, label_BuyConfirm;
  Handle<Node> obj_New, obj_Gauge, obj_GaugeLevelUpBg, obj_GaugeLevelUp;
  Handle<Sprite> sprite_Guage;
  Handle<Label> label_GaugeCount;

 private:
  std::array<Sprite*, 6> Pictures() const;
  void SetCollectionInfo(int ItemIndex);
  // A skill or a buff: the window shakes, the picture springs up, and then the gauge fills.
  void PlayReveal(Sprite& picture, int ItemIndex);
  Routine Coroutine_Gauge(int ItemIndex);
};
