// The driver's play in a round.
#include <fmt/core.h>

#include <cctype>

#include "board/base_tile.h"
#include "board/player_board.h"
#include "board/shapes/shape_helper.h"
#include "core/game_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/state/my_player_prefs.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "driver/bot.h"
#include "driver/driver.h"
#include "driver/round_view.h"
#include "effects/effect_manager.h"
#include "frontend/popups/popup_scene.h"
#include "ingame/ingame_scene.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr double kTurnTime = 0.15;
constexpr int kLongestCascade = 60 * 40;  // frames
constexpr int kLongestDrag = 60;          // frames
constexpr float kCloseEnough = 4.0f;

// A bomb's own range: a ranged burst then shows its reach.
constexpr int kEffectRange = 1;

// The carried block runs ahead of the finger by this much, unless the pointer is shown.
constexpr float kCarryGain = 1.8f;

bool IsSceneChanging() {
  const SceneLoadingManager& loader = SceneLoadingManager::Instance();
  return loader.GetCurrentScene() == e_SceneType::Loding || !loader.IsLoadingComplete;
}

TrayBlock RequireBlock(const RoundView& round, int slot) {
  round.SlotPoint(slot);
  const std::optional<TrayBlock> block = round.Tray(slot);
  if (!block) throw DriverError(fmt::format("slot {} is empty", slot));
  if (block->banned) throw DriverError(fmt::format("the block in slot {} fits nowhere", slot));
  return *block;
}

bool DrawsShape(const Cells& stroke, E_ShapeType shape) {
  std::vector<Vec2> route;
  for (const IVec2& cell : stroke) {
    const auto touches = [&](Vec2 drawn) { return glm::distance(drawn, Vec2(cell)) == 1.0f; };
    if (!route.empty() && std::ranges::none_of(route, touches)) return false;
    route.push_back(cell);
    if (route.size() > 1) ShapeHelper::CheckRounteInverted(route, route.size());
  }
  return ShapeHelper::CheckRoute(shape, route, route.size()) == E_Route::TRUE;
}

Cells StrokeFor(Cells cells, E_ShapeType shape) {
  do {
    if (DrawsShape(cells, shape)) return cells;
  } while (std::ranges::next_permutation(cells, {}, [](IVec2 cell) { return std::pair(cell.y, cell.x); }).found);
  throw DriverError(fmt::format("no stroke draws {}", EnumName(shape)));
}

void Draw(Driver& driver, const RoundView& round, const Cells& stroke, IVec2 corner) {
  std::vector<Vec2> points;
  for (const IVec2& cell : stroke) points.push_back(round.CellPoint(corner + cell));
  driver.Down(points.front());
  for (size_t i = 1; i < points.size(); ++i) driver.Move(points[i]);
  driver.Up();
}

// Like a player, it watches the carried block and corrects its aim. The game takes only some of the moves, so the
// finger trembles at each place until the block has followed.
void Drag(Driver& driver, int slot, IVec2 corner) {
  const Vec2 goal = RoundView::Require().CellPoint(corner);
  Vec2 finger = RoundView::Require().SlotPoint(slot);
  const auto hold = [&](int frames) {
    for (int i = 0; i < frames; ++i) driver.Move(finger + Vec2(i % 2 * 0.01f, 0.0f));
  };

  driver.Down(finger);
  finger.y += 20.0f;
  hold(10);
  for (int frames = 0; frames < kLongestDrag; frames += 4) {
    const std::optional<RoundView> round = RoundView::Current();
    const std::optional<Vec2> carried = round ? round->CarriedCorner() : std::nullopt;
    if (!carried || glm::distance(*carried, goal) < kCloseEnough) break;
    finger += (goal - *carried) / (MyPlayerPrefs::ShowPointerOn() ? 1.0f : kCarryGain);
    hold(4);
  }
  driver.Up();
}

// Only a stroke can lay the block in another way than it is turned in the tray.
void PlaceCells(Driver& driver, int slot, const Cells& cells, IVec2 corner) {
  if (!MyPlayerPrefs::IsInputDraw()) return Drag(driver, slot, corner);
  const RoundView round = RoundView::Require();
  Draw(driver, round, StrokeFor(cells, round.Tray(slot)->shape), corner);
}

}  // namespace

