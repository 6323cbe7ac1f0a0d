#include "soak.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <ranges>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "board/base_tile.h"
#include "board/pieces/base_capsule.h"
#include "board/pieces/base_dol.h"
#include "board/player_board.h"
#include "core/services/scene_loading_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/fx_json.h"
#include "data/ingame_data.h"
#include "data/records/meta.h"
#include "data/records/pieces.h"
#include "data/table_manager.h"
#include "driver/driver.h"
#include "driver/round_view.h"
#include "driver/shipped_stages.h"
#include "driver/state.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/file.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_input.h"
#include "frontend/popups/popup_scene.h"
#include "ingame/ingame_scene.h"
#include "ingame/panels/goal_panels.h"
#include "ingame/panels/score_panels.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"
#include "rules/mode/ingame_timer.h"
#include "soak/exercise.h"

namespace {

// The stored switches that choose among the game's modes; each game draws every one of them.
constexpr const char* kSwitches[] = {"InfiniteGame", "IsTimeLimit",   "IsInputDraw",   "TapRotationOn", "IsRoundMode",
                                     "TimeSupplyOn", "AlignBottomOn", "ShowPointerOn", "CaptureModeOn"};

// How long the player may have nothing to touch before the game counts as stuck: longer than any fade or cascade.
constexpr double kLongestIdle = 60.0;
constexpr double kIdleStep = 0.25;

// Every this many actions the game must show a way on.
constexpr int kProbeEvery = 8;

// How far, in layout units, a stone at rest may be drawn from the middle of its cell.
constexpr float kOffCell = 0.5f;

// How many of the last actions a fault recounts.
constexpr size_t kTrail = 24;

class Fault final : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The stages that this game's player starts by the driver's round command: with the endless-game switch on, those of
// the endless game's file for the tap rotation setting, which walks up its stages by level; else the stage rounds. The
// tutorial starts its own.
std::vector<Stage> StagesToStart() {
  std::vector<Stage> stages;
  for (const auto& [group, stage] : ShippedStages()) {
    if (group.mode != E_RoundModeType::Tutorial && group.endless == MyPlayerPrefs::InfiniteGame() &&
        group.tap_rotation.value_or(MyPlayerPrefs::TapRotationOn()) == MyPlayerPrefs::TapRotationOn()) {
      stages.push_back(stage);
    }
  }
  return stages;
}

class Player final {
 public:
  Player(Options options, std::mt19937_64::result_type seed)
      : random_(seed), driver_(std::move(options)), stages_(StagesToStart()) {
    if (stages_.empty()) throw Fault("no stage was found");
    driver_.SetFrameWatch([this] { exercise_.Watch(); });
  }

  void Play(int actions) {
    // Each game walks the list of stages from a place of its own.
    first_stage_ = random_() % stages_.size();
    for (int action = 1; action <= actions; ++action) {
      Act();
      CheckErrors(action);
      if (action % kProbeEvery == 0 || action == actions) {
        CheckCanGoOn(action);
        CheckRoundMovesOn(action);
        CheckAgreement(action);
      }
    }
  }

 private:
  int Draw(int below) { return static_cast<int>(random_() % below); }
  float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  Vec2 AnyPoint() { return {Between(-0.5f, 0.5f) * kScreenSize.x, Between(-0.5f, 0.5f) * kScreenSize.y}; }

