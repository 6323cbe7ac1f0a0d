// The kinds of popup, each with a template of its own. In a request to close, `None` means the top one.
#pragma once

#include "engine/base/enum.h"

NAMED_ENUM(E_Popup, None, GameEnd_Score, Pause, StageSelect, Notice, ClientExit, ServerConnecting, ServerRetry,
           GuideMsg, GuideMsg_BtnOk, Reward, BuyItem, BuyCoin, BuyConfirm, NotEnoughCoin, DelAccountDesc,
           GuideMsg_Image, PlayEnd_Score, LobbyAccount, CollectionLevelUp, AccountLevelUp, CollectionDetailInfo,
           BuyDetail, NicknameChange, SelectLanguage, SkillSlotDesc, Race, RaceEntry, RaceReward, GameEnd_Collect,
           PlayEnd_Collect, Input_SelectStage, NoticeOk, AccountSupport, AccountRecovery, CollectLuckyNotify,
           Policy_View, Explore_Start, Explore_Result, Score_Start, Collect_Start, GuestLogin, GuestPurchase,
           AccountLinkSelect, NoticeReward, PublicHelper, GameEnd_Coin, ScoreLuckyNotify, StageStart,
           StageMissionFailed, StageRewardFailed, StageRewardSucceed, BuyKey, LobbyAcc_Infinite, PlayEnd_Infinite,
           GameEnd_Infinite, Max);
