// Shows a shop row: its title, its one to four contents with their counts, and its price, red while the wallet does
// not reach it.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "ingame/popups/popup_base.h"

class Label;
class Sprite;
namespace Table {
struct ShopInfo;
}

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
  // Closes the window for the opener to carry the purchase on, or says that the wallet does not reach.
  void OnClicked_Buy();

  Handle<Label> label_Title;
  Handle<Sprite> sprite_TitleBox;
  Handle<Label> label_Desc;
  std::array<BuyDetailPack, 4> c_DetailPack;  // for rows of one, two, three and four contents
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