  // One action, drawn by weight. A refused command (a button out of reach, a full slot) is a move like any other.
  void Act() {
    using Action = std::pair<int, std::function<void()>>;
    const std::optional<RoundView> round = RoundView::Current();
    const std::vector<Action> actions = {
        {round ? 30 : 0, [&] { Bot(); }},
        {25, [&] { TapAnyButton(); }},
        {8, [&] { TouchAnywhere(); }},
        {6,
         [&] {
           Note("back");
           driver_.Back();
         }},
        {Engine::HasFocus() ? 4 : 30, [&] { SwitchFocus(); }},
        {8, [&] { Wait(Between(0.0f, 4.0f)); }},
        // A round in play is mostly played out, so that a skill's gauge, which each round starts empty, can fill.
        {MayStartStage() ? (round && !round->HasEnded() ? 1 : 8) : 0, [&] { StartAnyStage(); }},
        {Input::IsTextInputActive() ? 6 : 0, [&] { Type(fmt::format("soak {}", Draw(1000))); }},
        {round ? 4 : 0, [&] { PlaceAnywhere(*round); }},
        {round ? 3 : 0, [&] { Turn(Draw(3)); }},
        {round ? 3 : 0, [&] { TapAnyCell(*round); }},
    };
    int total = 0;
    for (const Action& action : actions) total += action.first;
    int pick = Draw(total);
    const auto chosen = std::ranges::find_if(actions, [&](const Action& action) { return (pick -= action.first) < 0; });
    try {
      chosen->second();
    } catch (const DriverError& refusal) {
      if (!trail_.empty()) trail_.back() += fmt::format(" (refused: {})", refusal.what());
      ++refused_;
    }
    const std::optional<RoundView> now = RoundView::Current();
    if (!now || &now->mode != moved_in_) moved_in_ = nullptr;
    if (now && now->HasEnded()) ended_.insert(&now->mode);
    scenes_.insert(driver_.Scene());
    // A stage counts as started once its round has begun play.
    if (now && now->IsReady() && SceneLoadingManager::IsCurrentScene(e_SceneType::Ingame)) {
      played_.insert(NameOf(IngameData::s_StageFileName, IngameData::i_StageId));
    }
  }

 public:
  std::string Played() const {
    return fmt::format("{} refused, {} placed, {} rounds ended, {} rests checked, scenes {}, exercised {}, stages {}",
                       refused_, placed_, ended_.size(), agreements_, fmt::join(scenes_, " "),
                       fmt::join(exercise_.Done(), " "), fmt::join(played_, " "));
  }

 private:
  // The last actions, as a driver's commands, for the account of a fault.
  void Note(std::string command) {
    if (trail_.size() == kTrail) trail_.pop_front();
    trail_.push_back(fmt::format("{}: {}", driver_.Scene(), std::move(command)));
  }

  void Bot() {
    const int asked = 1 + Draw(6);
    Note(fmt::format("bot {}", asked));
    const int placed = driver_.Bot(asked);
    placed_ += placed;
    if (placed > 0) moved_in_ = &RoundView::Require().mode;
  }

  void TapAnyButton() {
    const std::vector<UiInput::Reachable> buttons = UiInput::ReachableButtons();
    if (buttons.empty()) return Wait(0.0f);
    const UiInput::Reachable& button = buttons[Draw(static_cast<int>(buttons.size()))];
    Note(fmt::format("tap {}", button.handler));
    driver_.TapAt(button.point);
  }

  // A tap, or a drag of a few steps, wherever it falls.
  void TouchAnywhere() {
    const Vec2 start = AnyPoint();
    Note(fmt::format("down {} {}", start.x, start.y));
    driver_.Down(start);
    for (int moves = Draw(4); moves > 0; --moves) {
      const Vec2 point = AnyPoint();
      Note(fmt::format("move {} {}", point.x, point.y));
      driver_.Move(point);
    }
    Note("up");
    driver_.Up();
  }

  void Wait(float seconds) {
    Note(fmt::format("wait {}", seconds));
    driver_.Wait(seconds);
  }

  void Type(const std::string& text) {
    Note("type " + text);
    driver_.Type(text);
  }

  void Turn(int slot) {
    Note(fmt::format("turn {}", slot));
    driver_.Turn(slot);
  }

  // The window goes away, or comes back, between any two actions: the others go on while it is away, as far as they
  // can, like a back key or a round that the driver starts.
  void SwitchFocus() {
    const bool focused = !Engine::HasFocus();
    Note(fmt::format("focus {}", focused ? 1 : 0));
    driver_.Focus(focused);
  }

  // A player reaches an endless game from the lobby only: the driver's shortcut from a round would skip the giving up
  // of the game being left. The stage rounds save nothing, so they are started from a round, the tutorial's first: no
  // play leads past the server account's title, whose login is never answered, nor past the nickname that ends its
  // tutorial, whose new account is never answered either. Its lobby follows only a round that the driver started, and
  // only until the window first comes back: no login end time is known then, so the login counts as due and every
  // round ends on the title.
  bool MayStartStage() const {
    return driver_.Scene() == "Lobby" || (driver_.Scene() == "Ingame" && !MyPlayerPrefs::InfiniteGame());
  }

