// Generator tiles and edge gimmicks that throw stones onto random cells, or take stones away.
#include "board/base_tile.h"
#include "board/block_info.h"
#include "board/cache_resource.h"
#include "board/pieces/base_dol.h"
#include "board/play_report.h"
#include "board/player_board.h"
#include "core/services/sound_manager.h"
#include "data/game_value.h"
#include "effects/beams/ui_lightning_anim_fx.h"
#include "effects/ingame_depth.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "rules/engine/client_user.h"

namespace {

// A beam grows for this long, and then stays until its beat is over.
constexpr float kBeamGrowTime = 0.2f;

Delay PauseBetweenThrows() { return Seconds(Random::Float(0.1f, 0.3f)); }

bool IsRailCode(POS source) { return source.x >= ClientUser::kRailLeft || source.y >= ClientUser::kRailTop; }

Vec3 RailWorldPos(const PlayerBoard& board, POS code) {
  if (code.x == ClientUser::kRailLeft) return board.GetGimmickWorldPos(E_Direction::Left, code.y);
  if (code.x == ClientUser::kRailRight) return board.GetGimmickWorldPos(E_Direction::Right, code.y);
  return board.GetGimmickWorldPos(code.y == ClientUser::kRailTop ? E_Direction::Up : E_Direction::Down, code.x);
}

ClientUser::Tiles TilesWhere(ClientUser::Tiles tiles, const std::function<bool(POS)>& suits) {
  std::erase_if(tiles, [&](const BaseTile* tile) { return !tile || !suits(POS(tile->IndexPos)); });
  return tiles;
}

POS TakeAny(ClientUser::Tiles& tiles) {
  const auto drawn = tiles.begin() + Random::Int(0, std::ssize(tiles));
  const POS cell((*drawn)->IndexPos);
  tiles.erase(drawn);
  return cell;
}

}  // namespace

void ClientUser::CheckEnableTile() {
  list_EnableTile.clear();
  for (const auto [x, y] : Cells()) {
    BaseTile* tile = BoardInfo->GetBaseTile(x, y);
    if (tile && tile->IsDrawEnable() && tile->IsRandGenBan) PlayReport::TileFlag("GenBan");
    if (tile && tile->IsDrawEnable() && !tile->IsRandGenBan) list_EnableTile.push_back(tile);
  }
}

Routine ClientUser::Coroutine_RandGen() {
  if (list_RandGenInfo.empty()) co_return;
  list_CurEnableTile = TilesWhere(list_EnableTile, [this](POS cell) { return !HasDol(cell); });
  beams_in_flight_ = 0;
  int thrown = 0;

  const std::vector<RandGenInfo> requests = std::exchange(list_RandGenInfo, {});
  for (const RandGenInfo& request : requests) {
    const POS source(request.PosX, request.PosY);
    for (int i = 0; i < request.Ability.i_Count && !list_CurEnableTile.empty(); ++i) {
      const POS target = TakeAny(list_CurEnableTile);
      if (IsRailCode(source)) {
        if (ThrowFromRail(request, target, ToInt(E_IngameDepth::RandGen) + thrown)) ++thrown;
      } else {
        ThrowFromTile(request, target);
      }
      co_await PauseBetweenThrows();
    }
  }
  if (beams_in_flight_ > 0) co_await NextFrame();
  co_await Seconds(GameValue::TURN_INTERVAL_TIME());
}

Routine ClientUser::Coroutine_RandDelete() {
  if (list_RandDeleteInfo.empty()) co_return;

  const std::vector<RandDelInfo> requests = std::exchange(list_RandDeleteInfo, {});
  for (const RandDelInfo& request : requests) {
    const AbilityInfo& victims = *request.TableInfo->c_Ability;
    list_CurDeleteTile = TilesWhere(list_EnableTile, [&](POS cell) {
      const BaseDol* dol = GetDol(cell);
      return dol && !dol->IsActiveCapsule() && victims.GetIsTarget(dol->TableInfo->s_Index);
    });
    for (int i = 0; i < victims.i_Count && !list_CurDeleteTile.empty(); ++i) {
      const POS target = TakeAny(list_CurDeleteTile);
      ShootBeam(request.Pos, target, request.Ability, [this, target] { DeleteDol(target.x, target.y); });
      co_await PauseBetweenThrows();
    }
  }
  co_await Seconds(GameValue::TURN_INTERVAL_TIME());
}

