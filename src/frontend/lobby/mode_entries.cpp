/*
 * Draws the lobby's entries to the collect, explore and stage games and the reward box, and turns
 * their clicks into server requests. The OnCreate methods translate the text keys that the labels
 * hold, and keep the texts that SetInfo needs again after it has written over a label. SetInfo
 * draws from MyAccount, MyPlayerPrefs and GameValue. A click on a paid entry checks the price
 * again and offers the missing currency, or sends the start once the IngameData matching succeeds.
 */
#include "frontend/lobby/mode_entries.h"

#include <fmt/format.h>

#include "core/ads/ads_manager.h"
#include "core/net/web_net_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "data/records/meta.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frontend/popups/popup_buy_coin.h"
#include "frontend/popups/popup_scene.h"
#include "theme/palette.h"

namespace {

// The guide's step in which the first explore run is free.
constexpr int kFreeExploreGuideStep = 9;
// Below this account level the numbered stages are closed.
constexpr int kStageLevel = 4;
constexpr int kStagesPerExtension = 15;

void PlayClick() { SoundManager::Instance().Play(E_SoundIndex::Click); }

Color Affordable(bool affordable) { return affordable ? kWhite : kit::kRose; }

std::string OutOf(int part, int whole) { return Helper::GetAppendString("{0}/{1}", part, whole); }

// Offers coins, or with `coin` off rubies.
void OpenBuyCoin(bool coin) {
  if (auto* popup = PopupScene::Instance().Open<PopupBuyCoin>(E_Popup::BuyCoin)) popup->SetInfo(coin);
}

}  // namespace

// Collect

void Button_CollectEntry::OnCreate() {
  label_AdFree->SetText(Helper::GetLangString(label_AdFree->Text()));
  label_Free->Hide();
  label_Cost->Hide();
  // Taken before SetInfo replaces the label's text, from which the key could not be read again.
  s_FreeRemainCount = Helper::GetLangString(label_Free->Text());
  s_SecretRootChanceKey = Helper::GetLangString(label_SecretPercent->Text());
}

void Button_CollectEntry::SetInfo() {
  label_Count->SetText(OutOf(MyPlayerPrefs::RewarPoint(), MyAccount::i_RewardMaxPoint));
  // A free run needs both a free count and a price of 0. With 2 runs left and a price of 100 the
  // price is shown.
  if (MyAccount::i_CollectPlayFreeCount <= 0 || MyAccount::i_CollectPlayCost != 0) {
    label_Free->Hide();
    label_Cost->Show();
    label_Cost->SetText(std::to_string(MyAccount::i_CollectPlayCost));
    label_Cost->SetColor(Affordable(MyPlayerPrefs::Coin() >= MyAccount::i_CollectPlayCost));
  } else {
    label_Free->Show();
    label_Free->SetText(Helper::GetAppendString(s_FreeRemainCount, MyAccount::i_CollectPlayFreeCount));
    label_Cost->Hide();
  }
  label_SecretPercent->SetText(
      Helper::GetAppendString(s_SecretRootChanceKey, fmt::format("{:.1f}", MyAccount::f_CollectSecretPercent())));
}

void Button_CollectEntry::OnClicked_CollectPlay() {
  PlayClick();
  if (MyPlayerPrefs::Coin() < MyAccount::i_CollectPlayCost) {
    OpenBuyCoin(true);
  } else if (IngameData::CollectMatching(false)) {
    WebNetManager::Instance().Send_PlayStartGem(false);
  }
}

void Button_CollectEntry::OnClicked_CollectAds() {
  PlayClick();
  // The coins are not looked at here: a watched ad is the price. The callback captures nothing, so
  // it does not depend on this button when the ad ends.
  AdsManager::Instance().ShowAds(true, [](bool watched) {
    if (watched && IngameData::CollectMatching(true)) WebNetManager::Instance().Send_PlayStartGem(true);
  });
}

// The reward box

void Button_CollectReward::OnCreate() {
  for (TweenScale* tween : GetNode().GetAllInChildren<TweenScale>(true)) Array_Tweener.emplace_back(*tween);
}

