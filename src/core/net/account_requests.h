// The requests of the server account. This game has no such server: each reports success at once and sends nothing,
// so no reply ever follows.
#pragma once

#include <string_view>

#include "core/types/game_result.h"

class AccountRequests {
 public:
  bool Send_ExploreStart(bool /*is_free*/) { return true; }
  bool Send_ExploreEnd() { return true; }
  bool Send_ExploreNext() { return true; }
  bool Send_PlayStart(bool /*is_guide_matching*/) { return true; }
  bool Send_PlayStartCoin() { return true; }
  bool Send_PlayStartGem(bool /*is_ads*/) { return true; }
  bool Send_PlayEnd(E_GameResult /*result*/) { return true; }
  bool Send_PlayEndGem(E_GameResult /*result*/) { return true; }
  bool Send_PlayRecord() { return true; }
  bool Send_PlayRecordCoin() { return true; }
  bool Send_PlayRecordGem() { return true; }
  bool Send_PlayContinueGo(int /*continue_ruby*/, int /*play_ads_state*/) { return true; }
  bool Send_PlayContinueGoGem(int /*continue_ruby*/, int /*play_ads_state*/) { return true; }
  bool Send_StageStart(int /*cost_key*/) { return true; }
  bool Send_StageEnd() { return true; }
  bool Send_StageContinue(int /*continue_ruby*/, int /*play_ads*/) { return true; }
  bool Send_StageOpen() { return true; }
  bool Send_UserSnsCheck(int /*account_type*/, std::string_view /*sns_id*/, std::string_view /*sns_token*/) {
    return true;
  }
  bool Send_UserNewAccount(int /*account_type*/, std::string_view /*nickname*/, std::string_view /*sns_id*/,
                           std::string_view /*sns_auth_code*/) {
    return true;
  }
  bool Send_UserSnsConvert(int /*account_type*/, std::string_view /*sns_id*/, std::string_view /*sns_token*/) {
    return true;
  }
  bool Send_UserSnsSelect(int /*select_type*/, int /*account_type*/, std::string_view /*sns_id*/,
                          std::string_view /*sns_auth_code*/) {
    return true;
  }
  bool Send_UserLogin(bool /*is_recover*/) { return true; }
  bool Send_UserNicknameUpdate(std::string_view /*nickname*/) { return true; }
  bool Send_LevelReward(int /*level*/) { return true; }
  bool Send_UserQuit(bool /*is_delete_account*/) { return true; }
  bool Send_UserBuyItem(int /*shop_index*/) { return true; }
  bool Send_UserShowMeTheMoney(int /*item_index*/, int /*count*/) { return true; }
  bool Send_UserCollectionLevelUp(int /*collect_id*/) { return true; }
  bool Send_UserStorageBox() { return true; }
  bool Send_UserRaceInfo(bool /*is_join*/) { return true; }
  bool Send_UserRaceReward() { return true; }
  bool Send_UserMsgReward(int /*msg_id*/) { return true; }
};
