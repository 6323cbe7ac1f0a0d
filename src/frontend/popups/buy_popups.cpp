/*
 * Runs four shop popups, each opened first and then filled through its SetInfo. PopupBuyConfirm
 * shows one item: skills and buffs from the collection are revealed by a chain of tweens that ends
 * in the gauge routine, while other collection entries start the gauge at once. PopupBuyDetail
 * keeps a pointer to its shop row, draws the contents with pooled sprites, and on a click either
 * closes or opens PopupNotEnoughCoin. Because the windows are used again, their OnDisable undoes
 * what an opening left behind: running tweens and routines in the one, borrowed sprites in the
 * other.
 */
#include "frontend/popups/buy_popups.h"

#include "board/cache_resource.h"
#include "core/services/object_pool_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_collection.h"
#include "core/state/my_player_prefs.h"
#include "core/types/item_type.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/records/meta.h"
#include "data/records/pieces.h"
#include "data/records/skills.h"
#include "data/table_manager.h"
#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/popups/popup_scene.h"
#include "theme/palette.h"

namespace {

constexpr float kGaugeSeconds = 2.0f;
constexpr float kConfirmOpenSeconds = 0.5f;
constexpr float kDetailOpenSeconds = 0.3f;
// The window shakes, then the picture springs up.
constexpr float kShakeDegrees = 5.0f;
constexpr float kShakeSeconds = 0.1f;
constexpr int kShakeRuns = 3;
constexpr float kShakeDelay = 0.5f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kRevealDelay = 0.8f;
constexpr int kTitleBoxDigit = 5;
constexpr float kContentSize = 96.0f;
constexpr int kContentDepth = 10;  // over the content's well

constexpr Color kPriceShort{1.0f, 0.0f, 0.0f, 1.0f};

const TableManager& Tables() { return TableManager::Instance(); }

// The picture that a table row names; none without a row.
template <class Row>
std::string PictureOf(const Row* row) {
  return row ? row->s_Resource : "";
}

void ShowPicture(Sprite& sprite, const std::string& picture) {
  sprite.GetNode().Show();
  sprite.SetSpriteName(picture);
}

// Shows the row's picture at full size, as the window's template draws goods and skill items; nothing without a row.
template <class Row>
void ShowFullSize(Sprite& sprite, const Row* row) {
  if (!row) return;
  ShowPicture(sprite, row->s_Resource);
  sprite.GetNode().SetLocalScale(1.0f);
}

// The picture of a collection entry, by what it applies to.
std::string CollectionPicture(const Table::CollectionInfo& row) {
  // The key is a number for the skill and buff tables and a string for the others, so both forms
  // are prepared before the type is known.
  const std::string& key = row.s_ApplyIndex;
  int number = 0;
  Helper::GetIsIntByString(key, number);
  switch (row.e_ApplyType) {
    case E_CollectionApplyType::Skill: return PictureOf(Tables().GetSkillInfo(number));
    case E_CollectionApplyType::Buff: return PictureOf(Tables().GetBuffInfo(number));
    case E_CollectionApplyType::Gimmick: return PictureOf(Tables().GetGimmickInfo(key));
    case E_CollectionApplyType::Capsule: return PictureOf(Tables().GetCapsuleInfo(key));
    default: return PictureOf(Tables().GetDolInfo(key));
  }
}

// The kind keeps its default of Goods where only a sprite is given, as for goods and for the
// lowest item ids.
struct ItemLook {
  std::string sprite;
  E_SpriteObject kind = E_SpriteObject::Goods;
};

E_SpriteObject CollectionKind(E_CollectionApplyType apply) {
  switch (apply) {
    case E_CollectionApplyType::Skill: return E_SpriteObject::SkillItem;
    case E_CollectionApplyType::Gimmick: return E_SpriteObject::Gimmick;
    case E_CollectionApplyType::Buff: return E_SpriteObject::Buff;
    case E_CollectionApplyType::Capsule: return E_SpriteObject::Capsule;
    default: return E_SpriteObject::Dol;
  }
}

// The picture of any item of a shop row, and the kind of template that shows it; no sprite when there is none.
ItemLook ItemPicture(int item_id) {
  const std::vector<std::string>& kinds = GameValue::CollecttionTypeResourceName();
  // Ids from 1 to 999 are places in the list of kinds, counted from one: id 1 takes kinds[0]. An
  // id past the end of the list gets an empty sprite, which callers take as nothing to draw. This
  // range is settled before Helper::GetItemType is asked.
  if (item_id >= 1 && item_id <= 999) return {item_id <= std::ssize(kinds) ? kinds[item_id - 1] : ""};
  switch (Helper::GetItemType(item_id)) {
    case E_ItemType::Collections: {
      const Table::CollectionInfo* row = Tables().GetCollectionInfo(item_id);
      if (!row) return {};
      return {CollectionPicture(*row), CollectionKind(row->e_ApplyType)};
    }
    case E_ItemType::SkillItem: return {PictureOf(Tables().GetSkillItemInfo(item_id)), E_SpriteObject::SkillItem};
    case E_ItemType::Goods: return {PictureOf(Tables().GetGoodsInfo(item_id))};
    default: return {};
  }
}

}  // namespace