void Button_CollectReward::OnEnable() {
  label_Count->Show();
  SetInfo();
}

void Button_CollectReward::OnDisable() { label_Count->Hide(); }

void Button_CollectReward::SetInfo() {
  // The scales start again from their beginning together, which also undoes a stop by
  // SetAcitveTweener.
  for (const Handle<TweenScale>& tween : Array_Tweener) {
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  label_Count->SetText(OutOf(MyPlayerPrefs::RewarPoint(), MyAccount::i_RewardMaxPoint));
}

// Stops the scales when off. Switching on does nothing here, as SetInfo is what starts them.
void Button_CollectReward::SetAcitveTweener(bool active) {
  if (active) return;
  for (const Handle<TweenScale>& tween : Array_Tweener) tween->SetEnabled(false);
}

void Button_CollectReward::OnClicked_CollectReward() {
  PlayClick();
  WebNetManager::Instance().Send_UserStorageBox();
}

// Explore

void Button_ExploreEntry::OnCreate() {
  label_ExploreEndDesc->SetText(Helper::GetLangString(label_ExploreEndDesc->Text()));
  label_Open->SetText(Helper::GetLangString(label_Open->Text()));
  if (tween_Image) tween_Image->SetEnabled(false);
  if (tween_Desc) tween_Desc->SetEnabled(false);
  // Pressed, the card keeps its colours: they tell whether the entry can be paid.
  if (auto* button = GetNode().GetInChildren<Button>(true)) button->tint_target = {};
}

void Button_ExploreEntry::SetInfo() {
  const Table::ExploreMatchInfo* match = MyAccount::ExploreMatchInfo;
  if (tween_Image) tween_Image->SetEnabled(false);
  // Without a match the card shows its opening text in place of the cost, help and play count.
  obj_Cost->SetActive(match);
  obj_Help->SetActive(match);
  label_Open->GetNode().SetActive(!match);
  label_PlayCount->GetNode().SetActive(match);
  if (!match) return label_ExploreEndDesc->Hide();

  const int plays = GameValue::ExploreMaxPlayCount;
  label_Cost->SetText(std::to_string(match->i_EntryCost));
  // Counts the plays used: 5 allowed with 3 left gives 2/5. More left than allowed would give a
  // negative number, hence the floor of 0.
  label_PlayCount->SetText(OutOf(std::max(plays - MyAccount::i_ExploreRemainCount, 0), plays));
  if (MyAccount::i_ExploreRemainCount <= 0) {
    label_ExploreEndDesc->Show();
    label_Cost->SetColor(kit::kRose);
    label_PlayCount->SetColor(kit::kRose);
    label_PlayCount->SetEffectColor(kWhite);
    return;
  }
  label_ExploreEndDesc->Hide();
  const bool affordable = MyPlayerPrefs::Coin() >= match->i_EntryCost;
  label_Cost->SetColor(Affordable(affordable));
  // The picture moves just for an entry that can be played now: plays left and coins enough.
  if (affordable && tween_Image) tween_Image->SetEnabled(true);
  label_PlayCount->SetColor(kWhite);
  label_PlayCount->SetEffectColor(kit::kNight);
}

void Button_ExploreEntry::OnClicked_ExplorePlay() {
  PlayClick();
  // Comes before the guide's free run, so with no plays left even that one ends in the shake.
  if (MyAccount::i_ExploreRemainCount <= 0) {
    if (tween_Desc) tween_Desc->Restart();
    return Shake();
  }
  const bool free = MyPlayerPrefs::LobbyGuide() == kFreeExploreGuideStep;
  // A free run skips the test for match and coins. Otherwise a missing match counts as
  // unaffordable, and it is tested first, which keeps the null pointer from being read.
  if (!free && (!MyAccount::ExploreMatchInfo || MyPlayerPrefs::Coin() < MyAccount::ExploreMatchInfo->i_EntryCost)) {
    OpenBuyCoin(true);
    return;
  }
  if (IngameData::ExploreMatching(false)) WebNetManager::Instance().Send_ExploreStart(free);
}

void Button_ExploreEntry::TweenDescEnd() { label_ExploreEndDesc->GetNode().SetLocalScale(1.0f); }

// Twice a degree about the button's forward axis, and straight again.
void Button_ExploreEntry::Shake() {
  Node& node = GetNode();
  Tween::RotateAround(node, {0, 0, 1}, 1.0f, 0.1f).SetEase(Ease::Shake).SetRepeat(2).OnComplete([&node] {
    node.SetLocalRotation(Quat());
  });
}

// Numbered stages

void Button_StageEntry::OnCreate() {
  label_Open->SetText(Helper::GetLangString(label_Open->Text()));
  label_Ready->SetText(Helper::GetLangString(label_Ready->Text()));
  label_ExtendCost->SetText(std::to_string(GameValue::StageExtendCost));
  s_Extend = Helper::GetLangString(label_Extend->Text());
  // The label starts out with the key of the text that stands in for the price when keys are
  // short; it has to be read before the next line writes the number over it.
  s_Buy = Helper::GetLangString(label_Cost->Text());
  label_Cost->SetText(std::to_string(GameValue::StageEntryCost));
}

void Button_StageEntry::SetInfo() {
  const int open_index = MyPlayerPrefs::StageOpenIndex();
  // The stage after the last one cleared: a clear index of 12 shows 13.
  label_Stage->SetText(std::to_string(MyPlayerPrefs::StageClearIndex() + 1));
  label_MaxStage->SetText(Helper::GetAppendString("/ {0}", open_index));
  // The parts return to their plain state first, since the states below hide different ones.
  obj_Help->Show();
  label_Stage->Show();
  obj_Cost->Show();
  label_Extend->Hide();
  obj_Open->Hide();
  obj_Ready->Hide();
  GetNode().SetLocalScale(1.0f);
  if (MyPlayerPrefs::Level() < kStageLevel) {
    obj_Open->Show();
    obj_Cost->Hide();
    obj_Help->Hide();
    return;
  }
  if (MyAccount::e_StageState == E_StageState::Ready) {
    obj_Ready->Show();
    obj_Cost->Hide();
    // Ready already shows the limit with the extension added: 30 when 15 are open.
    label_MaxStage->SetText(Helper::GetAppendString("/ {0}", open_index + kStagesPerExtension));
  } else if (MyAccount::e_StageState == E_StageState::Open) {
    label_Stage->Hide();
    label_Extend->Show();
    label_Extend->SetText(Helper::GetAppendString(s_Extend, open_index + kStagesPerExtension));
    label_ExtendCost->SetColor(Affordable(MyPlayerPrefs::Ruby() >= GameValue::StageExtendCost));
  } else if (MyAccount::e_StageState == E_StageState::Play) {
    const bool affordable = MyPlayerPrefs::Key() >= GameValue::StageEntryCost;
    label_Cost->SetColor(Affordable(affordable));
    // The price gives way to the buying text, because a click then opens the key popup.
    label_Cost->SetText(affordable ? std::to_string(GameValue::StageEntryCost) : s_Buy);
  }
}

// Follows the state that SetInfo drew: Open extends for rubies, Play starts for keys, and Ready
// does nothing beyond the sound.
void Button_StageEntry::OnClicked_StagePlay() {
  PlayClick();
  if (MyAccount::e_StageState == E_StageState::Open) {
    if (MyPlayerPrefs::Ruby() >= GameValue::StageExtendCost) {
      WebNetManager::Instance().Send_StageOpen();
    } else {
      OpenBuyCoin(false);
    }
  } else if (MyAccount::e_StageState == E_StageState::Play) {
    if (MyPlayerPrefs::Key() < GameValue::StageEntryCost) {
      PopupScene::Instance().Open(E_Popup::BuyKey);
    } else if (IngameData::StageMatching()) {
      WebNetManager::Instance().Send_StageStart(GameValue::StageEntryCost);
    }
  }
}
