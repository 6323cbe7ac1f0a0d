// The player's stored state: a typed `Name()` and `SetName()` for each key of the preference store.
// Getters read the store and setters write to it at once. Only the switches are kept in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/stored_value.h"
#include "core/types/language.h"
#include "core/types/server_type.h"

// Declares `Name()` and `SetName()` over a switch.
#define STORED_SWITCH(Name)                                                                 \
  static bool Name() { return LoadedSwitches().Name; }                                      \
  static void Set##Name(bool on) { StoredValue::Write(#Name, LoadedSwitches().Name = on); } \
  static_assert(true)

class MyPlayerPrefs {
 public:
  // Account and options

  STORED_VALUE(int, UserId, 0);  // 0: no local account yet
  STORED_VALUE(std::string, ServerUserId, "");
  STORED_VALUE(std::string, CSId, "");
  STORED_VALUE(std::string, NickName, "");
  STORED_VALUE(std::string, SnsId, "");
  STORED_VALUE(int, AccountType, 1);
  STORED_VALUE(std::string, AmazonUDID, "");
  STORED_VALUE(std::string, DevUDID, "");
  STORED_VALUE(std::string, AmazonSubUDID, "");
  STORED_VALUE(std::string, DevSubUDID, "");
  STORED_VALUE(bool, FirstLogin, true);
  STORED_VALUE(std::string, LoginEndTime, "");

  // Kept in the protected store; one found among the preferences is moved there.
  static std::string AccessToken();
  static void SetAccessToken(std::string_view token);

  // Stored in upper case.
  static std::string Country();
  static void SetCountry(std::string country);

  // The first read takes the system's language and stores it.
  static E_Language Language();
  static void SetLanguage(E_Language language);

  static E_ServerType ServerType();
  static void SetServerType(E_ServerType type);

  // Progress, wallet and collection

  // The account level. A rise re-selects the explore row and recomputes the buffs.
  static int Level();
  static void SetLevel(int level);

  // The lobby guide's step; a step past the last is stored as -1.
  static int LobbyGuide();
  static void SetLobbyGuide(int step);

  STORED_VALUE(int, Exp, 0);
  STORED_VALUE(std::string, LevelReward, "");
  STORED_VALUE(int, Coin, 0);
  STORED_VALUE(int, Ruby, 0);
  STORED_VALUE(int, Key, 0);
  STORED_VALUE(int, RewarPoint, 0);
  STORED_VALUE(std::string, Collection, "");
  STORED_VALUE(std::string, QuickSlotInfo, "0/0");
  STORED_VALUE(std::string, GuideHistory, "");
  STORED_VALUE(std::string, SpecialShopInfo, "");
  STORED_VALUE(int, StageClearIndex, 0);
  STORED_VALUE(int, StageOpenIndex, 0);
  STORED_VALUE(int, StageMaxIndex, 0);
  STORED_VALUE(int, CollectModeStage, 1);
  STORED_VALUE(int, ScoreModeStage, 1);
  STORED_VALUE(int, CollectDailyPlayCount, 0);
  STORED_VALUE(int, CollectLuckyFailCount, 0);
  STORED_VALUE(int, ScoreLuckyFaillCount, 0);

  // Best scores and the season. Times are Unix seconds, rates are tenths of a percent, and rank 0 is none.

  STORED_VALUE(int64_t, BestScore, 100);  // of this season
  STORED_VALUE(int64_t, AccountBestScore, 0);
  STORED_VALUE(int64_t, BestRcdTimeT, 0);
  STORED_VALUE(int, BestRound, 0);
  STORED_VALUE(int, BestRank, 0);
  STORED_VALUE(std::string, No1Name, "");
  STORED_VALUE(int64_t, No1Score, 0);
  STORED_VALUE(int, MyRank, 0);
  STORED_VALUE(int, MyRankOff, 0);  // places gained at the last reply
  STORED_VALUE(int, MyRate, 999);
  STORED_VALUE(int, MyLastRank, 0);  // of the score last recorded
  STORED_VALUE(int, MyLastRate, 999);
  STORED_VALUE(int, SeasonId, 0);
  STORED_VALUE(int64_t, SeasonEndTimeT, 0);

  // Stores a season best together with the present time.
  static void RecordBestScore(int64_t score);

  // Advert pacing

  STORED_VALUE(int, TotalPlayCount, 0);
  STORED_VALUE(int, NoAdsPlayCount, 0);
  STORED_VALUE(int, NoAdsPlayRate, 0);  // the chance of a start advert, in percent
  STORED_VALUE(int, LastGameLevel, 0);

  // Switches. All are read together when the first is asked for; a later change of the store shows at the next start.

  STORED_SWITCH(SoundOn);
  STORED_SWITCH(MusicOn);
  STORED_SWITCH(IsInputDraw);  // the shape is traced, not dragged
  STORED_SWITCH(TapRotationOn);
  STORED_SWITCH(IsTimeLimit);   // a round clock ends input
  STORED_SWITCH(InfiniteGame);  // off: the stage-based round modes
  STORED_SWITCH(IsRoundMode);   // the round counter counts down
  STORED_SWITCH(TimeSupplyOn);
  STORED_SWITCH(AlignBottomOn);
  STORED_SWITCH(ShowPointerOn);
  STORED_SWITCH(CaptureModeOn);

  // The rest

  static int PatchVer();
  static void SetPatchVer(int version);

  // Whether the game keeps something of its own under that key, in any letter case, here or elsewhere.
  static bool IsGameKey(std::string_view key);

  static void DeleteAll();
  static void DeleteKey(std::string_view key);

  // Never stored.
  static inline bool IsBlockDrawView = false;
  static inline bool IsDelayDraw = false;

 private:
  struct Switches {
    bool SoundOn = StoredValue::Read("SoundOn", true);
    bool MusicOn = StoredValue::Read("MusicOn", true);
    bool IsInputDraw = StoredValue::Read("IsInputDraw", false);
    bool TapRotationOn = StoredValue::Read("TapRotationOn", true);
    bool IsTimeLimit = StoredValue::Read("IsTimeLimit", false);
    bool InfiniteGame = StoredValue::Read("InfiniteGame", true);
    bool IsRoundMode = StoredValue::Read("IsRoundMode", false);
    bool TimeSupplyOn = StoredValue::Read("TimeSupplyOn", false);
    bool AlignBottomOn = StoredValue::Read("AlignBottomOn", false);
    bool ShowPointerOn = StoredValue::Read("ShowPointerOn", false);
    bool CaptureModeOn = StoredValue::Read("CaptureModeOn", false);
  };

  static Switches& LoadedSwitches();
};

#undef STORED_SWITCH
