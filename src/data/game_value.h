// The game's constants. Those read with () come from the constants table, which is the first table read; until then,
// and when their row is missing, they are 0 or empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

// The ways in which the lobby's pages can scroll.
NAMED_ENUM(E_PageMovement, Horizontal, Vertical, Unrestricted, Custom);

class GameValue {
 public:
  // A value that everyone may read and only the table may set.
  template <class T>
  class Constant {
   public:
    const T& operator()() const { return value_; }

   private:
    friend GameValue;
    T value_;
  };

  // Applies one row of the table. An unknown key changes nothing; a malformed value throws.
  static void SetInfo(std::string_view key, const std::vector<std::string>& items);

  // The keys that SetInfo() knows.
  static std::vector<std::string_view> Keys();

  // Entry n holds what account level n + 1 adds, as "buff:value" pairs joined by '^'.
  static const std::vector<std::string>& GetLevelBuff();

  // The chances of a lucky round, in percent: by the day's collect plays, and by the season rank.
  static float GetCollectSecretPercent(int play_count);
  static float GetScoreCoinPercent(int race_ranking);

  // Board
  static inline Constant<int> BOARD_SIZE_X;
  static inline Constant<int> BOARD_SIZE_Y;
  static inline Constant<int> MAX_BOARD_COUNT;
  static inline Constant<Vec3> BoardStandardPos;
  static inline Constant<int> TILE_PREVIEW_SIZE;
  static inline Constant<std::vector<int>> TILE_GAP;
  static inline Constant<std::vector<int>> LineOrder;
  static inline Constant<std::string> NormalTile;
  static inline Constant<std::string> NormalDolType;
  static inline Constant<int> DOL_SUPPLY_TYPE_RAND_RATE;

  // Tray and input
  static inline Constant<int> MAX_NEXT_BLOCK;
  static inline Constant<int> ROUND_TURN_COUNT;
  static inline Constant<float> BLOCK_RANDOM_RATE;
  static inline Constant<int> MAX_DRAW_CNT;
  static inline Constant<int> MAX_DRAW_GROUP_COUNT;
  static inline Constant<std::vector<std::string>> LineClearProduct;
  static inline Constant<std::vector<std::string>> CrossLineClearProduct;
  static inline Constant<std::vector<std::string>> NoSpaceChangeProduct;
  static inline Constant<int> SkillPoint_Dol;
  static inline Constant<int> SkillPoint_CrossLine;

  // Times, in seconds
  static inline Constant<float> TURN_INTERVAL_TIME;
  static inline Constant<float> TURN_INTERVAL_TIME_HALF;
  static inline Constant<float> GIMMICK_MOVE_DURING_TIME;
  static inline Constant<float> SCENELOADING_PLAY_TIME;
  static inline Constant<float> PlayEndAutoCloseTime;
  static inline Constant<std::vector<float>> DrawBoardDisappearTime;
  static inline Constant<int> FocusTimeOut;
  static inline Constant<int> RaceEndReRequestTime;
  static inline Constant<int> SpecialShopAdCoolTime;

  // Sound
  static inline Constant<int> MAX_SOUND_BGM;
  static inline Constant<int> MAX_SOUND_EFFECT;
  static inline Constant<float> Max_Volumn_Bgm;
  static inline Constant<float> Max_Volumn_Effect;

  // Screens
  static inline Constant<int> POPUP_DEPTH;
  static inline Constant<int> LOBBY_PAGE_SIZE_X;
  static inline Constant<int> LOBBY_PAGE_SIZE_Y;
  static inline Constant<E_PageMovement> LOBBY_PAGE_MOVEMENT;
  static inline Constant<std::vector<Color>> FxScoreColor;
  static inline Constant<std::string> Tutorial_DrChar;
  static inline Constant<std::string> Tutorial_DrCharSkin;
  static inline Constant<std::vector<std::string>> CollecttionTypeResourceName;
  static inline Constant<std::vector<std::string>> ExploreModeBg;

  // Account, shop and rewards
  static inline Constant<int> AccoutMaxLevel;
  static inline Constant<std::vector<int>> LevelExp;
  static inline Constant<std::vector<int>> LevelReward;
  static inline Constant<std::vector<int>> Reward_Point;
  static inline Constant<int> Nickname_Change_Ruby;
  static inline Constant<int> CoinItemIndex;
  static inline Constant<std::vector<int>> ShopCoinPack;
  static inline Constant<std::vector<int>> ShopRubyPack;
  static inline Constant<std::vector<int>> RaceRewardCoin;
  static inline Constant<std::vector<int>> RaceFeedInfo;
  static inline Constant<int> ScoreCoinMaxCount;

  // Fixed
  static constexpr int StageEntryCost = 1;
  static constexpr int StageExtendCost = 10;
  static constexpr int StageKey5Cost = 1000;
  static constexpr int StageKey5Index = 411011;
  static constexpr float BlockRespawnTime = 3.0f;
  static constexpr int CollectSecretTime = 99;
  static constexpr int CollectLuckyStartPoint = 30;
  static constexpr int ScoreLuckyRatio = 5;
  static constexpr int ScoreLuckyCoinPoint = 500;
  static constexpr int ExploreMaxPlayCount = 3;

 private:
  struct Row;
  static const std::vector<Row>& Rows();
};
