/*
 * Builds the exchanges and turns their replies into changes of the stored player state and of the
 * screen. Each constructor hands its record to Describe(), which sets the kind, API name and
 * payload that WebNetManager later reads. A ranking reply is parsed, may begin a new season, and
 * replaces the stored standing only after the change of rank has been worked out from the old one.
 * The status and race exchanges do not read the reply text and set a fixed outcome.
 */
#include "core/net/protocols.h"

#include "core/hooks.h"
#include "core/net/web_net_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/state/my_race.h"
#include "core/state/season_manager.h"
#include "core/util/fx_json.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "core/util/svc_helper.h"

namespace {

template <class Record>
void Describe(ProtocolBase& protocol, E_Protocol kind, std::string_view api_name, Record request) {
  protocol.e_Protocol = kind;
  protocol.s_ApiName = api_name;
  protocol.Packet_Request = std::make_unique<Record>(std::move(request));
}

template <class Reply>
std::optional<typename Reply::Info> ReadData(const ProtocolBase& protocol, std::string_view text) {
  const std::optional<Reply> reply = FXJson::TryRead<Reply>(text);
  if (reply && reply->data) return reply->data;
  GameLog::WarningLog(Helper::GetAppendString("The reply to {0} carries no data", protocol.s_ApiName));
  return std::nullopt;
}

// With season 4 stored, a reply for 5 is new, while 4 is not, and neither is 0, the member's
// default.
bool NamesNewSeason(const Rank_Login_Info& data) { return data.season > 0 && data.season != MyPlayerPrefs::SeasonId(); }

void BeginSeason(const Rank_Login_Info& data) {
  // Called while the store still holds the ending season's id and end time, and before either
  // caller touches the best score.
  SeasonManager::Instance().AddCurSeason();
  MyPlayerPrefs::SetSeasonId(data.season);
  MyPlayerPrefs::SetSeasonEndTimeT(data.eDate);
}

// Positive for a climb: from place 120 to 100 gives 20, and the reverse gives -20. If either rank
// is missing (0 or less) the answer is 0. Call it before StoreStanding(), which overwrites the old
// rank that it reads.
int PlacesGained(int new_rank) {
  const int old_rank = MyPlayerPrefs::MyRank();
  return old_rank > 0 && new_rank > 0 ? old_rank - new_rank : 0;
}

void StoreStanding(const Rank_Login_Info& data) {
  MyPlayerPrefs::SetNo1Name(data.racer1);
  MyPlayerPrefs::SetNo1Score(data.score1);
  MyPlayerPrefs::SetMyRank(data.aRank);
  MyPlayerPrefs::SetMyRate(data.aRate);
}

// Reads the best score and rank back from the store, so it must follow RecordBestScore() and
// StoreStanding(). A lower rank is better, and a best rank of 0 means none yet: 50 is stored over
// 0, then 80 leaves it and 30 replaces it.
void StoreAccountBests() {
  if (MyPlayerPrefs::AccountBestScore() < MyPlayerPrefs::BestScore())
    MyPlayerPrefs::SetAccountBestScore(MyPlayerPrefs::BestScore());
  const int rank = MyPlayerPrefs::MyRank();
  const int best_rank = MyPlayerPrefs::BestRank();
  if (rank > 0 && (best_rank <= 0 || rank < best_rank)) MyPlayerPrefs::SetBestRank(rank);
}

}  // namespace

Protocol_Rank_Login::Protocol_Rank_Login(Req_Rank_Login request) {
  request.tuid = SvcHelper::makeTUID();
  Describe(*this, E_Protocol::Rank_Login, "rank/login", std::move(request));
  IsErrorPopupActive = false;
  // The lobby is loaded from this exchange's outcome, so a login dropped by a loss of focus has to
  // be sent again.
  b_ResendOnFocus = true;
}

void Protocol_Rank_Login::Recevice(const std::string& receive_data) {
  ProtocolBase::Recevice(receive_data);
  const auto data = ReadData<Respone_Rank_Login>(*this, receive_data);
  if (!data) {
    ReceiveFailNCancel();
    return;
  }

  MyPlayerPrefs::SetFirstLogin(false);
  if (NamesNewSeason(*data)) {
    BeginSeason(*data);
    // A login brings no newly played score, so the new season's best starts at 0.
    MyPlayerPrefs::SetBestScore(0);
  }
  MyPlayerPrefs::SetMyRankOff(PlacesGained(data->aRank));
  StoreStanding(*data);
  LoadLobby();
}

void Protocol_Rank_Login::ReceiveFailNCancel() {
  const bool offline = WebNetManager::eNetworkReachAble() == NetworkReachability::NotReachable;
  // If the notice opens, LoadLobby is left to its callback; otherwise the lobby is loaded at once.
  if (offline && PopupHooks::Get().OpenNoticeOk(Helper::GetLangString("UI_Ads_NotReady"), LoadLobby)) return;
  LoadLobby();
}

void Protocol_Rank_Login::LoadLobby() { SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby); }

// The score is kept apart because Packet_Request holds the record only as a Request, which has no
// score member.
Protocol_Rank_Record::Protocol_Rank_Record(Req_Rank_Record request) : score_(request.score) {
  request.tuid = SvcHelper::makeTUID();
  Describe(*this, E_Protocol::Rank_Record, "rank/record", std::move(request));
}

void Protocol_Rank_Record::Recevice(const std::string& receive_data) {
  ProtocolBase::Recevice(receive_data);
  const auto data = ReadData<Respone_Rank_Record>(*this, receive_data);
  if (!data) return;

  if (NamesNewSeason(*data)) {
    BeginSeason(*data);
    // Stored without a comparison, since the old best belongs to the ended season: with a best of
    // 900, a score of 300 becomes the new best here, but would leave 900 in place within the same
    // season.
    MyPlayerPrefs::RecordBestScore(score_);
    MyPlayerPrefs::SetMyRankOff(data->aRank);
  } else {
    MyPlayerPrefs::SetMyRankOff(PlacesGained(data->aRank));
    if (MyPlayerPrefs::BestScore() < score_) MyPlayerPrefs::RecordBestScore(score_);
  }
  MyPlayerPrefs::SetMyLastRank(data->cRank);
  MyPlayerPrefs::SetMyLastRate(data->cRate);
  StoreStanding(*data);
  StoreAccountBests();
  if (SceneLoadingManager::IsCurrentScene(e_SceneType::Lobby)) LobbyHooks::Get().RefreshRanking();
}

Protocol_Svc_Status::Protocol_Svc_Status(Req_Svc_Status request) {
  Describe(*this, E_Protocol::Svc_Status, "svc/status", std::move(request));
}

void Protocol_Svc_Status::Recevice(const std::string& receive_data) {
  ProtocolBase::Recevice(receive_data);
  // The on-device routine passes an empty text, so there is nothing to parse.
  TitleHooks::Get().SetServerState({.open = true});
}

void Protocol_Svc_Status::ReceiveFailNCancel() { TitleHooks::Get().CheckServerStatusFail(); }

Protocol_User_RaceInfo::Protocol_User_RaceInfo(Req_User_RaceInfo request) {
  Describe(*this, E_Protocol::User_RaceInfo, "user/raceinfo", std::move(request));
  b_Req_AccessToken = true;
}

void Protocol_User_RaceInfo::Recevice(const std::string& receive_data) {
  ProtocolBase::Recevice(receive_data);
  MyRace::SetInfo({});
}
