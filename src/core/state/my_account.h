// The account's state beside the stored preferences: options, wallet, level rewards and the modes' counters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/net/packets.h"
#include "core/types/language.h"

namespace Table {
struct ExploreMatchInfo;
}

NAMED_ENUM(E_StageState, Play, Open, Ready, Max);

class MyAccount {
 public:
  // After the tables have been read.
  static void Init();

  // Device and options

  // Chooses s_UDID: the one stored for the server type, or else the device's own, which it then stores.
  static void GetUDID();
  static void SetLanguage(E_Language language);
  static void SetLanguage(std::string_view name);
  static void SetSoundOn(bool on);
  static void SetMusicOn(bool on);

  // Wallet. The lobby shows a change at once, and adding never leads below 0.

  static void SetCoin(int amount);
  static void SetRuby(int amount);
  static void SetKey(int amount);
  static void AddCoin(int amount);
  static void AddRuby(int amount);
  static void Addkey(int amount);

  // Grants goods, or pieces of a collection entry.
  static void AddItem(int item_index, int count);

  // Rewards

  static void LoadReceiveLevelReward();
  static void SaveReceiveLevelReward();
  static void ClearReceiveLevelReward();
  static void AddReceiveLevelReward(int level);
  static bool IsReceiveLevelReward(int level);

  static void SetRewardPoint(int points);
  static void AddRewardPoint(int points);
  static bool b_RewardPointMax();

  // Shows the waiting notices one after another; false when there is none.
  static bool CheckRewardNotice();

  // Round modes

  static void CheckExploreMatchInfo();
  static void SetCollectPlayCost(int price);
  static float f_CollectSecretPercent();
  static void SetStageClearIndex(int index);
  static void SetStageOpenIndex(int index);
  static void SetStageMaxIndex(int index);
  static void CheckStageState();

  // None of these is stored.
  static inline std::vector<int> list_ReceiveLevelReward;
  static inline int i_RewardMaxPoint = 0;
  static inline int i_CollectPlayFreeCount = 0;
  static inline int i_CollectPlayCost = 0;  // 0: free
  static inline int i_ExploreRemainCount = 0;
  static inline E_StageState e_StageState = E_StageState::Max;
  static inline std::string s_UDID;
  static inline const Table::ExploreMatchInfo* ExploreMatchInfo = nullptr;
  static inline std::vector<RewardNoticeInfo> list_RewardNotice;

 private:
  static void ViewRewardNotice();
};
