/*
 * Runs the countdowns to the end of the login period, the race, the daily shop and its advert
 * wait. Each setter describes its countdown to Restart, which computes the time left and starts
 * the shared coroutine. OnFocus restarts them all when the player returns. The delayed request for
 * a race result and the country lookup are here as well.
 */
#include <algorithm>
#include <cctype>

#include "core/game_manager.h"
#include "core/hooks.h"
#include "core/services/scene_loading_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/state/my_race.h"
#include "core/state/my_shop.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "engine/platform/http_request.h"
#include "engine/platform/settings.h"

namespace {

constexpr float kCountdownStep = 60.0f;
constexpr float kGeoIpPollTime = 0.1f;

bool IsCountryCode(std::string_view text) {
  // The cast is needed because isalpha is undefined for negative char values, which bytes of a
  // network reply can have.
  return text.size() == 2 && std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c); });
}

}  // namespace

void GameManager::SetLoginRemainTime() {
  b_ReLogin = false;
  const Action at_run_out = [] {
    // The countdown's last event comes before this flag is set, so the event is raised again for
    // listeners to see the change.
    b_ReLogin = true;
    event_LoginTimeUpdate.Raise();
  };
  if (!Restart({f_LoginRemainTime, coroutin_Login, event_LoginTimeUpdate, at_run_out}, s_LoginEndTime))
    b_ReLogin = true;
}

void GameManager::SetRaceRemainTime() {
  const Countdown countdown{f_RaceRemainTime, coroutine_RaceRemain, event_RaceTimeUpdate};
  // Without time left no coroutine starts, so the event is raised here to let listeners show the
  // zero.
  if (!Restart(countdown, MyRace::s_RaceEndTime)) countdown.event.Raise();
}

void GameManager::SetSpecialShopRemainTime() {
  if (!MyShop::b_ReceiveList) return;
  const Countdown countdown{f_SpecialShopRemainTime, coroutine_SpecialShopRemain, event_SpecialShopRemainUpdate};
  if (!Restart(countdown, MyShop::c_DailyShop ? MyShop::c_DailyShop->s_EndTime : "")) countdown.event.Raise();
}

void GameManager::SetSpecialShopAdsRemainTime() {
  const Action at_run_out = [] {
    if (MyShop::c_DailyShop) MyShop::c_DailyShop->s_AdViewTime.clear();
    event_SpecialShopAdsTimeUpdate.Raise();
  };
  const Countdown countdown{f_SpecialShopAdsRemainTime, coroutine_SpecialShopAdsRemain, event_SpecialShopAdsTimeUpdate,
                            at_run_out};
  if (!Restart(countdown, MyShop::c_DailyShop ? MyShop::c_DailyShop->s_AdViewTime : "")) countdown.event.Raise();
}

bool GameManager::Restart(const Countdown& countdown, std::string_view end_time) {
  // The old coroutine must stop first, or two would subtract from the same remaining time.
  // Stopping it also skips its run-out action.
  std::exchange(countdown.routine, {}).Stop();
  const bool has_time = Helper::GetIsRemainTime(end_time);
  countdown.remain_time = has_time ? Helper::GetRemainTime(end_time) : 0.0f;
  if (has_time) countdown.routine = StartRoutine(Coroutine_Countdown(countdown));
  return has_time;
}

// The countdown is taken by value because the setter's own copy is gone while this still waits;
// its references point to static values and to members. Time goes in whole steps: 150 seconds
// become 90, 30 and -30, and the value is then set to 0.
Routine GameManager::Coroutine_Countdown(Countdown countdown) {
  countdown.event.Raise();
  while (countdown.remain_time > 0) {
    co_await Seconds(kCountdownStep);
    countdown.remain_time -= kCountdownStep;
    countdown.event.Raise();
  }
  countdown.remain_time = 0;
  // Emptied before the run-out action, so that the action already sees the countdown as ended.
  countdown.routine = {};
  Run(countdown.at_run_out);
}

void GameManager::SetRequestRaceInfo(bool is_focus) {
  // Drops a request still waiting, so that at most one is pending.
  std::exchange(coroutine_RequestRaceInfo, {}).Stop();
  if (MyRace::e_RaceState != E_RaceState::Ended) return;
  if (is_focus) event_RequestRaceInfo.Raise();
  coroutine_RequestRaceInfo = StartRoutine(Coroutine_RequestRaceInfo());
}

Routine GameManager::Coroutine_RequestRaceInfo() {
  co_await Seconds(GameValue::RaceEndReRequestTime());
  event_RequestRaceInfo.Raise();
}

void GameManager::OnFocus(bool focused) {
  if (MyPlayerPrefs::InfiniteGame()) return;
  PlayHooks::Get().SetFocusPause(!focused);
  if (!focused) return;

  // The countdowns subtract fixed steps and do not read the clock, so they are computed afresh
  // from their end times.
  SetRaceRemainTime();
  SetRequestRaceInfo(true);
  SetLoginRemainTime();
  SetSpecialShopRemainTime();
  SetSpecialShopAdsRemainTime();

  if (PlayHooks::Get().FocusOutElapsedTime() > GameValue::FocusTimeOut()) {
    // With this cleared, SetSpecialShopRemainTime does nothing until it is set again.
    MyShop::b_ReceiveList = false;
    SceneLoadingManager::Instance().ChangeScene(e_SceneType::Title);
  }
}

Routine GameManager::Coroutine_GetGeoIP() {
  const std::string host = Settings::Get("geoip.host");
  // An empty setting turns the lookup off.
  if (host.empty()) co_return;
  HttpRequest request({.url = "http://" + host + "/self"});
  while (!request.IsDone()) co_await Seconds(kGeoIpPollTime);

  const std::vector<std::string> fields = Helper::GetArrayString(request.Reply(), ';');
  // The second field is taken as the country: "1;NL" gives "NL". A failed request or a shorter
  // reply leaves the stored country as it was.
  if (!request.IsSuccess() || fields.size() < 2) co_return;
  GameLog::Log(fields[1]);
  if (IsCountryCode(fields[1])) MyPlayerPrefs::SetCountry(fields[1]);
}
