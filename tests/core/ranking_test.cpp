// The ranking requests, from the preference store to a server and back.
#include <gtest/gtest.h>
#include <httplib.h>

#include "core/hooks.h"
#include "core/net/protocols.h"
#include "core/net/server_address.h"
#include "core/net/web_net_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/state/season_manager.h"
#include "core/util/fx_json.h"
#include "engine/platform/prefs.h"
#include "support/frames.h"
#include "support/ranking_server.h"
#include "support/request_queue.h"

namespace {

// Sends real requests through the request queue to a ranking server run by the test, and reads the
// outcome from the preference store. The player's score reaches a request through the PlayScore
// hook, so Record sets it before sending. Rivals go around the queue: their bodies are put
// straight to the server, which leaves the player's own state untouched until the next reply.
class Ranking : public testing::Test, public PlayHooks {
 protected:
  void SetUp() override { StartRequestQueue(folder, server.host); }

  int64_t PlayScore() override { return score_; }
  static WebNetManager& Net() { return WebNetManager::Instance(); }

  // Also sits out the ban on repeating a request.
  static void Settle() {
    SettleRequests();
    RunSeconds(2);
  }

  static void LogIn() {
    Net().Send_RankLogin();
    Settle();
  }

  void Record(int64_t score) {
    score_ = score;
    Net().Send_RankRecord();
    Settle();
  }

  Respone_Rank_Record Put(const std::string& body) const {
    httplib::Client client(server.host, ServerAddress::Net_Main_Port);
    return FXJson::Read<Respone_Rank_Record>(client.Put("/api/v1/rank/record", body, "application/json")->body);
  }

  // The name goes into the JSON text as it is, so it must not hold a double quote or a backslash.
  void RivalScores(std::string_view name, int score) const {
    EXPECT_TRUE(Put(fmt::format(R"({{"user":"{}","season":0,"score":{},"best":0,"rectm":0}})", name, score)).success);
  }

  TempFolder folder;
  RankingServer server;

 private:
  int64_t score_ = 0;
};

TEST_F(Ranking, RanksAreThoseOfTheScoresSentAndTheBestRankIsTheSmallest) {
  // A name that reads as SQL must come back letter for letter, which shows that the server stores
  // it as data.
  RivalScores("'); DROP TABLE bests; --", 900);
  LogIn();
  EXPECT_EQ(MyPlayerPrefs::No1Name(), "'); DROP TABLE bests; --");
  // The player has sent no score yet, so there is no rank and the rate keeps its default of 999.
  EXPECT_EQ(MyPlayerPrefs::MyRank(), 0);
  EXPECT_EQ(MyPlayerPrefs::MyRate(), 999);

  Record(500);
  EXPECT_EQ(MyPlayerPrefs::MyRank(), 2);
  EXPECT_EQ(MyPlayerPrefs::BestScore(), 500);

  RivalScores("Ana", 700);
  RivalScores("Bo", 300);
  // The last rank places the score just sent: 100 falls behind 900, 700 and 300, so 4. The rank
  // goes by the player's best, 500, behind 900 and 700, so 3. The rate is that rank in thousandths
  // of the four players, 3 / 4 = 750.
  Record(100);
  EXPECT_EQ(MyPlayerPrefs::MyLastRank(), 4);
  EXPECT_EQ(MyPlayerPrefs::MyRank(), 3);
  EXPECT_EQ(MyPlayerPrefs::MyRate(), 750);
  EXPECT_EQ(MyPlayerPrefs::BestScore(), 500);
  // The best rank stays at the earlier 2, since a smaller rank is better and 3 does not replace
  // it.
  EXPECT_EQ(MyPlayerPrefs::BestRank(), 2);
}

TEST_F(Ranking, ANewSeasonPutsTheOldIntoTheHistoryAndLeavesItsBestBehind) {
  MyPlayerPrefs::SetSeasonId(200101);
  MyPlayerPrefs::SetMyRank(7);
  MyPlayerPrefs::RecordBestScore(9000);
  // The reply names a later season than the stored one. The old season goes to the history with
  // its rank of 7, and its best of 9000 does not carry over, so 40 is the new best.
  Record(40);

  ASSERT_TRUE(SeasonManager::Instance().hasSeason(200101));
  EXPECT_EQ(SeasonManager::Instance().GetSeason(200101)->myRank, 7);
  EXPECT_GT(MyPlayerPrefs::SeasonId(), 200101);
  EXPECT_EQ(MyPlayerPrefs::BestScore(), 40);
  EXPECT_EQ(MyPlayerPrefs::No1Score(), 40);
}

TEST_F(Ranking, ALoginDroppedWithTheFocusIsSentAgain) {
  Net().Send_RankLogin();
  // Losing the focus empties the queue before the login is answered, and regaining it must queue
  // the login again.
  Net().OnFocus(false);
  EXPECT_TRUE(Net().IsIdle());
  Net().OnFocus(true);
  Settle();
  EXPECT_GT(MyPlayerPrefs::SeasonId(), 0);
}

TEST_F(Ranking, AReplyOfTheWrongShapeStoresNothing) {
  MyPlayerPrefs::SetMyRank(7);
  // In turn: no data at all, text where a number belongs, an array for an object, and no JSON. The
  // protocols get the replies directly, and FirstLogin staying true shows that not even part of
  // the login was taken over.
  for (const char* reply : {R"({"success":true})", R"({"success":true,"data":{"aRank":"x"}})", "[]", "<html>"}) {
    Protocol_Rank_Login(Req_Rank_Login()).Recevice(reply);
    Protocol_Rank_Record(Req_Rank_Record()).Recevice(reply);
    EXPECT_EQ(MyPlayerPrefs::MyRank(), 7) << reply;
    EXPECT_TRUE(MyPlayerPrefs::FirstLogin()) << reply;
  }
}

TEST_F(Ranking, TheServerAnswersABadBodyWithTheErrorEnvelope) {
  // These fail for different reasons: no JSON, not an object, missing fields, and a negative score
  // in an otherwise complete body.
  for (const char* body : {"nonsense", "[]", "{}", R"({"user":"A","season":0,"score":-1,"best":0,"rectm":0})"}) {
    const Respone_Rank_Record reply = Put(body);
    EXPECT_FALSE(reply.success) << body;
    EXPECT_EQ(reply.error.code, 400) << body;
  }
}

}  // namespace