  void StartAnyStage() {
    const Stage& stage = stages_[(first_stage_ + stages_started_++) % stages_.size()];
    Note(fmt::format("round {} {} {}", EnumName(stage.mode), stage.file, stage.id));
    driver_.StartRound(stage.mode, stage.file, stage.id);
    moved_in_ = nullptr;
  }

  void PlaceAnywhere(const RoundView& round) {
    const IVec2 size = round.BoardSize();
    const int slot = Draw(3);
    const IVec2 corner(Draw(size.x), Draw(size.y));
    Note(fmt::format("place {} {} {}", slot, corner.x, corner.y));
    driver_.Place(slot, corner);
  }

  void TapAnyCell(const RoundView& round) {
    const IVec2 size = round.BoardSize();
    const IVec2 cell(Draw(size.x), Draw(size.y));
    Note(fmt::format("cell {} {}", cell.x, cell.y));
    driver_.TapCell(cell);
  }

  std::string Where() const {
    Json state;
    DescribeState(driver_, state);
    return fmt::format("{}\nthe last actions:\n  {}", state.dump(), fmt::join(trail_, "\n  "));
  }

  void CheckErrors(int action) const {
    if (Log::ErrorCount() > 0) throw Fault(fmt::format("action {}: an error line was logged ({})", action, Where()));
  }

  // Something must become touchable within a while: a button, or the tray of a round that waits for a move.
  void CheckCanGoOn(int action) {
    if (!Engine::HasFocus()) driver_.Focus(true);
    for (double waited = 0.0; waited < kLongestIdle; waited += kIdleStep) {
      const std::optional<RoundView> round = RoundView::Current();
      if (!UiInput::ReachableButtons().empty() || (round && round->IsReady())) return;
      driver_.Wait(kIdleStep);
    }
    throw Fault(fmt::format("action {}: nothing could be touched for {} seconds ({})", action, kLongestIdle, Where()));
  }

  // The pause button alone is no way on from a round: one in play must come to wait for a move (or for the target of
  // a skill), and one that is over, or whose clock has run out, must show its result or be left, within a while.
  void CheckRoundMovesOn(int action) {
    const auto moves_on = [](const RoundView& round) {
      const bool over = round.HasEnded() || IngameTimer::HasRunOut();
      return (!over && (round.IsReady() || round.mode.IsAnySkillUsing())) || PopupScene::Instance().PopupCount() > 0 ||
             std::ranges::any_of(UiInput::ReachableButtons(),
                                 [](const UiInput::Reachable& button) { return button.handler != "OnClicked_Pause"; });
    };
    for (double waited = 0.0; waited < kLongestIdle; waited += kIdleStep) {
      const std::optional<RoundView> round = RoundView::Current();
      if (!round || moves_on(*round)) return;
      driver_.Wait(kIdleStep);
    }
    const char* state = IngameTimer::HasRunOut()          ? "ran out of time"
                        : RoundView::Require().HasEnded() ? "ended"
                                                          : "is played";
    throw Fault(fmt::format("action {}: a round that {} neither moved on nor was left in {} seconds ({})", action,
                            state, kLongestIdle, Where()));
  }