void Driver::TapCell(IVec2 cell) { TapAt(RoundView::Require().CellPoint(cell)); }

void Driver::Turn(int slot) {
  TapAt(RoundView::Require().SlotPoint(slot));
  Wait(kTurnTime);
}

void Driver::Place(int slot, IVec2 corner) {
  PlaceCells(*this, slot, RequireBlock(RoundView::Require(), slot).cells, corner);
}

bool Driver::WaitUntilReady() {
  for (int frame = 0; frame < kLongestCascade; ++frame, Step()) {
    const std::optional<RoundView> round = RoundView::Current();
    if (IsSceneChanging()) continue;
    if (!round || round->HasEnded() || PopupScene::Instance().PopupCount() > 0) return false;
    if (round->IsReady()) return true;
  }
  return false;
}

int Driver::Bot(int placements) {
  RoundView::Require();
  const bool draws = MyPlayerPrefs::IsInputDraw();
  int made = 0;
  // A round may wait for a penalty or a refill while nothing fits.
  for (int idle = 0; made < placements && idle < kLongestCascade && WaitUntilReady();) {
    const RoundView round = RoundView::Require();
    const std::optional<Placement> choice = ChoosePlacement(round, draws || MyPlayerPrefs::TapRotationOn());
    if (!choice) {
      Step();
      ++idle;
    } else if (choice->turns > 0 && !draws) {
      Turn(choice->slot);
      ++idle;
    } else {
      PlaceCells(*this, choice->slot, choice->cells, choice->corner);
      ++made;
      idle = 0;
    }
  }
  if (made > 0) WaitUntilReady();
  return made;
}

int Driver::PlayEffect(std::string_view name) {
  const RoundView round = RoundView::Require();
  const IVec2 middle = round.BoardSize() / 2;
  const BaseTile* tile = round.board.GetBaseTile(middle.x, middle.y);
  if (!tile) throw DriverError("the board has no middle cell");
  if (!EffectManager::Instance().LoadEffect(name)) throw DriverError(fmt::format("there is no effect {}", name));
  return EffectManager::Instance().PlayEffect(name, &round.board.GetNode(), kEffectRange,
                                              tile->GetNode().LocalPosition());
}

void Driver::StartRound(E_RoundModeType mode, std::string_view file, int stage_id) {
  // The server account's road stays on the title once its services are up; the endless road moves on by itself.
  const bool title_at_rest = !MyPlayerPrefs::InfiniteGame() && GameManager::Existing();
  if ((Scene() == "Title" && !title_at_rest) || IsSceneChanging()) {
    throw DriverError("a round starts only from the lobby, from another round or from the server account's title");
  }
  TableManager::Instance().LoadStageGroup(file);
  if (!TableManager::Instance().GetStageInfo(file, stage_id)) {
    throw DriverError(fmt::format("there is no stage {} in {}", stage_id, file));
  }
  // A round that is left stops as Home stops it, before the set-up of the next one changes under its running cascade,
  // and an end of it that is under way goes with it: its change to the lobby would follow the next round in.
  if (BaseGameMode* running = IngameScene::GameMode()) {
    running->StopPlay();
    IngameScene::Instance().StopAllRoutines();
  }
  IngameData::b_InfiniteMode = mode == E_RoundModeType::Score && MyPlayerPrefs::InfiniteGame();
  IngameData::SetRoundModeType(mode);
  IngameData::SetStageFileName(file);
  IngameData::SetStageId(stage_id);
  // The file's member, when it has one, finds the explore opponent and the round's guide.
  std::string member(file);
  std::ranges::transform(member, member.begin(), [](unsigned char c) { return std::toupper(c); });
  IngameData::e_MatchFile = ParseEnum<IngameData::E_StageFile>(member).value_or(IngameData::E_StageFile::None);
  IngameData::i_MatchIndex = IngameData::e_MatchFile == IngameData::E_StageFile::None
                                 ? 0
                                 : ToInt(IngameData::e_MatchFile) * IngameData::kCodesPerFile + stage_id;
  SceneLoadingManager::Instance().ChangeScene(e_SceneType::Ingame);
  Step();
}
