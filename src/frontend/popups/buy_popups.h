// The windows of the shop's side: a hint that coins or rubies are needed, a wallet that does not reach, one received
// item with its piece gauge, and a shop row with its contents and price.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "ingame/popups/popup_base.h"

class Label;
class Sprite;
namespace Table {
struct ShopInfo;
}

class PopupBuyCoin final : public PopupBase {
 public:
  void SetInfo(bool IsCoin);
  void OnClicked_Ok();

  Handle<Label> label_Ok, label_BuyCoinDesc, label_BuyRubyDesc;
};

class PopupNotEnoughCoin final : public PopupBase {
 public:
  void OnCreate() override;
  void SetInfo(bool IsCoin);

  Handle<Label> label_Desc;

 private:
  std::string s_NotEnoughCoin, s_NotEnoughRuby;
};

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
  // A skill or a buff: the window shakes, the picture springs up, and then the gauge fills.
  void PlayReveal(Sprite& picture, int ItemIndex);
  Routine Coroutine_Gauge(int ItemIndex);
};

class PopupBuyDetail final : public PopupBase {
 public:
  struct BuyDetailInfo {
    Handle<Node> trans;  // where the content's picture is spawned
    Handle<Label> label;
  };
  struct BuyDetailPack {
    Handle<Node> obj_Parent;
    std::vector<BuyDetailInfo> Array_Detail;
  };

  void Open(int CurPopupCount, Action _callBackClose) override;
  void OnDisable() override;
  void SetInfo(const Table::ShopInfo& TableInfo);
  void OnClicked_Buy();

  Handle<Label> label_Title;
  Handle<Sprite> sprite_TitleBox;
  Handle<Label> label_Desc;
  std::array<BuyDetailPack, 4> c_DetailPack;
  Handle<Node> obj_BuyCoin, obj_BuyRuby, obj_BuyCash;
  Handle<Label> label_BuyCount;
  Handle<Node> obj_Sale;
  Handle<Label> label_Sale;

 private:
  void SetTitle();
  void SetDetailInfo();
  void SetButtonInfo();
  bool IsAffordable() const;
  void ReturnSprites();

  const Table::ShopInfo* TableShopInfo = nullptr;
  std::vector<Handle<Node>> list_CreateSprite;  // back to their pool on closing
};