  // At rest after a move, the records, the stones on the board, where they are drawn and the score on the HUD tell the
  // same story; in an endless game the saved stones, tray and score tell it too. The other rounds save nothing, and
  // before its first move a new endless game has saved nothing yet. The end of the tutorial hides its board.
  void CheckAgreement(int action) {
    const std::optional<RoundView> round = RoundView::Current();
    if (!round || &round->mode != moved_in_ || !round->IsReady() || PopupScene::Instance().PopupCount() > 0 ||
        !round->board.GetNode().IsActiveInTree()) {
      return;
    }
    const auto fail = [&](std::string_view what) {
      throw Fault(fmt::format("action {}: at rest, {} ({})", action, what, Where()));
    };

    ++agreements_;
    using Stone = std::tuple<int, int, std::string, std::string>;
    const ClientUser& user = *round->mode.UserMe;
    std::set<const BaseDol*> recorded;
    std::set<Stone> board;
    for (const POS& cell : user.Cells()) {
      const ClientDol* record = user.GetRecord(cell.x, cell.y);
      const BaseDol* dol = user.GetDol(cell);
      if (!record) continue;
      if (!dol || !dol->GetNode().IsActiveInTree())
        fail(fmt::format("the record at {} {} has no stone", cell.x, cell.y));
      if (record->drawPos != cell) fail(fmt::format("the record at {} {} names another cell", cell.x, cell.y));
      if (const std::optional<float> off = DrawnOffCell(round->board, *dol, cell); off && *off > kOffCell) {
        fail(fmt::format("the stone of {} {} is drawn {} units off its cell", cell.x, cell.y, *off));
      }
      recorded.insert(dol);
      const BaseCapsule* capsule = dol->GetNode().GetInChildren<BaseCapsule>();
      board.emplace(cell.x, cell.y, dol->TableInfo ? dol->TableInfo->s_Index : "",
                    capsule ? capsule->GetCapsuleType() : "");
    }
    const Node& board_node = round->board.GetNode();
    for (const BaseDol* dol : World::FindAll<BaseDol>()) {
      // A stone that leaves the board moves as it goes: it sinks into a portal, or a node of its own carries it to a
      // skill's gauge or to the mission.
      const bool on_board = [&] {
        for (const Node* node = &dol->GetNode(); node; node = node->Parent()) {
          if (node == &board_node) return true;
          if (Tween::IsTweening(*node)) return false;
        }
        return false;
      }();
      if (on_board && !recorded.contains(dol)) fail("a stone is shown that no record holds");
    }
    if (const std::optional<std::pair<std::string, int>> score = ShownScore();
        score && score->first != std::to_string(score->second)) {
      fail(fmt::format("the HUD shows the score {} and the round has {}", score->first, score->second));
    }
    if (!IngameData::b_InfiniteMode) return;

    const std::optional<BackupManager::PlayStatus> saved =
        FXJson::TryRead<BackupManager::PlayStatus>(Prefs::GetString(BackupManager::kKey));
    if (!saved || !saved->isPlaying) fail("the game is not saved as being played");
    std::set<Stone> stored;
    for (const BackupManager::DolInfo& dol : saved->allDols) stored.emplace(dol.X, dol.Y, dol.dol, dol.capsule);
    if (stored != board) fail(fmt::format("{} stones are saved and {} are on the board", stored.size(), board.size()));
    if (saved->playScore != IngameMission::i_PlayScore) {
      fail(fmt::format("the saved score is {} and the shown score {}", saved->playScore, IngameMission::i_PlayScore));
    }
    for (int slot = 0; slot < BackupManager::kTraySlots; ++slot) {
      const std::optional<TrayBlock> block = round->Tray(slot);
      const std::string shown = block ? std::string(EnumName(block->shape)) : "";
      if (saved->drawblock[slot] != shown) {
        fail(fmt::format("slot {} holds {} and {} is saved", slot, shown, saved->drawblock[slot]));
      }
    }
  }

  // How far from its cell a stone is drawn; none while a tween moves it, or a slide or drop has yet to end.
  static std::optional<float> DrawnOffCell(const PlayerBoard& board, const BaseDol& dol, POS cell) {
    const BaseTile* tile = board.GetBaseTile(cell);
    if (!tile || dol.IsMoving || Tween::IsTweening(dol.GetNode())) return std::nullopt;
    return glm::distance(Vec2(dol.GetNode().Position()), Vec2(tile->WorldPos()));
  }

  // The score that the HUD shows and the one that it should show, for the modes whose HUD shows one. A numbered
  // stage's counts up to its goal and stops there.
  static std::optional<std::pair<std::string, int>> ShownScore() {
    const UIIngame_Panel_ModeInfo* panel = IngameScene::Instance().UIModeInfo();
    const int score = IngameMission::i_PlayScore;
    if (const auto* best = dynamic_cast<const BestScorePanel*>(panel)) {
      return std::pair(best->label_Score->Text(), score);
    }
    if (const auto* coin = dynamic_cast<const UIIngame_Panel_Mode_Coin*>(panel)) {
      return std::pair(coin->label_CoinCount->Text(), score);
    }
    if (const auto* stage = dynamic_cast<const UIIngame_Panel_Mode_Stage*>(panel)) {
      return std::pair(stage->label_StageCurScore->Text(), std::min(score, IngameMission::i_StageModeScore));
    }
    return std::nullopt;
  }