// Coins or rubies are needed

void PopupBuyCoin::SetInfo(bool IsCoin) {
  // The parents are switched rather than the labels, so that whatever stands beside each text
  // comes and goes with it.
  label_BuyCoinDesc->GetNode().Parent()->SetActive(IsCoin);
  label_BuyRubyDesc->GetNode().Parent()->SetActive(!IsCoin);
}

void PopupBuyCoin::OnClicked_Ok() {
  if (!IsTop()) return;
  SoundManager::Instance().Play(E_SoundIndex::Click);
  // The popups are closed before the lobby turns to its shop page. Where no LobbyScene is found,
  // closing them is all that happens.
  PopupScene::Instance().CloseAll(false);
  if (LobbyScene* lobby = World::Find<LobbyScene>()) lobby->OnClickedLobbyMenu(E_LobbyPage::Page_Shop);
}

// The wallet does not reach

void PopupNotEnoughCoin::OnCreate() {
  s_NotEnoughCoin = Helper::GetLangString("UI_NotEnoughCoin");
  s_NotEnoughRuby = Helper::GetLangString("UI_NotEnoughRuby");
}

void PopupNotEnoughCoin::SetInfo(bool IsCoin) { label_Desc->SetText(IsCoin ? s_NotEnoughCoin : s_NotEnoughRuby); }

// One received item

void PopupBuyConfirm::Open(int CurPopupCount, Action _callBackClose) {
  PopupBase::Open(CurPopupCount, std::move(_callBackClose));
  // The window starts at zero size and springs open. The New mark and the gauge are hidden here
  // and come back only through the reveal or Coroutine_Gauge, so SetInfo has to follow Open and
  // not precede it.
  GetNode().SetLocalScale(0.0f);
  Tween::Scale(GetNode(), 1.0f, kConfirmOpenSeconds).SetEase(Ease::InBounce);
  obj_New->Hide();
  obj_Gauge->Hide();
}

void PopupBuyConfirm::OnDisable() {
  // Closing in the middle of the shake would leave the window tilted, so the rotation is reset
  // along with stopping the tweens.
  GetNode().SetLocalRotation(Quat());
  for (TweenComponent* tween : GetNode().GetAllInChildren<TweenComponent>(true)) tween->SetEnabled(false);
  Tween::Cancel(GetNode());
  // A picture still to spring up would otherwise start its gauge in the next opening, over another item.
  for (Sprite* picture : Pictures()) Tween::Cancel(picture->GetNode());
  GetNode().SetLocalScale(0.0f);
  StopAllRoutines();
}

