/*
 * Presents one received item with its picture and count and, for a collection entry, an animated
 * piece gauge. Open has to come before SetInfo, since it hides the gauge that SetInfo may start.
 * Goods and skill items are simply shown; most collection kinds start the gauge at once, while
 * skills and buffs first go through PlayReveal, whose last step starts it. OnDisable stops every
 * tween and routine, because the same window is used again for the next item.
 */
#include "frontend/popups/popup_buy_confirm.h"

#include "core/state/my_collection.h"
#include "core/types/item_type.h"
#include "core/util/helper.h"
#include "data/records/meta.h"
#include "data/records/skills.h"
#include "data/table_manager.h"
#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "frontend/lobby/collection_picture.h"

namespace {

constexpr float kGaugeSeconds = 2.0f;
constexpr float kOpenSeconds = 0.5f;
// The window shakes, then the picture springs up.
constexpr float kShakeDegrees = 5.0f;
// Both delays count from the call of PlayReveal: the shake lasts from 0.5 to 0.8 seconds, three
// runs of 0.1, and the picture grows from 0.8 to 1.3. The first half second leaves the opening
// bounce time to end.
constexpr float kShakeSeconds = 0.1f;
constexpr int kShakeRuns = 3;
constexpr float kShakeDelay = 0.5f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kRevealDelay = 0.8f;

void ShowPicture(Sprite& sprite, const std::string& picture) {
  sprite.GetNode().Show();
  sprite.SetSpriteName(picture);
}

// Shows the row's picture at full size, as the window's template draws goods and skill items; nothing without a row.
template <class Row>
void ShowFullSize(Sprite& sprite, const Row* row) {
  if (!row) return;
  ShowPicture(sprite, row->s_Resource);
  // Skill entries use sprite_SkillItem too and start it at scale zero, so a reveal that was cut
  // short would leave it too small here.
  sprite.GetNode().SetLocalScale(1.0f);
}

// The picture that shows an entry of that kind; skills and buffs spring up before their gauge fills.
struct KindLook {
  // A pointer to member, so that LookOf can choose a picture without having a window;
  // SetCollectionInfo applies it to itself.
  Handle<Sprite> PopupBuyConfirm::*picture;
  bool revealed;
};

// Kinds without a case of their own fall to the doll picture and an immediate gauge.
KindLook LookOf(E_CollectionApplyType kind) {
  switch (kind) {
    case E_CollectionApplyType::Skill: return {&PopupBuyConfirm::sprite_SkillItem, true};
    case E_CollectionApplyType::Buff: return {&PopupBuyConfirm::sprite_BuffCollection, true};
    case E_CollectionApplyType::Gimmick: return {&PopupBuyConfirm::sprite_GimmickCollection, false};
    case E_CollectionApplyType::Capsule: return {&PopupBuyConfirm::sprite_CapsuleCollection, false};
    default: return {&PopupBuyConfirm::sprite_DolCollection, false};
  }
}

}  // namespace

void PopupBuyConfirm::Open(int CurPopupCount, Action _callBackClose) {
  PopupBase::Open(CurPopupCount, std::move(_callBackClose));
  GetNode().SetLocalScale(0.0f);
  Tween::Scale(GetNode(), 1.0f, kOpenSeconds).SetEase(Ease::InBounce);
  obj_New->Hide();
  obj_Gauge->Hide();
}

void PopupBuyConfirm::OnDisable() {
  // A shake that is cut off would leave the window tilted for its next opening.
  GetNode().SetLocalRotation(Quat());
  for (TweenComponent* tween : GetNode().GetAllInChildren<TweenComponent>(true)) tween->SetEnabled(false);
  Tween::Cancel(GetNode());
  // A picture still to spring up would otherwise start its gauge in the next opening, over another item.
  for (Sprite* picture : Pictures()) Tween::Cancel(picture->GetNode());
  GetNode().SetLocalScale(0.0f);
  // A gauge still counting would go on writing over the next item's numbers.
  StopAllRoutines();
}

// An item type without a case shows no picture but still gets its count. An empty MsgKey hides the
// message line, so that no text of an earlier item remains.
void PopupBuyConfirm::SetInfo(int ItemIndex, int Count, std::string_view MsgKey) {
  for (Sprite* picture : Pictures()) picture->GetNode().Hide();
  // A skill or a buff before may have left it hidden.
  label_Count->GetNode().Show();

  const TableManager& tables = TableManager::Instance();
  switch (Helper::GetItemType(ItemIndex)) {
    case E_ItemType::Collections: SetCollectionInfo(ItemIndex); break;
    case E_ItemType::SkillItem: ShowFullSize(*sprite_SkillItem, tables.GetSkillItemInfo(ItemIndex)); break;
    case E_ItemType::Goods: ShowFullSize(*sprite_GoodsItem, tables.GetGoodsInfo(ItemIndex)); break;
    default: break;
  }

  label_Count->SetText(Helper::GetAppendString("x{0}", Count));
  label_BuyConfirm->GetNode().SetActive(!MsgKey.empty());
  if (!MsgKey.empty()) label_BuyConfirm->SetText(Helper::GetLangString(MsgKey));
}

