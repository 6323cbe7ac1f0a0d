/*
 * Fills the game's constants from rows of text and holds a few fixed lists of chances and buffs.
 * SetInfo looks the key up in a list of setters; the setter checks the number of items, parses
 * them by the constant's type and writes the result. Two setters also derive a second constant
 * from what they have just written. A row with too few items throws out of SetInfo to its caller.
 */
#include "data/game_value.h"

#include <fmt/core.h>

#include <functional>
#include <stdexcept>

#include "core/util/helper.h"

namespace {

using Items = std::vector<std::string>;

constexpr size_t kRewardPointCount = 5;
constexpr size_t kLevelBuffCount = 20;
// Indexed by play count from 0, so the last entry serves 10 plays and more.
constexpr float kCollectSecretPercent[] = {1, 1.5f, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr float kScoreCoinPercent[] = {30, 20, 15, 12, 10, 9, 9, 8, 8, 8, 7, 7, 7, 7, 6, 6, 6, 6, 6, 5};

// Surplus items are let through; a shortage throws.
void RequireCount(const Items& items, size_t count) {
  if (items.size() < count) throw std::runtime_error(fmt::format("{} items where {} are needed", items.size(), count));
}

// The constant's type picks the overload, so a constant of a new type needs one here, above the
// templates that call it.
void Parse(const std::string& item, int& value) { value = Helper::GetIntByString(item); }
void Parse(const std::string& item, float& value) { value = Helper::GetFloatByString(item); }
void Parse(const std::string& item, std::string& value) { value = item; }
void Parse(const std::string& item, E_PageMovement& value) { value = Helper::GetEnumType<E_PageMovement>(item); }

// From "red:green:blue", each 0 to 255.
void Parse(const std::string& item, Color& value) {
  const Items channels = Helper::GetArrayString(item, ':');
  RequireCount(channels, 3);
  // "255:0:51" becomes 1, 0 and 0.2.
  for (int i = 0; i < 3; ++i) value[i] = Helper::GetFloatByString(channels[i]) / 255.0f;
  value.a = 1;
}

}  // namespace

// A key of the table and what its items set.
struct GameValue::Row {
  using Setter = std::function<void(const Items&)>;

  // One constant from each item, in order.
  template <class... T>
  static Setter Each(Constant<T>&... constants) {
    // The captured references stay valid because the constants are static members. The fold runs
    // from left to right, so items and constants pair up in order, and a throw midway leaves the
    // earlier constants set.
    return [&constants...](const Items& items) {
      RequireCount(items, sizeof...(T));
      size_t next = 0;
      (Parse(items[next++], constants.value_), ...);
    };
  }

  // A list of all items, or of exactly `count`.
  template <class T>
  static Setter List(Constant<std::vector<T>>& constant, size_t count = 0) {
    return [&constant, count](const Items& items) {
      // A count of 0 takes all items but insists on one; with a count of 5, a row of 7 keeps the
      // first 5.
      RequireCount(items, std::max<size_t>(count, 1));
      // The list is built aside and moved in at the end, so an item that throws leaves the old
      // list whole.
      std::vector<T> list(count > 0 ? count : items.size());
      for (size_t i = 0; i < list.size(); ++i) Parse(items[i], list[i]);
      constant.value_ = std::move(list);
    };
  }

  static void SetBoardSize(const Items& items) {
    // The size must be written first, since the product reads it back: 8 by 8 gives 64.
    Each(BOARD_SIZE_X, BOARD_SIZE_Y)(items);
    MAX_BOARD_COUNT.value_ = BOARD_SIZE_X() * BOARD_SIZE_Y();
  }

  static void SetBoardPosition(const Items& items) {
    // Three items go into a single constant here, which Each can't do, as it pairs one item with
    // one constant.
    RequireCount(items, 3);
    for (int axis = 0; axis < 3; ++axis) BoardStandardPos.value_[axis] = Helper::GetIntByString(items[axis]);
  }

  static void SetBeat(const Items& items) {
    Each(TURN_INTERVAL_TIME)(items);
    // Derived here so that the half stays in step with the full interval: 0.5 gives 0.25.
    TURN_INTERVAL_TIME_HALF.value_ = TURN_INTERVAL_TIME() * 0.5f;
  }

