/*
 * Builds a JSON snapshot of the running game, reading the game's objects afresh on each call.
 * DescribeState takes the screen's facts from the driver and the round from RoundView::Current().
 * Round then joins the plain values with the lists that Stones, Gimmicks and Tray make from the
 * same view. What is absent stays visible in the answer, as null or an empty string, so its keys
 * do not change with the game's state.
 */
#include "driver/state.h"

#include <nlohmann/json.hpp>

#include "board/pieces/base_capsule.h"
#include "board/pieces/base_dol.h"
#include "board/pieces/base_gimmick.h"
#include "data/game_value.h"
#include "data/records/pieces.h"
#include "driver/driver.h"
#include "driver/round_view.h"
#include "engine/base/log.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"

namespace {

// A cell without a stone, or whose stone has no table record, is left out, so readers must go by x
// and y and not by the place in the list.
Json Stones(const ClientUser& user) {
  Json stones = Json::array();
  for (const POS& cell : user.Cells()) {
    const BaseDol* dol = user.GetDol(cell);
    if (!dol || !dol->TableInfo) continue;
    const BaseCapsule* capsule = dol->GetNode().GetInChildren<BaseCapsule>();
    stones.push_back({{"x", cell.x},
                      {"y", cell.y},
                      {"id", dol->TableInfo->s_Index},
                      {"capsule", capsule && capsule->TableInfo ? capsule->TableInfo->s_Index : ""}});
  }
  return stones;
}

Json Gimmicks(const ClientUser& user) {
  Json gimmicks = Json::array();
  // Both walks below share this filter, which drops null entries and gimmicks without a table
  // record.
  const auto add = [&](const BaseGimmick* gimmick) {
    if (!gimmick || !gimmick->TableInfo) return;
    gimmicks.push_back(
        {{"side", EnumName(gimmick->e_GimmickPos)}, {"pos", gimmick->CurPos}, {"id", gimmick->TableInfo->s_Index}});
  };
  for (const ClientUser::GimmickGroup& group : user.Array_GimmickGroup) std::ranges::for_each(group.list_Gimmick, add);
  // Neons are kept apart from the groups, by side and then position, so they need a walk of their
  // own.
  for (const auto& [side, neons] : user.dic_Neon) {
    for (const auto& [position, neon] : neons) add(neon);
  }
  return gimmicks;
}

Json Tray(const RoundView& round) {
  Json tray = Json::array();
  for (int slot = 0; slot < GameValue::MAX_NEXT_BLOCK(); ++slot) {
    // A new entry starts as null and stays so for an empty slot, which keeps the index equal to
    // the slot: with only slot 1 empty, three slots give an object, null, an object.
    Json& entry = tray.emplace_back();
    const std::optional<TrayBlock> block = round.Tray(slot);
    if (!block) continue;
    entry = {{"shape", EnumName(block->shape)}, {"cells", Json::array()}, {"banned", block->banned}};
    for (const IVec2& cell : block->cells) entry["cells"].push_back({cell.x, cell.y});
  }
  return tray;
}

Json Round(const RoundView& round) {
  const ClientUser& user = *round.mode.UserMe;
  return {{"ready", round.IsReady()},
          {"ended", round.HasEnded()},
          {"score", IngameMission::i_PlayScore},
          {"level", user.gameLevel},
          {"levelPoint", user.levelPoint},
          {"width", round.BoardSize().x},
          {"height", round.BoardSize().y},
          {"stones", Stones(user)},
          {"gimmicks", Gimmicks(user)},
          {"tray", Tray(round)},
          {"gauges", round.mode.i_CurSkillPoint}};
}

}  // namespace

// Sets its own keys and leaves others in the answer alone. Outside a round, `round` is null.
void DescribeState(const Driver& driver, Json& answer) {
  const std::optional<RoundView> round = RoundView::Current();
  answer["scene"] = driver.Scene();
  answer["popups"] = driver.Popups();
  answer["buttons"] = driver.Buttons();
  answer["labels"] = driver.Labels();
  answer["errors"] = Log::ErrorCount();
  answer["round"] = round ? Round(*round) : Json();
}
