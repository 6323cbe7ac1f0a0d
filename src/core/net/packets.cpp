/*
 * Fills the outgoing records from the preference store and ties members to their JSON keys for
 * writing and reading. A ranking request copies the preferences when it is constructed, so a later
 * change in the store does not reach one that is already queued. A derived record lists its base's
 * keys first, then its own.
 */
#include "core/net/packets.h"

#include "core/game_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/fx_json.h"
#include "engine/platform/application.h"

int Request::GetOsType() {
  if (Application::Platform() == PlatformKind::IOS) return 1;
  return Application::Platform() == PlatformKind::Android ? 2 : 3;
}

// A desktop build therefore reports OS type 3 together with store type 2.
int Request::GetStoreType() { return Application::Platform() == PlatformKind::IOS ? 1 : 2; }

// The tuid stays empty here; Protocol_Rank_Login fills it when the exchange is built.
Req_Rank_Login::Req_Rank_Login()
    : svcId(GameManager::SvcID),
      first(MyPlayerPrefs::FirstLogin()),
      season(MyPlayerPrefs::SeasonId()),
      user(MyPlayerPrefs::NickName()),
      best(MyPlayerPrefs::BestScore()),
      rectm(MyPlayerPrefs::BestRcdTimeT()) {}

void Req_Rank_Login::Fields(JsonFields& json) {
  json("svcId", svcId)("tuid", tuid)("first", first)("season", season)("user", user)("best", best)("rectm", rectm);
}

// The score stays 0 until WebNetManager::Send_RankRecord() sets it, while best is the stored best
// from before this game's result is recorded by the reply.
Req_Rank_Record::Req_Rank_Record()
    : svcId(GameManager::SvcID),
      user(MyPlayerPrefs::NickName()),
      season(MyPlayerPrefs::SeasonId()),
      best(MyPlayerPrefs::BestScore()),
      rectm(MyPlayerPrefs::BestRcdTimeT()) {}

void Req_Rank_Record::Fields(JsonFields& json) {
  json("svcId", svcId)("tuid", tuid)("user", user)("season", season)("score", score)("best", best)("rectm", rectm);
}

void Req_Svc_Status::Fields(JsonFields& json) {
  json("svcId", svcId)("storeType", storeType)("cliVersion", cliVersion);
}

PublicRequest::PublicRequest() : userId(MyPlayerPrefs::UserId()), sdid(MyPlayerPrefs::ServerUserId()) {}

void PublicRequest::Fields(JsonFields& json) { json("userId", userId)("sdid", sdid); }

void Req_User_RaceInfo::Fields(JsonFields& json) {
  // Without this call userId and sdid would be missing from the body.
  PublicRequest::Fields(json);
  json("joinRace", joinRace);
}

void Rank_Login_Info::Fields(JsonFields& json) {
  json("racer1", racer1)("score1", score1)("aRank", aRank)("aRate", aRate)("season", season)("eDate", eDate);
}

void Rank_Record_Info::Fields(JsonFields& json) {
  // The base's Fields() is not virtual and is hidden by this one, so its keys are read only
  // because of this call.
  Rank_Login_Info::Fields(json);
  json("cRank", cRank)("cRate", cRate);
}

void Svc_Status_Info::Fields(JsonFields& json) { json("open", open)("eDate", eDate)("server", server); }

void User_RaceInfo_Info::Fields(JsonFields& json) {
  json("failCode", failCode)("raceStatus", raceStatus)("raceEdate", raceEdate)("raceReward", raceReward);
  json("feedCoin", feedCoin)("roomRemain", roomRemain)("myRanking", myRanking);
  json("rewardCoins", rewardCoins)("rankingBoard", rankingBoard);
}