  std::string_view key;
  Setter set;
};

const std::vector<GameValue::Row>& GameValue::Rows() {
  // Built at the first call and kept for the rest of the program. Keys are matched letter for
  // letter, so a spelling such as "SceneLodingSmooth" has to stay as the table has it.
  static const std::vector<Row> rows = {
      {"UIPopupDepth", Row::Each(POPUP_DEPTH)},
      {"SoundMaxBgmEffect", Row::Each(MAX_SOUND_BGM, MAX_SOUND_EFFECT)},
      {"SoundVolumnMax", Row::Each(Max_Volumn_Bgm, Max_Volumn_Effect)},
      {"MaxNextBlock", Row::Each(MAX_NEXT_BLOCK)},
      {"MaxBoardXY", Row::SetBoardSize},
      {"MaxDrawCount", Row::Each(MAX_DRAW_CNT)},
      {"BoardStandardPos", Row::SetBoardPosition},
      {"TilePreviewSize", Row::Each(TILE_PREVIEW_SIZE)},
      {"TileGap", Row::List(TILE_GAP)},
      {"MaxDrawGroupCount", Row::Each(MAX_DRAW_GROUP_COUNT)},
      {"TurnIntervalTime", Row::SetBeat},
      {"GimmickMoveDuringTime", Row::Each(GIMMICK_MOVE_DURING_TIME)},
      {"LineOrder", Row::List(LineOrder)},
      {"LineClearProduct", Row::List(LineClearProduct)},
      {"CrossLineClearProduct", Row::List(CrossLineClearProduct)},
      {"NoSpaceChangeProduct", Row::List(NoSpaceChangeProduct)},
      {"NormalTileName", Row::Each(NormalTile)},
      {"LobbyPageSize", Row::Each(LOBBY_PAGE_SIZE_X, LOBBY_PAGE_SIZE_Y)},
      {"LobbyPageMovement", Row::Each(LOBBY_PAGE_MOVEMENT)},
      {"RoundTurnCount", Row::Each(ROUND_TURN_COUNT)},
      {"NormalDolType", Row::Each(NormalDolType)},
      {"SceneLodingSmooth", Row::Each(SCENELOADING_PLAY_TIME)},
      {"CoinItemIndex", Row::Each(CoinItemIndex)},
      {"SkillPoint", Row::Each(SkillPoint_Dol, SkillPoint_CrossLine)},
      {"FxScoreColor", Row::List(FxScoreColor)},
      {"Tutorial_DrInfo", Row::Each(Tutorial_DrChar, Tutorial_DrCharSkin)},
      {"Nickname_Change_Ruby", Row::Each(Nickname_Change_Ruby)},
      {"PlayEndAutoCloseTime", Row::Each(PlayEndAutoCloseTime)},
      {"ShopCoinPack", Row::List(ShopCoinPack)},
      {"ShopRubyPack", Row::List(ShopRubyPack)},
      {"SpecialShopAdCoolTime", Row::Each(SpecialShopAdCoolTime)},
      {"FocusTimeOut", Row::Each(FocusTimeOut)},
      {"RewardBoxPoint", Row::List(Reward_Point, kRewardPointCount)},
      {"AccoutMaxLevel", Row::Each(AccoutMaxLevel)},
      {"AccountExp", Row::List(LevelExp)},
      {"LevelupReward", Row::List(LevelReward)},
      {"CollecttionTypeResourceName", Row::List(CollecttionTypeResourceName)},
      {"NextBlockRandRate", Row::Each(BLOCK_RANDOM_RATE)},
      {"SupplyDolRandChangeRate", Row::Each(DOL_SUPPLY_TYPE_RAND_RATE)},
      {"RaceRewardCoin", Row::List(RaceRewardCoin)},
      {"DrawBoardDisappearTime", Row::List(DrawBoardDisappearTime)},
      {"RaceEndReRequestTime", Row::Each(RaceEndReRequestTime)},
      {"RaceFeedInfo", Row::List(RaceFeedInfo)},
      {"ScoreCoinMaxCount", Row::Each(ScoreCoinMaxCount)},
      {"ExploreModeBg", Row::List(ExploreModeBg)},
  };
  return rows;
}

void GameValue::SetInfo(std::string_view key, const std::vector<std::string>& items) {
  const auto row = std::ranges::find(Rows(), key, &Row::key);
  if (row != Rows().end()) row->set(items);
}

std::vector<std::string_view> GameValue::Keys() {
  std::vector<std::string_view> keys;
  // The views point at string literals, so they outlast the returned list.
  for (const Row& row : Rows()) keys.push_back(row.key);
  return keys;
}

const std::vector<std::string>& GameValue::GetLevelBuff() {
  static const Items buffs = [] {
    // Level 1 adds 20 and the other 19 levels add 1 apiece, which makes 39 at level 20.
    Items by_level(kLevelBuffCount, "time:1");
    by_level.front() = "time:20";
    return by_level;
  }();
  return buffs;
}

float GameValue::GetCollectSecretPercent(int play_count) {
  // Counts outside the list take its nearest end: -1 gives 1 percent, 3 gives 3 and 50 gives 10.
  return kCollectSecretPercent[std::clamp<int>(play_count, 0, std::size(kCollectSecretPercent) - 1)];
}

// A player without a rank counts as the last.
float GameValue::GetScoreCoinPercent(int race_ranking) {
  constexpr int kLast = std::size(kScoreCoinPercent);
  // Rank 3 gives 15 percent; ranks 0 and 500 both end at the last entry, 5.
  return kScoreCoinPercent[(race_ranking < 1 ? kLast : std::min(race_ranking, kLast)) - 1];
}
