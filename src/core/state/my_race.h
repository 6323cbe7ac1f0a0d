// The player's race, as the last race-info reply told it, and the popup that it calls for. Nothing here is stored.
#pragma once

#include <string>
#include <vector>

#include "core/net/packets.h"
#include "engine/base/enum.h"

NAMED_ENUM(E_RaceState, Closed, Ready, Started, Ended, Max);

class MyRace {
 public:
  static void SetInfo(const User_RaceInfo_Info& info);
  static void CheckRaceState();
  static void ReceiveReRecvInfo();

  static int i_ChangeRank() { return i_OldMyRank - i_MyRank; }

  static inline E_RaceState e_RaceState = E_RaceState::Closed;
  static inline std::string s_RaceEndTime;
  static inline bool b_RaceEndReward = false;
  static inline std::vector<int> list_Reward;  // coins by final rank
  static inline std::vector<RaceUserInfo> list_Ranker;

  static inline int i_MyRank = 0;
  static inline int i_OldMyRank = 0;
  static inline int i_OldMyScore = 0;
  static inline bool b_MyRankChange = false;

  static inline bool b_FirstInfo = false;
  static inline bool b_ReceiveInfo = false;
  static inline bool b_EntryCancel = false;  // the entry popup is not to be shown again
  static inline bool b_ReRequestInfo = false;
  static inline bool b_RaceEndOpen = false;  // this end's popup has been shown

  static inline int i_FeedCoin = 0;
  static inline int i_LuckyRemain = 0;
  static inline bool b_LuckyPenalty = false;  // the next score matching skips its lucky draw
};