// Without a row there is neither picture nor gauge. A skill or buff without a picture gets no
// gauge either, since its gauge starts at the end of the reveal.
void PopupBuyConfirm::SetCollectionInfo(int ItemIndex) {
  const Table::CollectionInfo* row = TableManager::Instance().GetCollectionInfo(ItemIndex);
  if (!row) return;
  const std::optional<std::string> picture = CollectionPicture(*row);
  const KindLook look = LookOf(row->e_ApplyType);
  Sprite& shown = *(this->*look.picture);
  if (!look.revealed) {
    // The gauge fills at once, with or without the picture.
    if (picture) ShowPicture(shown, *picture);
    StartRoutine(Coroutine_Gauge(ItemIndex));
  } else if (picture) {
    ShowPicture(shown, *picture);
    // Hidden until the picture has sprung up; the reveal's last step shows it again.
    label_Count->GetNode().Hide();
    PlayReveal(shown, ItemIndex);
  }
}

// SetInfo hides these and OnDisable cancels their tweens, so a new picture field has to be added
// here as well.
std::array<Sprite*, 6> PopupBuyConfirm::Pictures() const {
  return {sprite_SkillItem.Get(),         sprite_GoodsItem.Get(),      sprite_DolCollection.Get(),
          sprite_GimmickCollection.Get(), sprite_BuffCollection.Get(), sprite_CapsuleCollection.Get()};
}

void PopupBuyConfirm::PlayReveal(Sprite& picture, int ItemIndex) {
  Node& window = GetNode();
  Tween::RotateAround(window, {0, 0, 1}, kShakeDegrees, kShakeSeconds)
      .SetEase(Ease::Shake)
      .SetRepeat(kShakeRuns)
      .SetDelay(kShakeDelay)
      .OnComplete([window = Handle<Node>(window)] {
        // Ends the shake upright. The handle is tested because the window may be gone by then.
        if (window) window->SetLocalRotation(Quat());
      });
  // Set at once and not with the tween, so the picture stays unseen during the 0.8 seconds of
  // delay.
  picture.GetNode().SetLocalScale(0.0f);
  Tween::Scale(picture.GetNode(), 1.0f, kRevealSeconds)
      .SetDelay(kRevealDelay)
      .SetEase(Ease::InBounce)
      .OnComplete([this, ItemIndex, popup = Handle<PopupBuyConfirm>(*this)] {
        // The popup's own handle is tested before any member is touched through the captured this.
        if (!popup) return;
        const MyCollection::Collection* entry = MyCollection::GetInfo(ItemIndex);
        obj_New->SetActive(entry && entry->IsNew);
        label_Count->GetNode().Show();
        StartRoutine(Coroutine_Gauge(ItemIndex));
      });
}

// Counts from 0 up to the owned pieces in two seconds, whatever their number. An entry that is not
// owned leaves an empty gauge, and one at the highest level shows a fixed text without counting.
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

  // Both numbers are copied before the first wait, so the loop never reads the entry again in
  // later frames.
  const int needed = entry->LevelMaxPieceCount();
  const int pieces = entry->i_PieceCount;
  label_GaugeCount->SetText(Helper::GetAppendString("0/{0}", needed));
  sprite_Guage->GetNode().Show();
  sprite_Guage->SetWidth(0);
  bool reached = false;
  // Time is added before it is used, so the last pass goes a little beyond two seconds and may
  // count too far; the line after the loop writes the exact number.
  for (float t = 0.0f; t <= kGaugeSeconds;) {
    t += Clock::SmoothDeltaTime();
    // With 30 pieces and 20 needed, one second gives 15 and a width of 0.75 * 138, cut to 103. At
    // about 1.33 seconds the count reaches 20 and the level-up look replaces the bar, while the
    // number runs on to 30.
    const int shown = static_cast<int>(t * pieces / kGaugeSeconds);
    label_GaugeCount->SetText(Helper::GetAppendString("{0}/{1}", shown, needed));
    if (!reached) {
      // A need of 0 counts as reached on the first pass, and the width below is divided only by a
      // positive need.
      if (shown >= needed) {
        reached = true;
        obj_GaugeLevelUpBg->Show();
        obj_GaugeLevelUp->Show();
        sprite_Guage->GetNode().Hide();
        // OnDisable switched these tweens off, so they have to be started afresh each time.
        for (TweenComponent* tween : obj_GaugeLevelUp->GetAllInChildren<TweenComponent>(true)) tween->Restart();
      } else if (needed > 0) {
        sprite_Guage->SetWidth(static_cast<int>(t * pieces / kGaugeSeconds / needed * i_MaxGuageWidth));
      }
    }
    co_await NextFrame();
  }
  label_GaugeCount->SetText(Helper::GetAppendString("{0}/{1}", pieces, needed));
}
