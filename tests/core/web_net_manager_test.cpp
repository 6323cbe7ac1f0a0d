// The request queue against a server of the test's own, which can hold its replies back.
#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

#include "core/hooks.h"
#include "core/net/packets.h"
#include "core/net/protocols.h"
#include "core/net/server_address.h"
#include "core/net/web_net_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/state/season_manager.h"
#include "core/util/fx_json.h"
#include "engine/platform/prefs.h"
#include "support/frames.h"
#include "support/local_server.h"
#include "support/request_queue.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;

// An exchange that keeps what becomes of it.
class Probe final : public ProtocolBase {
 public:
  // Each probe carries a Req_Rank_Record body whatever its kind, so the kind and the path can be
  // varied without a matching request type.
  explicit Probe(E_Protocol kind, std::string_view api_name = "rank/record") {
    e_Protocol = kind;
    s_ApiName = api_name;
    Packet_Request = std::make_unique<Req_Rank_Record>();
  }

  // The base handling runs first, so a reply is kept only if that returns without throwing.
  void Recevice(const std::string& receive_data) override {
    ProtocolBase::Recevice(receive_data);
    replies.push_back(receive_data);
  }
  // Counts without calling the base. An exchange that the queue refuses or drops therefore shows
  // neither a reply nor a failure.
  void ReceiveFailNCancel() override { ++failures; }

  std::vector<std::string> replies;
  int failures = 0;
};

// Takes the popup and title calls itself and keeps them in order for the assertions. The bodies
// and headers are written by the server's handler threads and read by the test, so they are
// touched only under the lock.
class RequestQueue : public testing::Test, public PopupHooks, public TitleHooks {
 protected:
  void SetUp() override { StartRequestQueue(folder, server.host); }

  // Lets a handler that is still holding its reply return at its next 10 ms check instead of
  // sitting out its whole wait while the fixture is taken down.
  void TearDown() override { held = false; }

  static WebNetManager& Net() { return WebNetManager::Instance(); }

  // Returns the probe even when the queue does not take it. A refused exchange is recognised by
  // its empty replies.
  std::shared_ptr<Probe> Send(E_Protocol kind, std::string_view api_name = "rank/record") {
    auto probe = std::make_shared<Probe>(kind, api_name);
    Net().AddRequest(probe);
    return probe;
  }

  // Gives a copy taken under the lock, from the latest request only. A header that was not sent
  // reads as an empty string, the same as one sent empty.
  std::string Header(const std::string& name) {
    const std::lock_guard guard(lock);
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
  }

  // Counts the requests that have reached the handler, including one whose reply is still held.
  int Requests() {
    const std::lock_guard guard(lock);
    return static_cast<int>(bodies.size());
  }

  void OpenPopup(E_Popup kind) override { popups.push_back(fmt::format("open {}", EnumName(kind))); }
  void ClosePopup(E_Popup kind) override { popups.push_back(fmt::format("close {}", EnumName(kind))); }
  void SetServerState(const Svc_Status_Info& info) override { service_states.push_back(info); }
  // Keeps the action instead of running it, so that the test decides when the notice is closed and
  // can look at the state before that.
  bool OpenNoticeOk(const std::string& text, Action on_close) override {
    popups.push_back("notice " + text);
    close_notice = std::move(on_close);
    return true;
  }

  TempFolder folder;
  std::mutex lock;
  std::vector<std::string> bodies;
  httplib::Headers headers;
  // Atomic because the test sets it while a handler polls it outside the lock.
  std::atomic<bool> held = false;
  std::vector<std::string> popups;
  std::vector<Svc_Status_Info> service_states;
  Action close_notice;

  // Declared last, so it is built after the members its handler uses and destroyed before them.
  LocalServer server{
      [this](httplib::Server& routes) {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
          {
            // The lock ends with this block, before the wait below. Otherwise Requests() and
            // Header() would block for as long as a reply is held.
            const std::lock_guard guard(lock);
            bodies.push_back(request.body);
            headers = request.headers;
          }
          // Gives up after 800 rounds of 10 ms, about eight seconds, even if nobody releases it.
          // The test of an unanswered request needs the queue to lose patience sooner than that.
          for (int wait = 0; held && wait < 800; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          // Only the status changes. The same JSON follows, so a test can tell whether the body of
          // an error is passed on.
          if (request.path.ends_with("broken")) response.status = 500;
          response.set_content(
              R"({"success":true,"data":{"racer1":"Ana","score1":900,"aRank":3,"aRate":500,"season":7,"eDate":1700000000}})",
              "application/json");
        };
        routes.Put(R"(/api/v1/.*)", answer);
      },
      ServerAddress::Net_Main_Port};
};

