/*
 * Fills the purchase window from one shop row and decides what the buy button does. SetInfo keeps
 * only the row's address, so the row has to stay in place while the window is in use; the title,
 * contents, price and the later click all read it. Content pictures are borrowed from a pool,
 * noted in list_CreateSprite, and given back before each refill and on disabling. A purchase
 * within the wallet just closes this window, while any other opens the not-enough popup over it.
 */
#include "frontend/popups/popup_buy_detail.h"

#include "board/cache_resource.h"
#include "core/services/object_pool_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/types/item_type.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/records/meta.h"
#include "data/records/skills.h"
#include "data/table_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "frontend/lobby/collection_picture.h"
#include "frontend/popups/popup_not_enough_coin.h"
#include "frontend/popups/popup_scene.h"
#include "theme/palette.h"

namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr int kTitleBoxDigit = 5;
constexpr float kContentSize = 96.0f;
constexpr int kContentDepth = 10;  // over the content's well

constexpr Color kPriceShort{1.0f, 0.0f, 0.0f, 1.0f};

// The picture of a content, and the kind of template that shows it; no sprite when there is none.
struct ItemLook {
  std::string sprite;
  E_SpriteObject kind = E_SpriteObject::Goods;
};

// Has to agree with the pictures that CollectionPicture gives, since the kind picks the template
// on which the picture is shown.
E_SpriteObject CollectionKind(E_CollectionApplyType apply) {
  switch (apply) {
    case E_CollectionApplyType::Skill: return E_SpriteObject::SkillItem;
    case E_CollectionApplyType::Gimmick: return E_SpriteObject::Gimmick;
    case E_CollectionApplyType::Buff: return E_SpriteObject::Buff;
    case E_CollectionApplyType::Capsule: return E_SpriteObject::Capsule;
    default: return E_SpriteObject::Dol;
  }
}

// A missing row gives an empty name, which SetDetailInfo takes as "no picture".
template <class Row>
std::string PictureOf(const Row* row) {
  return row ? row->s_Resource : "";
}

ItemLook ItemPicture(int item_id) {
  const TableManager& tables = TableManager::Instance();
  // The first ids stand for the kinds of collection entry.
  const std::vector<std::string>& kinds = GameValue::CollecttionTypeResourceName();
  // Id 1 is the first name, kinds[0]. Ids up to 999 beyond the list's end give an empty name and
  // never reach the item tables. The template kind stays at its default, Goods.
  if (item_id >= 1 && item_id <= 999) return {item_id <= std::ssize(kinds) ? kinds[item_id - 1] : ""};
  switch (Helper::GetItemType(item_id)) {
    case E_ItemType::Collections: {
      const Table::CollectionInfo* row = tables.GetCollectionInfo(item_id);
      if (!row) return {};
      return {CollectionPicture(*row).value_or(""), CollectionKind(row->e_ApplyType)};
    }
    case E_ItemType::SkillItem: return {PictureOf(tables.GetSkillItemInfo(item_id)), E_SpriteObject::SkillItem};
    case E_ItemType::Goods: return {PictureOf(tables.GetGoodsInfo(item_id))};
    default: return {};
  }
}

}  // namespace

void PopupBuyDetail::Open(int CurPopupCount, Action _callBackClose) {
  PopupBase::Open(CurPopupCount, std::move(_callBackClose));
  GetNode().SetLocalScale(0.0f);
  Tween::Scale(GetNode(), 1.0f, kOpenSeconds).SetEase(Ease::InBounce);
}

// The pictures go back first; the zero scale keeps the window unseen until Open grows it again.
void PopupBuyDetail::OnDisable() {
  ReturnSprites();
  GetNode().SetLocalScale(0.0f);
}

void PopupBuyDetail::ReturnSprites() {
  // The list is emptied as it is read, so a second call, as when a refill is followed by closing,
  // cannot recycle a picture twice.
  for (const Handle<Node>& picture : std::exchange(list_CreateSprite, {})) {
    if (picture) ObjectPoolManager::Instance().Recycle(picture.Get());
  }
}

void PopupBuyDetail::SetInfo(const Table::ShopInfo& TableInfo) {
  // Set before the three steps below, which all read the row through this pointer.
  TableShopInfo = &TableInfo;
  SetTitle();
  SetDetailInfo();
  SetButtonInfo();
}

void PopupBuyDetail::SetTitle() {
  // Exactly one title is shown: a picture named by s_Resource for boxed rows, the row's name as
  // text for the others.
  const bool boxed = Helper::GetSubIndex(TableShopInfo->i_Index, 2) == kTitleBoxDigit;
  label_Title->GetNode().SetActive(!boxed);
  sprite_TitleBox->GetNode().SetActive(boxed);
  if (boxed) {
    sprite_TitleBox->SetSpriteName(TableShopInfo->s_Resource);
  } else {
    label_Title->SetText(TableShopInfo->s_Name());
  }
}

