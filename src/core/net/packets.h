// The records that travel to and from the servers as JSON. Times are Unix seconds, and rates tenths of a percent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class JsonFields;

// Requests; each is filled from the preference store when it is made

struct Request {
  virtual ~Request() = default;
  virtual void Fields(JsonFields& /*json*/) {}

  static int GetOsType();     // 1 iOS, 2 Android, 3 any other
  static int GetStoreType();  // 1 iOS, 2 any other
};

struct Req_Rank_Login final : Request {
  Req_Rank_Login();
  void Fields(JsonFields& json) override;

  std::string svcId;
  std::string tuid;
  bool first;
  int season;
  std::string user;
  int64_t best;
  int64_t rectm;
};

struct Req_Rank_Record final : Request {
  Req_Rank_Record();
  void Fields(JsonFields& json) override;

  std::string svcId;
  std::string tuid;
  std::string user;
  int season;
  int64_t score = 0;
  int64_t best;
  int64_t rectm;
};

struct Req_Svc_Status final : Request {
  void Fields(JsonFields& json) override;

  std::string svcId = "Velthorn";
  int storeType = GetStoreType();
  int cliVersion = 0;
};

struct PublicRequest : Request {
  PublicRequest();
  void Fields(JsonFields& json) override;

  int userId;
  std::string sdid;
};

struct Req_User_RaceInfo final : PublicRequest {
  void Fields(JsonFields& json) override;

  bool joinRace = false;
};

// Rows of replies

struct ItemInfo {
  void Fields(auto& json) { json("itemId", itemId)("itemCount", itemCount); }

  int itemId = 0;
  int itemCount = 0;
};

struct RaceUserInfo {
  void Fields(auto& json) { json("ranking", ranking)("lvl", lvl)("nickname", nickname)("score", score); }

  int ranking = 0;
  int lvl = 0;
  std::string nickname;
  int score = 0;
};

struct RewardNoticeInfo {
  void Fields(auto& json) { json("msgId", msgId)("msgKey", msgKey); }

  int msgId = 0;
  std::string msgKey;
};

struct Object_IdLevelCount {
  void Fields(auto& json) { json("id", id)("level", level)("count", count); }

  int id = 0;
  int level = 0;
  int count = 0;
};

// What replies carry

struct Rank_Login_Info {
  void Fields(JsonFields& json);

  std::string racer1;  // the season's leader
  int64_t score1 = 0;
  int aRank = 0;  // the player's place in the season
  int aRate = 0;
  int season = 0;
  int64_t eDate = 0;  // the season's end
};

struct Rank_Record_Info : Rank_Login_Info {
  void Fields(JsonFields& json);

  int cRank = 0;  // the place of the score that was sent
  int cRate = 0;
};

struct Svc_Status_Info {
  void Fields(JsonFields& json);

  bool open = false;
  std::string eDate;  // when a closed service opens again
  int server = 0;
};

struct User_RaceInfo_Info {
  void Fields(JsonFields& json);

  int failCode = 0;
  int raceStatus = 0;
  std::string raceEdate;
  bool raceReward = false;
  int feedCoin = 0;
  int roomRemain = 0;
  int myRanking = 0;
  std::vector<int> rewardCoins;
  std::vector<RaceUserInfo> rankingBoard;
};

// Replies

struct Respone {
  struct Error {
    void Fields(auto& json) { json("code", code)("message", message); }

    int code = 0;
    std::string message;
  };

  bool success = false;
  Error error;
};

template <class Data>
struct ResponeWith final : Respone {
  using Info = Data;

  void Fields(auto& json) { json("success", success)("error", error)("data", data); }

  std::optional<Info> data;
};

using Respone_Rank_Login = ResponeWith<Rank_Login_Info>;
using Respone_Rank_Record = ResponeWith<Rank_Record_Info>;
using Respone_Svc_Status = ResponeWith<Svc_Status_Info>;
using Respone_User_RaceInfo = ResponeWith<User_RaceInfo_Info>;
