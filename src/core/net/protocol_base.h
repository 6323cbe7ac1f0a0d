// One exchange with a server: where it goes, what it sends, and what becomes of the reply or of a failure.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/net/packets.h"
#include "engine/base/action.h"
#include "engine/base/enum.h"

// The kinds before MiniGameBase are answered on the device; the ones after it go to the network.
NAMED_ENUM(E_Protocol, User_SnsCheck, User_NewAccount, User_SnsConvert, User_SnsSelect, User_NicknameUpdate, User_Login,
           User_BuyItem, User_PurchaseItem, User_CollectLevelUp, User_ShopBuyItem, User_ShopList, User_SpecialShop,
           User_ShowMeTheMoney, User_LevelReward, User_Quit, User_RaceInfo, User_RaceReward, User_StorageBox,
           User_MsgReward, Play_Start, Play_StartCoin, Play_StartGem, Play_End, Play_EndGem, Play_Record,
           Play_RecordCoin, Play_RecordGem, Play_ContinueGo, Play_ContinueGoGem, Explore_Start, Explore_End,
           Explore_Next, Stage_Start, Stage_End, Stage_Continue, Stage_Open, Svc_Status, MiniGameBase, Rank_Login,
           Rank_Record, Max);

class ProtocolBase {
 public:
  virtual ~ProtocolBase() = default;

  // Logs the reply; an override calls this first.
  virtual void Recevice(const std::string& receive_data);
  virtual void ReceiveFailNCancel() {}

  // The request as JSON; none without a request.
  std::optional<std::string> GetReqBody() const;

  // Tell the player of an error. FailCode() shows nothing, and answers false, for 0.
  void ProcessError(const Respone::Error& error_info, Action on_close) const;
  bool FailCode(int fail_index) const;

  std::string s_ApiName;
  bool b_Req_AccessToken = false;
  std::unique_ptr<Request> Packet_Request;
  E_Protocol e_Protocol = E_Protocol::Max;
  bool IsErrorPopupActive = true;
  bool IsMustReceive = false;

  // Something waits for its outcome: dropped by a loss of focus, it is sent again when the focus returns.
  bool b_ResendOnFocus = false;
};
