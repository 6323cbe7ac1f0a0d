// The buffs that follow from the account level and the owned buff entries. Nothing here is stored.
#pragma once

#include "data/game_value.h"

class MyBuff {
 public:
  struct AccountBuffInfo {
    void Init() { *this = {}; }

    int i_PlayTime;
    float f_SkillCharge;
    float f_BlockRespawnTime;
  };

  // Computes everything anew.
  static void Init();

  static void CheckLevelBuff();
  static void CheckCollectBuff();
  static void ApplyBuff();

  static inline AccountBuffInfo LevelBuffInfo{};
  static inline AccountBuffInfo CollectBuffInfo{};

  static inline int i_ApplyPlayTime = 0;       // seconds or turns
  static inline float f_ApplySkillCharge = 0;  // percent of a gauge
  static inline float f_ApplyBlockRespawnTime = GameValue::BlockRespawnTime;
  static inline int i_LineClearScore = 0;
};