// Chooses one of the six pictures by the item's type, after hiding them all, since the last item
// may have used another. A missing table row leaves them hidden, but the count and the message are
// still set below.
void PopupBuyConfirm::SetInfo(int ItemIndex, int Count, std::string_view MsgKey) {
  for (Sprite* picture : Pictures()) picture->GetNode().Hide();
  // A skill or a buff before may have left it hidden.
  label_Count->GetNode().Show();

  switch (Helper::GetItemType(ItemIndex)) {
    case E_ItemType::Collections: {
      const Table::CollectionInfo* row = Tables().GetCollectionInfo(ItemIndex);
      if (!row) break;
      const std::string picture = CollectionPicture(*row);
      switch (row->e_ApplyType) {
        case E_CollectionApplyType::Skill:
        case E_CollectionApplyType::Buff: {
          Sprite& shown = row->e_ApplyType == E_CollectionApplyType::Skill ? *sprite_SkillItem : *sprite_BuffCollection;
          // This leaves only the inner switch: without a picture there is neither reveal nor
          // gauge, and the count stays visible.
          if (picture.empty()) break;
          ShowPicture(shown, picture);
          // The count is hidden until the picture has sprung up. Its text is still written at the
          // end of SetInfo, so the reveal only has to show the label.
          label_Count->GetNode().Hide();
          PlayReveal(shown, ItemIndex);
          break;
        }
        default: {
          Sprite& shown = row->e_ApplyType == E_CollectionApplyType::Gimmick   ? *sprite_GimmickCollection
                          : row->e_ApplyType == E_CollectionApplyType::Capsule ? *sprite_CapsuleCollection
                                                                               : *sprite_DolCollection;
          if (!picture.empty()) ShowPicture(shown, picture);
          // Gimmicks, capsules and the default kind have no reveal, so the gauge starts straight
          // away, even when the picture is missing.
          StartRoutine(Coroutine_Gauge(ItemIndex));
        }
      }
      break;
    }
    case E_ItemType::SkillItem: ShowFullSize(*sprite_SkillItem, Tables().GetSkillItemInfo(ItemIndex)); break;
    case E_ItemType::Goods: ShowFullSize(*sprite_GoodsItem, Tables().GetGoodsInfo(ItemIndex)); break;
    default: break;
  }

  label_Count->SetText(Helper::GetAppendString("x{0}", Count));
  label_BuyConfirm->GetNode().SetActive(!MsgKey.empty());
  if (!MsgKey.empty()) label_BuyConfirm->SetText(Helper::GetLangString(MsgKey));
}

std::array<Sprite*, 6> PopupBuyConfirm::Pictures() const {
  return {sprite_SkillItem.Get(),         sprite_GoodsItem.Get(),      sprite_DolCollection.Get(),
          sprite_GimmickCollection.Get(), sprite_BuffCollection.Get(), sprite_CapsuleCollection.Get()};
}

// The delays are matched: the shake begins at 0.5 seconds and runs three times for 0.1, ending at
// 0.8, which is kRevealDelay. Changing one of these constants means changing the others, or the
// picture will spring up during the shake or after a gap.
void PopupBuyConfirm::PlayReveal(Sprite& picture, int ItemIndex) {
  Node& window = GetNode();
  Tween::RotateAround(window, {0, 0, 1}, kShakeDegrees, kShakeSeconds)
      .SetEase(Ease::Shake)
      .SetRepeat(kShakeRuns)
      .SetDelay(kShakeDelay)
      .OnComplete([window = Handle<Node>(window)] {
        if (window) window->SetLocalRotation(Quat());
      });
  // The picture is shrunk now, not when its tween starts, or it would stand at full size through
  // the whole shake.
  picture.GetNode().SetLocalScale(0.0f);
  Tween::Scale(picture.GetNode(), 1.0f, kRevealSeconds)
      .SetDelay(kRevealDelay)
      .SetEase(Ease::InBounce)
      .OnComplete([this, ItemIndex, popup = Handle<PopupBuyConfirm>(*this)] {
        // The handle tells whether the popup still exists when the tween ends; only then may the
        // members reached through this be used.
        if (!popup) return;
        const MyCollection::Collection* entry = MyCollection::GetInfo(ItemIndex);
        obj_New->SetActive(entry && entry->IsNew);
        label_Count->GetNode().Show();
        StartRoutine(Coroutine_Gauge(ItemIndex));
      });
}