  std::mt19937_64 random_;
  Exercise exercise_;  // before the driver, whose frames it watches
  Driver driver_;
  std::deque<std::string> trail_;
  std::vector<Stage> stages_;
  size_t first_stage_ = 0;
  size_t stages_started_ = 0;
  int refused_ = 0;
  int placed_ = 0;
  int agreements_ = 0;
  const BaseGameMode* moved_in_ = nullptr;  // the round of the bot's last placement
  std::set<const BaseGameMode*> ended_;
  std::set<std::string> scenes_;
  std::set<std::string> played_;
};

// Removes its folder, made under the system's temporary folder, when it goes.
class ScratchFolder final {
 public:
  ScratchFolder() : path_((std::filesystem::temp_directory_path() / "velthorn-soak-XXXXXX").string()) {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { File::Remove(path_); }

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

// The collection's skill entries are known once the tables are read, which a game does at its title: they are read by
// a game of their own, in a folder of its own, so that the soak's game begins with its folder as fresh as a player's.
std::vector<SkillEntry> CollectionSkills(Options options) {
  const ScratchFolder folder;
  options.data_dir = folder.Path();
  options.prefs.clear();
  const Driver driver(std::move(options));
  TableManager::Instance().Init();
  std::vector<SkillEntry> skills;
  for (const auto& [index, row] : TableManager::Instance().GetCollectionAllInfo()) {
    if (row.e_ApplyType != E_CollectionApplyType::Skill) continue;
    skills.push_back({.index = index, .top_level = static_cast<int>(row.Array_LevelUpCost.size()) + 1});
  }
  return skills;
}

// Most games are of a player who has an account; the others begin at the tutorial. A player of the stage road has
// collected two of the skill entries, each at a level of its own, and equipped them in the two slots, stored as the
// collection stores them; the endless game lends its own.
Options::Assignments DrawnPrefs(std::mt19937_64& random, const std::vector<SkillEntry>& skills) {
  Options::Assignments prefs;
  bool endless = true;
  for (const char* name : kSwitches) {
    const uint64_t on = random() % 2;
    prefs.emplace_back(name, std::to_string(on));
    if (std::string_view(name) == "InfiniteGame") endless = on != 0;
  }
  if (random() % 4 != 0) {
    prefs.emplace_back("UserId", "1");
    prefs.emplace_back("NickName", "Soak");
    prefs.emplace_back("LobbyGuide", random() % 2 ? "-1" : "0");
  }
  if (endless || skills.size() < 2) return prefs;

  const size_t first = random() % skills.size();
  const size_t second = (first + 1 + random() % (skills.size() - 1)) % skills.size();
  std::string collection;
  for (const size_t drawn : {first, second}) {
    const SkillEntry& entry = skills[drawn];
    collection += fmt::format("{}:{}:0/", entry.index, 1 + random() % entry.top_level);
  }
  prefs.emplace_back("Collection", collection);
  prefs.emplace_back("QuickSlotInfo", fmt::format("{}/{}", skills[first].index, skills[second].index));
  return prefs;
}

std::vector<std::string> ShippedStageNames(Options options) {
  const Driver driver(std::move(options));
  std::vector<std::string> names;
  for (const auto& [group, stage] : ShippedStages()) names.push_back(NameOf(stage.file, stage.id));
  return names;
}

std::vector<std::string> UnexercisedMechanisms(Options options, std::string_view summary) {
  const Driver driver(std::move(options));
  // The title has not read them yet.
  TableManager::Instance().Init();
  return Unexercised(ExpectedMechanisms(), summary);
}

SoakReport Soak(Options options, int actions) {
  const uint64_t seed = options.seed.value_or(1);
  std::mt19937_64 random(seed);
  Options::Assignments drawn = DrawnPrefs(random, CollectionSkills(options));
  options.prefs.insert(options.prefs.begin(), drawn.begin(), drawn.end());
  const std::string switches = fmt::format(
      "{}",
      fmt::join(drawn | std::views::transform([](const auto& pref) { return pref.first + "=" + pref.second; }), " "));
  SoakReport report{.played = switches};
  std::optional<Player> player;
  try {
    player.emplace(std::move(options), random());
    player->Play(actions);
  } catch (const Fault& fault) {
    report.fault = fault.what();
  }
  if (player) report.played += "; " + player->Played();
  return report;
}
