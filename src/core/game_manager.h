// The top service: it starts the others, keeps the process-wide values and runs the account's countdowns.
#pragma once

#include <string>
#include <string_view>

#include "core/mono_singleton.h"
#include "core/util/event.h"

class GameManager final : public MonoSingleton<GameManager> {
 public:
  // Start-up and end

  // Once a process, after the tables have been read.
  void Init() override;
  void Release() override;

  void ApplicationQuit();
  void ApplicationPause() {}

  // "a.b.c" as a * 10000 + b * 100 + c; any other text counts as 1.0.0.
  static int ClientVersionNumber(std::string_view version);

  // Countdowns. Each starts over from its end time, and raises its event then and once a minute.

  void SetLoginRemainTime();
  void SetRaceRemainTime();
  void SetSpecialShopRemainTime();
  void SetSpecialShopAdsRemainTime();

  // Once the race has ended, asks for its result again after a while; on a return of the focus also at once.
  void SetRequestRaceInfo(bool is_focus);

  void OnFocus(bool focused) override;

  // Asks the service of the setting "geoip.host" for the player's country.
  Routine Coroutine_GetGeoIP();

  // Process-wide values

  static constexpr std::string_view SvcID = "pulvoran";    // the game's name at the ranking server
  static constexpr std::string_view AppName = "velthorn";  // names its data folder and salts its device id
  static inline int i_ClientVer = 0;
  static inline int TileSize = 0;  // layout units
  static inline bool IsAssetBundle = false;
  static inline bool IsComboCheck = false;
  static inline bool IsExcelLoad = false;
  static inline bool IsAccountLinkReLogin = false;
  static inline bool b_ReLogin = false;  // the login period has run out

  static inline std::string s_LoginEndTime;
  static inline float f_LoginRemainTime = 0;
  static inline float f_RaceRemainTime = 0;
  static inline float f_SpecialShopRemainTime = 0;
  static inline float f_SpecialShopAdsRemainTime = 0;

  static inline Event event_LoginTimeUpdate;
  static inline Event event_RaceTimeUpdate;
  static inline Event event_RequestRaceInfo;
  static inline Event event_SpecialShopRemainUpdate;
  static inline Event event_SpecialShopAdsTimeUpdate;

  RoutineHandle coroutin_Login;  // the login period is valid while this runs
  RoutineHandle coroutine_RaceRemain;
  RoutineHandle coroutine_RequestRaceInfo;
  RoutineHandle coroutine_SpecialShopRemain;
  RoutineHandle coroutine_SpecialShopAdsRemain;

 private:
  struct Countdown {
    float& remain_time;
    RoutineHandle& routine;
    const Event& event;
    Action at_run_out;
  };

  // False when there is no time left to count.
  bool Restart(const Countdown& countdown, std::string_view end_time);
  Routine Coroutine_Countdown(Countdown countdown);
  Routine Coroutine_RequestRaceInfo();
};
