/*
 * Takes in each race-info reply and decides which race popup to show. SetInfo copies the reply
 * into the static fields, then runs CheckRaceState unless MyAccount::CheckRewardNotice returns
 * true. CheckRaceState hands over to ReceiveReRecvInfo when the info was asked for again, and
 * otherwise goes by the race state and the flags that SetInfo has just set.
 */
#include "core/state/my_race.h"

#include "core/game_manager.h"
#include "core/hooks.h"
#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "data/game_value.h"

void MyRace::SetInfo(const User_RaceInfo_Info& info) {
  b_FirstInfo = b_ReceiveInfo = true;
  e_RaceState = static_cast<E_RaceState>(info.raceStatus);
  s_RaceEndTime = info.raceEdate;
  GameManager::Instance().SetRaceRemainTime();
  b_RaceEndReward = info.raceReward;
  list_Reward = GameValue::RaceRewardCoin();

  // Compared before the exchange below replaces i_MyRank. Going from rank 5 to 3 sets the flag,
  // keeps 5 as the old rank, and makes i_ChangeRank() 2, so a climb is positive.
  b_MyRankChange = i_MyRank != info.myRanking;
  i_OldMyRank = std::exchange(i_MyRank, info.myRanking);
  i_FeedCoin = info.feedCoin;
  i_LuckyRemain = info.roomRemain;

  list_Ranker = info.rankingBoard;
  for (RaceUserInfo& ranker : list_Ranker) {
    // Raised to 0 before the score can become the stored best score.
    ranker.score = std::max(ranker.score, 0);
    if (ranker.ranking == i_MyRank) {
      // The old best must be read before the next line overwrites it.
      i_OldMyScore = static_cast<int>(MyPlayerPrefs::BestScore());
      MyPlayerPrefs::SetBestScore(ranker.score);
    }
  }

  if (!MyAccount::CheckRewardNotice()) CheckRaceState();
}

void MyRace::CheckRaceState() {
  if (b_ReRequestInfo) {
    ReceiveReRecvInfo();
    return;
  }
  PopupHooks& popups = PopupHooks::Get();
  if (e_RaceState == E_RaceState::Ready && !b_EntryCancel) popups.OpenPopup(E_Popup::RaceEntry);
  if (e_RaceState != E_RaceState::Started && e_RaceState != E_RaceState::Ended) return;

  // An open race popup is closed even if none follows, as when the race is running and the rank is
  // unchanged.
  if (popups.IsPopupOpen(E_Popup::Race)) popups.ClosePopup(E_Popup::Race);
  if (e_RaceState == E_RaceState::Started) {
    // A running race rearms the flag, so its end can show the popup once, however many replies
    // repeat the Ended state.
    b_RaceEndOpen = false;
    if (b_MyRankChange) popups.OpenPopup(E_Popup::Race);
  } else if (!list_Ranker.empty() && !b_RaceEndOpen) {
    popups.OpenPopup(E_Popup::Race);
    b_RaceEndOpen = true;
  }
}

// Clears the request flag first, so the next reply takes the normal path. Ready reopens the entry
// popup even after an earlier cancel.
void MyRace::ReceiveReRecvInfo() {
  b_ReRequestInfo = false;
  if (e_RaceState == E_RaceState::Ready) {
    b_EntryCancel = false;
    PopupHooks::Get().OpenPopup(E_Popup::RaceEntry);
  } else if (e_RaceState == E_RaceState::Ended) {
    GameManager::Instance().SetRequestRaceInfo(false);
  }
}