TEST_F(RequestQueue, TheFirstLoginCarriesTheStoredValuesAndStoresTheReply) {
  Net().Send_RankLogin();
  SettleRequests();

  ASSERT_EQ(Requests(), 1);
  const JsonValue sent = *FXJson::Parse(bodies[0]);
  std::vector<std::string> members;
  for (const auto& [name, value] : sent.items()) members.push_back(name);
  // ElementsAre compares in order, so the sequence of the members is checked too. That works only
  // while JsonValue keeps them as written instead of sorting them.
  EXPECT_THAT(members, ElementsAre("svcId", "tuid", "first", "season", "user", "best", "rectm"));
  EXPECT_EQ(sent["svcId"], "pulvoran");
  EXPECT_FALSE(sent["tuid"].get<std::string>().empty());
  EXPECT_EQ(sent["first"], true);
  EXPECT_EQ(sent["season"], 0);
  EXPECT_EQ(sent["user"], "Mirae");
  EXPECT_EQ(sent["best"], 100);
  EXPECT_EQ(sent["rectm"], 0);
  EXPECT_EQ(Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(Header("Accept"), "application/json");
  EXPECT_EQ(Header("Authorization"), "");

  EXPECT_FALSE(MyPlayerPrefs::FirstLogin());
  EXPECT_EQ(MyPlayerPrefs::SeasonId(), 7);
  EXPECT_EQ(MyPlayerPrefs::SeasonEndTimeT(), 1700000000);
  // The best went out as 100 and is 0 once season 7 from the reply has replaced the stored season
  // 0. The season left behind is what savedSeasonList holds below.
  EXPECT_EQ(MyPlayerPrefs::BestScore(), 0);
  EXPECT_EQ(MyPlayerPrefs::MyRankOff(), 0);
  EXPECT_EQ(MyPlayerPrefs::MyRank(), 3);
  EXPECT_EQ(MyPlayerPrefs::No1Name(), "Ana");
  EXPECT_EQ(Prefs::GetString("savedSeasonList"), "0");
  EXPECT_TRUE(RunUntil([] { return SceneLoadingManager::Instance().GetCurrentScene() == e_SceneType::Lobby; }));
}

TEST_F(RequestQueue, AKindIsQueuedOnceAndNotRepeatedWithinASecondOfItsReply) {
  // Holding the reply allows both cases to be tried: a twin added before any frame has run, and
  // one added after ten frames, while the first is under way.
  held = true;
  const auto first = Send(E_Protocol::Rank_Record);
  const auto waiting_twin = Send(E_Protocol::Rank_Record);
  RunServedFrames(10);
  const auto flying_twin = Send(E_Protocol::Rank_Record);
  held = false;
  SettleRequests();
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(first->replies.size(), 1u);
  EXPECT_TRUE(waiting_twin->replies.empty());
  EXPECT_TRUE(flying_twin->replies.empty());

  // Half a second after the reply the kind is still refused and the queue stays idle. Another 0.6
  // makes 1.1 seconds, and the same kind is accepted again.
  RunSeconds(0.5);
  Send(E_Protocol::Rank_Record);
  EXPECT_TRUE(Net().IsIdle());
  RunSeconds(0.6);
  const auto later = Send(E_Protocol::Rank_Record);
  SettleRequests();
  EXPECT_EQ(later->replies.size(), 1u);
  EXPECT_EQ(Requests(), 2);
}

TEST_F(RequestQueue, OnlyASlowReplyShowsTheWaitPopup) {
  Prefs::SetInt("InfiniteGame", 0);
  Send(E_Protocol::Rank_Record);
  SettleRequests();
  EXPECT_TRUE(popups.empty());

  // Gets past the second in which a repeated Rank_Record would be refused.
  RunSeconds(1.1);
  held = true;
  const auto slow = Send(E_Protocol::Rank_Record);
  RunServedFrames(48);
  EXPECT_THAT(popups, ElementsAre("open ServerConnecting"));
  held = false;
  SettleRequests();
  EXPECT_THAT(popups, ElementsAre("open ServerConnecting", "close ServerConnecting"));
  EXPECT_EQ(slow->replies.size(), 1u);
}

TEST_F(RequestQueue, AnErrorStatusIsAReplyAndSilenceAFailure) {
  const auto broken = Send(E_Protocol::Rank_Record, "broken");
  SettleRequests();
  ASSERT_EQ(broken->replies.size(), 1u);
  EXPECT_THAT(broken->replies[0], testing::HasSubstr("racer1"));
  EXPECT_EQ(broken->failures, 0);

  // Nothing releases this reply, so the queue itself has to give up. The other kind keeps the
  // pause after the Rank_Record reply from swallowing the request.
  held = true;
  const auto unanswered = Send(E_Protocol::Rank_Login);
  SettleRequests();
  EXPECT_EQ(unanswered->failures, 1);
  EXPECT_TRUE(unanswered->replies.empty());
}

TEST_F(RequestQueue, ALossOfFocusDropsWhatWaits) {
  held = true;
  const auto flying = Send(E_Protocol::Rank_Record);
  RunServedFrames(5);
  // A different kind, since a second Rank_Record would be refused as a twin and prove nothing
  // about waiting exchanges.
  const auto waiting = Send(E_Protocol::Rank_Login, "rank/login");
  Net().OnFocus(false);
  EXPECT_TRUE(Net().IsIdle());
  held = false;
  Net().OnFocus(true);
  // Gives the released reply of the dropped exchange time to arrive. It must reach neither probe,
  // and the waiting login must not be sent late: the one request counted is the first.
  RunServedFrames(40);
  EXPECT_TRUE(Net().IsIdle());
  EXPECT_EQ(Requests(), 1);
  for (const auto& probe : {flying, waiting}) {
    EXPECT_TRUE(probe->replies.empty());
    EXPECT_EQ(probe->failures, 0);
  }
}

TEST_F(RequestQueue, AFailedLoginLeadsToTheLobbyOfflineThroughANotice) {
  const auto lobby_is_next = [] { return SceneLoadingManager::Instance().LoadingScene == e_SceneType::Lobby; };
  Application::OverrideReachability(NetworkReachability::NotReachable);
  // Calls the failure directly, without the queue. The temporary is gone when close_notice() runs,
  // so the action has to carry whatever it needs.
  Protocol_Rank_Login(Req_Rank_Login()).ReceiveFailNCancel();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_THAT(popups[0], testing::StartsWith("notice "));
  EXPECT_FALSE(lobby_is_next());
  close_notice();
  EXPECT_TRUE(lobby_is_next());

  Application::OverrideReachability(NetworkReachability::ViaLocalNetwork);
  RunSeconds(3);
  popups.clear();
  Protocol_Rank_Login(Req_Rank_Login()).ReceiveFailNCancel();
  EXPECT_TRUE(popups.empty());
  EXPECT_TRUE(lobby_is_next());
  // The override is static and would outlast this test, so it is taken back here.
  Application::OverrideReachability(std::nullopt);
}

TEST_F(RequestQueue, TheServiceStatusIsAnsweredOnTheDevice) {
  const auto local = Send(E_Protocol::Svc_Status, "svc/status");
  // The answer does not come from within AddRequest but on a later frame, as an empty text, and
  // the server sees no request at all.
  EXPECT_TRUE(local->replies.empty());
  RunFrames(2);
  EXPECT_THAT(local->replies, ElementsAre(""));

  RunSeconds(1.1);
  Net().Send_SvcStatus();
  RunFrames(3);
  ASSERT_EQ(service_states.size(), 1u);
  EXPECT_TRUE(service_states[0].open);
  EXPECT_EQ(service_states[0].server, 0);
  EXPECT_EQ(Requests(), 0);
  EXPECT_TRUE(popups.empty());
}

}  // namespace