// Each count has its own layout: three contents use c_DetailPack[2]. With none, or more than four,
// every layout stays hidden.
void PopupBuyDetail::SetDetailInfo() {
  ReturnSprites();
  for (BuyDetailPack& pack : c_DetailPack) pack.obj_Parent->Hide();
  const std::vector<Table::ShopBuyItemInfo>& contents = TableShopInfo->Array_BuyInfo;
  const int count = static_cast<int>(contents.size());
  if (count < 1 || count > std::ssize(c_DetailPack)) return;
  BuyDetailPack& pack = c_DetailPack[count - 1];
  pack.obj_Parent->Show();
  // Also bounded by the places that the layout really has, as Array_Detail is a vector of any
  // length.
  for (int i = 0; i < count && i < std::ssize(pack.Array_Detail); ++i) {
    const Table::ShopBuyItemInfo& item = contents[i];
    BuyDetailInfo& detail = pack.Array_Detail[i];
    // Cleared before the checks, so a content that is skipped for want of a picture does not keep
    // the count of an earlier row.
    detail.label->SetText("");
    const ItemLook look = ItemPicture(item.i_ItemId);
    if (look.sprite.empty()) continue;
    Sprite* picture = CacheResource::Instance().SpawnSprite(look.kind, detail.trans.Get());
    if (!picture) continue;
    // Noted right after spawning, so that ReturnSprites finds it whatever follows.
    list_CreateSprite.emplace_back(picture->GetNode());
    picture->SetSpriteName(look.sprite);
    picture->SetSize(Vec2(kContentSize));
    picture->SetDepth(kContentDepth);
    // Some templates carry a second sprite in a child of this name; one depth more keeps it over
    // its parent.
    if (Node* inner = picture->GetNode().FindChild("Sprite")) {
      if (Sprite* sprite = inner->Get<Sprite>()) sprite->SetDepth(kContentDepth + 1);
    }
    // Equal bounds of 3 read "x 3", while 1 and 3 read "x 1~3".
    detail.label->SetText(item.i_MinCount == item.i_MaxCount
                              ? Helper::GetAppendString("x {0}", item.i_MinCount)
                              : Helper::GetAppendString("x {0}~{1}", item.i_MinCount, item.i_MaxCount));
  }
}

// Any currency other than rubies and cash gets the coin button, matching the default in
// IsAffordable.
void PopupBuyDetail::SetButtonInfo() {
  obj_BuyCoin->Hide();
  obj_BuyRuby->Hide();
  obj_BuyCash->Hide();
  switch (TableShopInfo->e_BuyMoney) {
    case E_Money::Ruby: obj_BuyRuby->Show(); break;
    case E_Money::Cash: obj_BuyCash->Show(); break;
    default: obj_BuyCoin->Show(); break;
  }
  label_BuyCount->SetText(Helper::GetAppendString("{0:N0}", TableShopInfo->i_Price));
  // The colour is worked out once per SetInfo and does not follow the wallet afterwards.
  label_BuyCount->SetColor(IsAffordable() ? kWhite : kPriceShort);
  obj_Sale->SetActive(TableShopInfo->i_DcRate > 0);
  if (TableShopInfo->i_DcRate > 0) label_Sale->SetText(Helper::GetAppendString("{0:N0}%", TableShopInfo->i_DcRate));
}

// A balance equal to the price is enough. Cash is not held in the wallet, so it always passes and
// is never shown in red.
bool PopupBuyDetail::IsAffordable() const {
  switch (TableShopInfo->e_BuyMoney) {
    case E_Money::Ruby: return MyPlayerPrefs::Ruby() >= TableShopInfo->i_Price;
    case E_Money::Cash: return true;
    default: return MyPlayerPrefs::Coin() >= TableShopInfo->i_Price;
  }
}

void PopupBuyDetail::OnClicked_Buy() {
  if (!IsTop() || !TableShopInfo) return;
  // Checked again at the click, as the balance may have changed since the window was filled.
  if (IsAffordable()) {
    OnClose(true);
    return;
  }
  // Cash never gets this far, so false stands for rubies here. This window stays open beneath the
  // new one.
  const bool is_coin = TableShopInfo->e_BuyMoney == E_Money::Coin;
  if (auto* popup = PopupScene::Instance().Open<PopupNotEnoughCoin>(E_Popup::NotEnoughCoin)) popup->SetInfo(is_coin);
}