// Counts the pieces up over two seconds while the bar widens towards i_MaxGuageWidth. With 5
// pieces of 10 needed, one second in the label reads 2/10 and the bar is 34 wide; at two seconds
// they reach 5/10 and 69. Without a collection entry the gauge is shown with no bar, and at the
// highest level a fixed text replaces the counting.
Routine PopupBuyConfirm::Coroutine_Gauge(int ItemIndex) {
  const MyCollection::Collection* entry = MyCollection::GetInfo(ItemIndex);
  obj_Gauge->Show();
  obj_GaugeLevelUpBg->Hide();
  obj_GaugeLevelUp->Hide();
  sprite_Guage->GetNode().Hide();
  if (!entry) co_return;
  if (entry->IsMaxLevel()) {
    obj_GaugeLevelUpBg->Show();
    label_GaugeCount->SetText(Helper::GetLangString("UI_Level_Max"));
    co_return;
  }

  // Both numbers are copied before the first wait, so the entry is not read again in later frames
  // and the count runs to a fixed goal.
  const int needed = entry->LevelMaxPieceCount();
  const int pieces = entry->i_PieceCount;
  label_GaugeCount->SetText(Helper::GetAppendString("0/{0}", needed));
  sprite_Guage->GetNode().Show();
  sprite_Guage->SetWidth(0);
  bool reached = false;
  for (float t = 0.0f; t <= kGaugeSeconds;) {
    t += Clock::SmoothDeltaTime();
    const int shown = static_cast<int>(t * pieces / kGaugeSeconds);
    label_GaugeCount->SetText(Helper::GetAppendString("{0}/{1}", shown, needed));
    // The level-up marks are switched on once, in the first frame that reaches the needed count,
    // and the bar gives way to them. With 15 pieces of 10 needed that is after about 1.33 seconds;
    // the label goes on counting to 15/10.
    if (!reached) {
      if (shown >= needed) {
        reached = true;
        obj_GaugeLevelUpBg->Show();
        obj_GaugeLevelUp->Show();
        sprite_Guage->GetNode().Hide();
        for (TweenComponent* tween : obj_GaugeLevelUp->GetAllInChildren<TweenComponent>(true)) tween->Restart();
      } else if (needed > 0) {
        sprite_Guage->SetWidth(static_cast<int>(t * pieces / kGaugeSeconds / needed * i_MaxGuageWidth));
      }
    }
    co_await NextFrame();
  }
  // The time is advanced before it is used, so the last frame may overshoot two seconds and show
  // too high a number. The exact count is written here.
  label_GaugeCount->SetText(Helper::GetAppendString("{0}/{1}", pieces, needed));
}

// A shop row

void PopupBuyDetail::Open(int CurPopupCount, Action _callBackClose) {
  PopupBase::Open(CurPopupCount, std::move(_callBackClose));
  GetNode().SetLocalScale(0.0f);
  Tween::Scale(GetNode(), 1.0f, kDetailOpenSeconds).SetEase(Ease::InBounce);
}

void PopupBuyDetail::OnDisable() {
  ReturnSprites();
  GetNode().SetLocalScale(0.0f);
}

// The list is emptied before its pictures go back, so a second call, as from SetDetailInfo and
// then OnDisable, cannot return one twice. A handle whose node is gone is skipped.
void PopupBuyDetail::ReturnSprites() {
  for (const Handle<Node>& picture : std::exchange(list_CreateSprite, {})) {
    if (picture) ObjectPoolManager::Instance().Recycle(picture.Get());
  }
}

void PopupBuyDetail::SetInfo(const Table::ShopInfo& TableInfo) {
  // Only the address is kept, so the row must outlive the window's use of it. It is set first
  // because the three steps below read it.
  TableShopInfo = &TableInfo;
  SetTitle();
  SetDetailInfo();
  SetButtonInfo();
}

void PopupBuyDetail::SetTitle() {
  // Rows with this digit in their index carry their title as a picture, so the text label and the
  // picture box exclude each other.
  const bool boxed = Helper::GetSubIndex(TableShopInfo->i_Index, 2) == kTitleBoxDigit;
  label_Title->GetNode().SetActive(!boxed);
  sprite_TitleBox->GetNode().SetActive(boxed);
  if (boxed) {
    sprite_TitleBox->SetSpriteName(TableShopInfo->s_Resource);
  } else {
    label_Title->SetText(TableShopInfo->s_Name());
  }
}