BaseDol* ClientUser::CreateThrownDol(const RandGenInfo& request, POS target, bool with_gen_effect) {
  if (request.GenDolInfo)
    return BoardInfo->GetBlockInfo()->CreateRecalDol(&*request.GenDolInfo, true, target.x, target.y, false);
  return CreateMapDol(target.x, target.y, request.Ability.GetRandomTargetByUser(), true, with_gen_effect);
}

void ClientUser::LandThrownDol(BaseDol& dol) {
  if (!StandsOnBoard(&dol)) return;
  const auto [x, y] = dol.CurPos;
  dol.SetPosition(x, y);
  GetRecord(x, y)->SetDolSortOrder();
  dol.CreateEffect_Gen();
}

// The stone holds its cell at once, while its view is still flying there above everything else.
bool ClientUser::ThrowFromRail(const RandGenInfo& request, POS target, int sorting_order) {
  BaseDol* dol = CreateThrownDol(request, target, false);
  if (!dol) return false;

  Node& view = dol->GetNode();
  const Vec3 goal = view.Position();
  view.SetPosition(RailWorldPos(*BoardInfo, {request.PosX, request.PosY}));
  dol->SetSortingOrder(sorting_order);
  Tween::Move(view, goal, GameValue::TURN_INTERVAL_TIME())
      .SetEase(Ease::InOutQuad)
      .OnComplete([self = Handle<ClientUser>(this), dol = Handle<BaseDol>(dol)] {
        if (self) self->LandThrownDol(*dol);
      });
  return true;
}

void ClientUser::ThrowFromTile(const RandGenInfo& request, POS target) {
  ShootBeam({request.PosX, request.PosY}, target, request.Ability, [this, request, target] {
    if (BaseDol* dol = CreateThrownDol(request, target, true)) LandThrownDol(*dol);
  });
}

// A shot is a lightning beam that takes one beat to arrive. A generator that shows its next stone hides it for that
// time. A beam from a rail starts at the rail's slot, since no tile stands there.
void ClientUser::ShootBeam(POS source, POS target, const AbilityInfo& ability, Action on_arrival) {
  Handle<BaseTile> previewing;
  if (!IsRailCode(source) && ability.e_Ability == E_Ability::PreRandGen) {
    previewing = BoardInfo->GetBaseTile(source.x, source.y);
  }
  if (previewing) {
    previewing->SetActivePreviewDol(false);
    SoundManager::Instance().Play(E_SoundIndex::Generator);
  }

  UILightningAnimFx* beam = CacheResource::Instance().SpawnUILightningAnim(&BoardInfo->GetNode());
  if (!beam) {
    if (previewing) previewing->SetActivePreviewDol(true);
    return;
  }
  ++beams_in_flight_;
  const auto arrive = [self = Handle<ClientUser>(this), previewing, on_arrival = std::move(on_arrival)] {
    if (!self) return;
    on_arrival();
    if (previewing) previewing->SetActivePreviewDol(true);
    --self->beams_in_flight_;
  };
  beam->SetTime(kBeamGrowTime, GameValue::TURN_INTERVAL_TIME(), 0);
  if (IsRailCode(source)) {
    beam->PlayEffect(RailWorldPos(*BoardInfo, source), BoardInfo->GetBaseTile(target.x, target.y)->WorldPos(), arrive);
  } else {
    beam->PlayEffect(source.x, source.y, target.x, target.y, arrive);
  }
}
