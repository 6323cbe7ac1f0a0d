/*
 * Handles the stored values that need more than a plain read and write: a token with its own
 * store, a language with a fallback, and a level that other state depends on. Most values go
 * straight to Prefs, while the access token belongs in ProtectedStore, so reading and deleting it
 * involve both. The switches are the exception, being read once into a static object.
 */
#include "core/state/my_player_prefs.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/state/my_account.h"
#include "core/state/my_buff.h"
#include "core/util/helper.h"
#include "engine/base/clock.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/platform/protected_store.h"

namespace {

constexpr std::string_view kAccessTokenKey = "AccessToken";
constexpr int kLastLobbyGuideStep = 10;
constexpr int kLobbyGuideDone = -1;

constexpr std::pair<std::string_view, E_Language> kSystemLanguages[] = {
    {"zh", E_Language::Chs}, {"fr", E_Language::Fra}, {"id", E_Language::Ind},
    {"ja", E_Language::Jpn}, {"ko", E_Language::Kor}, {"es", E_Language::Esp},
};

// Besides these, each past season has the key "SS" and its id.
constexpr std::string_view kGameKeys =
    "UserId ServerUserId AccessToken CSId NickName SnsId AccountType Country Language ServerType AmazonUDID DevUDID "
    "AmazonSubUDID DevSubUDID FirstLogin LoginEndTime Level Exp LevelReward Coin Ruby Key RewarPoint Collection "
    "QuickSlotInfo GuideHistory LobbyGuide SpecialShopInfo StageClearIndex StageOpenIndex StageMaxIndex "
    "CollectModeStage ScoreModeStage CollectDailyPlayCount CollectLuckyFailCount ScoreLuckyFaillCount BestScore "
    "AccountBestScore BestRcdTimeT BestRound BestRank No1Name No1Score MyRank MyRankOff MyRate MyLastRank "
    "MyLastRate SeasonId SeasonEndTimeT TotalPlayCount NoAdsPlayCount NoAdsPlayRate LastGameLevel SoundOn MusicOn "
    "InfiniteGame IsTimeLimit IsInputDraw TapRotationOn IsRoundMode TimeSupplyOn AlignBottomOn ShowPointerOn "
    "CaptureModeOn PatchVersion HelpUsCnt HelpUsMax NickNameChanged savedPlayString savedSeasonList ";

// Compares the system's code with the table and falls back to English for a code not listed there.
E_Language SystemLanguage() {
  for (const auto& [code, language] : kSystemLanguages) {
    if (code == Application::SystemLanguage()) return language;
  }
  return E_Language::Eng;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  // The cast matters because std::toupper() is undefined for negative values other than EOF, which
  // a plain char may hold.
  for (char& letter : upper) letter = std::toupper(static_cast<unsigned char>(letter));
  return upper;
}

}  // namespace

std::string MyPlayerPrefs::AccessToken() {
  // A token among the preferences takes precedence and is moved by the setter. Later reads then
  // find it in the protected store, and the result is empty when neither store has one.
  if (Prefs::HasKey(kAccessTokenKey)) {
    const std::string token = Prefs::GetString(kAccessTokenKey);
    SetAccessToken(token);
    return token;
  }
  return ProtectedStore::Get(kAccessTokenKey).value_or("");
}

void MyPlayerPrefs::SetAccessToken(std::string_view token) {
  // The preference is deleted only after the protected write has succeeded, so a failed move
  // leaves the token where it was.
  if (ProtectedStore::Set(kAccessTokenKey, token)) Prefs::DeleteKey(kAccessTokenKey);
}

std::string MyPlayerPrefs::Country() { return Prefs::GetString("Country", "UN"); }

void MyPlayerPrefs::SetCountry(std::string country) { Prefs::SetString("Country", UpperCase(country)); }

E_Language MyPlayerPrefs::Language() {
  if (const std::string name = Prefs::GetString("Language"); !name.empty()) {
    for (const EnumMember& member : EnumMembers<E_Language>()) {
      const auto language = static_cast<E_Language>(member.value);
      // Letter case is ignored, and Max is not accepted as a language.
      if (language != E_Language::Max && UpperCase(member.name) == UpperCase(name)) return language;
    }
    // An unreadable name falls through to the system's language, which is then stored in its
    // place.
    StoredValue::WarnUnreadable("Language");
  }
  const E_Language language = SystemLanguage();
  SetLanguage(language);
  return language;
}

void MyPlayerPrefs::SetLanguage(E_Language language) { Prefs::SetString("Language", EnumName(language)); }

E_ServerType MyPlayerPrefs::ServerType() { return static_cast<E_ServerType>(Prefs::GetInt("ServerType")); }

void MyPlayerPrefs::SetServerType(E_ServerType type) { Prefs::SetInt("ServerType", ToInt(type)); }

int MyPlayerPrefs::Level() { return Prefs::GetInt("Level", 1); }

void MyPlayerPrefs::SetLevel(int level) {
  const int old_level = Level();
  if (level == old_level) return;
  // The level has to be stored before the calls below, since both read it back through Level(). A
  // fall is stored too, but ends before them.
  Prefs::SetInt("Level", level);
  if (level < old_level) return;
  MyAccount::CheckExploreMatchInfo();
  MyBuff::Init();
}

int MyPlayerPrefs::LobbyGuide() { return Prefs::GetInt("LobbyGuide"); }

void MyPlayerPrefs::SetLobbyGuide(int step) {
  // Step 10 is stored as it is, and step 11 becomes -1.
  Prefs::SetInt("LobbyGuide", step > kLastLobbyGuideStep ? kLobbyGuideDone : step);
}

void MyPlayerPrefs::RecordBestScore(int64_t score) {
  SetBestScore(score);
  // The clock counts milliseconds and the key holds whole seconds, so 1500 is stored as 1. The
  // score is not compared with the old best here.
  SetBestRcdTimeT(Clock::UtcMilliseconds() / 1000);
}

int MyPlayerPrefs::PatchVer() { return Prefs::GetInt("PatchVersion", 1); }

void MyPlayerPrefs::SetPatchVer(int version) { Prefs::SetInt("PatchVersion", version); }

bool MyPlayerPrefs::IsGameKey(std::string_view key) {
  const std::string upper = UpperCase(key);
  int season_id = 0;
  // Season keys are recognised by their form: "ss12" becomes "SS12", and the rest reads as a
  // number. A key such as "SSx" goes on to the list.
  if (upper.starts_with("SS") && Helper::GetIsIntByString(upper.substr(2), season_id)) return true;
  // Both sides are in upper case, so "coin" matches Coin. A new key has to be added to kGameKeys
  // to be found here.
  return std::ranges::count(Helper::GetArrayString(UpperCase(kGameKeys), ' '), upper) > 0;
}

void MyPlayerPrefs::DeleteAll() {
  Prefs::DeleteAll();
  // The token lies outside Prefs and needs its own deletion. Switches already loaded keep their
  // values in memory.
  ProtectedStore::Delete(kAccessTokenKey);
}

void MyPlayerPrefs::DeleteKey(std::string_view key) {
  Prefs::DeleteKey(key);
  if (key == kAccessTokenKey) ProtectedStore::Delete(key);
}

MyPlayerPrefs::Switches& MyPlayerPrefs::LoadedSwitches() {
  // Built on the first call and not at program start, so the store is first read when a switch is
  // asked for. The reference lets the setters change this same object.
  static Switches switches;
  return switches;
}