void PopupBuyDetail::SetDetailInfo() {
  ReturnSprites();
  for (BuyDetailPack& pack : c_DetailPack) pack.obj_Parent->Hide();
  const std::vector<Table::ShopBuyItemInfo>& contents = TableShopInfo->Array_BuyInfo;
  const int count = static_cast<int>(contents.size());
  if (count < 1 || count > std::ssize(c_DetailPack)) return;
  // There is a layout for each number of contents, from one to four: three items use
  // c_DetailPack[2]. With no items or more than four, the layouts all stay hidden.
  BuyDetailPack& pack = c_DetailPack[count - 1];
  pack.obj_Parent->Show();
  // The second bound covers a layout set up with fewer places than its number of items.
  for (int i = 0; i < count && i < std::ssize(pack.Array_Detail); ++i) {
    const Table::ShopBuyItemInfo& item = contents[i];
    BuyDetailInfo& detail = pack.Array_Detail[i];
    // The text is cleared before the checks below, so a place whose picture cannot be drawn stays
    // blank instead of keeping the previous row's count.
    detail.label->SetText("");
    const ItemLook look = ItemPicture(item.i_ItemId);
    if (look.sprite.empty()) continue;
    Sprite* picture = CacheResource::Instance().SpawnSprite(look.kind, detail.trans.Get());
    if (!picture) continue;
    // The sprite is recorded as soon as it is spawned, so that ReturnSprites can give it back to
    // the pool.
    list_CreateSprite.emplace_back(picture->GetNode());
    picture->SetSpriteName(look.sprite);
    picture->SetSize(Vec2(kContentSize));
    picture->SetDepth(kContentDepth);
    if (Node* inner = picture->GetNode().FindChild("Sprite")) {
      // The child picture goes one step above its parent, at depth 11, so that the parent does not
      // cover it.
      if (Sprite* sprite = inner->Get<Sprite>()) sprite->SetDepth(kContentDepth + 1);
    }
    // A fixed amount reads "x 3", and a range from 2 to 5 reads "x 2~5".
    detail.label->SetText(item.i_MinCount == item.i_MaxCount
                              ? Helper::GetAppendString("x {0}", item.i_MinCount)
                              : Helper::GetAppendString("x {0}~{1}", item.i_MinCount, item.i_MaxCount));
  }
}

void PopupBuyDetail::SetButtonInfo() {
  obj_BuyCoin->Hide();
  obj_BuyRuby->Hide();
  obj_BuyCash->Hide();
  switch (TableShopInfo->e_BuyMoney) {
    case E_Money::Ruby: obj_BuyRuby->Show(); break;
    case E_Money::Cash: obj_BuyCash->Show(); break;
    // Money other than rubies and cash is shown as coins, the same fallback that IsAffordable
    // uses, so the icon and the price's colour speak of the same wallet.
    default: obj_BuyCoin->Show(); break;
  }
  label_BuyCount->SetText(Helper::GetAppendString("{0:N0}", TableShopInfo->i_Price));
  label_BuyCount->SetColor(IsAffordable() ? kWhite : kPriceShort);
  obj_Sale->SetActive(TableShopInfo->i_DcRate > 0);
  if (TableShopInfo->i_DcRate > 0) label_Sale->SetText(Helper::GetAppendString("{0:N0}%", TableShopInfo->i_DcRate));
}

bool PopupBuyDetail::IsAffordable() const {
  switch (TableShopInfo->e_BuyMoney) {
    case E_Money::Ruby: return MyPlayerPrefs::Ruby() >= TableShopInfo->i_Price;
    // Cash is not held in the game's wallet, so there is no balance to compare and the price is
    // never drawn in red.
    case E_Money::Cash: return true;
    default: return MyPlayerPrefs::Coin() >= TableShopInfo->i_Price;
  }
}

void PopupBuyDetail::OnClicked_Buy() {
  if (!IsTop() || !TableShopInfo) return;
  // The balance is read again on the click, since it may have changed after the price was
  // coloured. An affordable row closes the window with true, and no money is taken in this method.
  // Otherwise the window stays open beneath the notice.
  if (IsAffordable()) {
    OnClose(true);
    return;
  }
  const bool is_coin = TableShopInfo->e_BuyMoney == E_Money::Coin;
  if (auto* popup = PopupScene::Instance().Open<PopupNotEnoughCoin>(E_Popup::NotEnoughCoin)) popup->SetInfo(is_coin);
}
