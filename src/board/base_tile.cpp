/*
 * Runs one board cell from its setup to its end. Init clears what an earlier use left, SetInfo
 * gives the cell its place and board, SetTile loads a table record, and SetMapInfo adds the
 * level's flags and paint; the later steps read what the earlier ones set. A hit enters through
 * IsBroken, which either ends the tile or loads its next form through SetTile. Recall and
 * generator tiles keep a remembered stone in two copies, so that the working one can be changed
 * and later renewed.
 */
#include "board/base_tile.h"

#include "board/forms.h"
#include "board/play_report.h"
#include "board/player_board.h"
#include "core/game_manager.h"
#include "core/services/sound_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "effects/effect_manager.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/button.h"
#include "engine/ui/collider.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"
#include "rules/skills/tap_skills.h"

namespace {

constexpr float kSelectTime = 0.2f;
constexpr float kDeselectTime = 0.3f;
constexpr float kSelectScale = 1.1f;
constexpr float kWaveTime = 0.2f;
constexpr float kFadeTime = 1.0f;
constexpr Vec3 v3Wave{0.85f, 0.85f, 1.0f};
constexpr Vec3 v3Org{1.0f};

void SetPartShown(Component* part, bool shown) {
  if (part) part->SetShown(shown);
}

void ResetOverlay(Sprite* overlay, int size) {
  if (!overlay) return;
  overlay->SetSize(Vec2(size));
  overlay->Hide();
}

// A tile without an ability of its own has that of the first later form that has one.
E_Ability AbilityOf(const Table::TileInfo& info) {
  // The tile's own ability wins; the later forms are searched only when it has none.
  if (info.c_Ability.e_Ability != E_Ability::None) return info.c_Ability.e_Ability;
  for (const Table::TileInfo* form : FormsFrom(&info, &Table::TileInfo::s_NextTile, &TableManager::GetTileInfo)) {
    if (form->c_Ability.e_Ability != E_Ability::None) return form->c_Ability.e_Ability;
  }
  return E_Ability::None;
}

}  // namespace

// Setting up

void BaseTile::Init() {
  SpriteObject::Init();
  const int size = GameManager::TileSize;
  if (Collider* collider = GetNode().Get<Collider>()) collider->SetSize(Vec2(size - 5));
  if (sprite_Bottom) {
    sprite_Bottom->SetDepth(ToInt(E_IngameDepth::Board));
    sprite_Bottom->SetSize(Vec2(size));
  }

  e_Paint = E_PaintType::None;
  // A routine from an earlier use would otherwise finish later and show its paint on the fresh
  // tile.
  routine_GenPaint.Stop();
  ShowPaint(E_PaintType::None);
  ResetOverlay(sprite_PaintRed, size + 4);
  ResetOverlay(sprite_PaintBlue, size + 4);
  ResetOverlay(sprite_Dimm, size - 2);
  ResetOverlay(sprite_Hilight, size - 8);
  ResetOverlay(sprite_PreviewDol, GameValue::TILE_PREVIEW_SIZE());
  ResetOverlay(sprite_PreviewCapsule, GameValue::TILE_PREVIEW_SIZE());

  // Found once: a board is built anew at every level, tile by tile.
  if (sprite_Hilight && !tween_HighLight) tween_HighLight = sprite_Hilight->GetNode().Get<TweenAlpha>();
  SetActiveHighLingtTweener(false);
  if (!button) button = GetNode().Get<Button>();
  SetActiveButton(false);
}

void BaseTile::SetInfo(int x, int y, PlayerBoard* board) {
  GetNode().SetName(Helper::GetAppendString("Tile({0},{1})", x, y));
  IndexPos = {x, y};
  ParentBoard = board;
  // The flags and both copies of the stone belong to the previous level; a stone left here could
  // be brought back on the new board.
  IsRandGenBan = IsSubOrderPushTile = false;
  Table_RecallDolInfo.reset();
  Clone_RecallDolInfo.reset();
}

void BaseTile::SetTile(std::string_view tile_id) {
  TableInfo = TableManager::Instance().GetTileInfo(tile_id);
  // For an unknown id TableInfo is now null and the picture stays as it was, so code that runs
  // after SetTile has to test the record.
  if (!TableInfo) return;
  ObjectName = TableInfo->s_Index;
  b_Broken = TableInfo->b_Break;
  CurAbility = AbilityOf(*TableInfo);
  SetSprite(TableInfo->s_Atlas, TableInfo->s_Resource);
  // The button rests on the picture that the tile shows, the blank one where its atlas lacks the tile's.
  if (button && sprite) button->SetNormalSprite(sprite->SpriteName());
  SetSize(GameManager::TileSize, GameManager::TileSize);
  SetDepths();
  if (IsEmptyTile()) {
    SetActive(true);
    PlayReport::Ability(E_Ability::Empty);
  }
}

void BaseTile::SetDepths() {
  // A part's depth is the base of its row plus its layer. SetInfo must have run before, because
  // the row comes from IndexPos.
  const int order = GameValue::LineOrder().at(POS(IndexPos).y);
  // The parameter is generic because the parts are both sprites and effects; a part that the
  // layout left out is skipped.
  const auto put = [order](auto part, E_IngameDepth layer) {
    if (part) part->SetDepth(order + ToInt(layer));
  };
  put(sprite, TableInfo->b_OverBlockDepth ? E_IngameDepth::OverBlockTile : E_IngameDepth::Tile);
  put(sprite_PaintRed, E_IngameDepth::TilePaint);
  put(sprite_PaintBlue, E_IngameDepth::TilePaint);
  put(eff_GenRed, E_IngameDepth::TilePaint);
  put(eff_GenBlue, E_IngameDepth::TilePaint);
  put(sprite_Dimm, E_IngameDepth::TileDimm);
  put(sprite_Hilight, E_IngameDepth::TileHilight);
  put(sprite_PreviewDol, E_IngameDepth::TileDolPreview);
  put(sprite_PreviewCapsule, E_IngameDepth::TileCapsulePreview);
}

void BaseTile::SetMapInfo(const Table::MapTileInfo& map_tile) {
  IsRandGenBan = map_tile.GenBan;
  IsSubOrderPushTile = map_tile.SubOrder;
  // Paint from the map is there from the start, so it is shown at once, without the effect.
  SetPaintType(map_tile.Paint.empty() ? E_PaintType::None : Helper::GetEnumType<E_PaintType>(map_tile.Paint), true);
  if (!map_tile.Paint.empty()) PlayReport::TileFlag("Paint");
  ParentBoard->AddPushTile(this);
}

bool BaseTile::HasRecord() const {
  if (!TableInfo) GameLog::ErrorLog("타일의 테이블정보가 없어서 타일 기능 타입을 가져올 수 없다");
  return TableInfo;
}

// Max means that there is no record, while None means a record without any ability.
E_Ability BaseTile::GetTileAbility() const { return HasRecord() ? CurAbility : E_Ability::Max; }

int BaseTile::GetTileAbilityCount() const { return HasRecord() ? TableInfo->c_Ability.i_Count : 0; }

// Breaking

bool BaseTile::IsBroken(int /*damage*/) {
  if (!b_Broken || !TableInfo) return false;
  // The stone is released before the tile changes form, since SetTile below replaces the record
  // that CreateRandGen reads. This kind of tile also skips the drawing test that stops a hit on
  // the others.
  if (CurAbility == E_Ability::PreRandGen) {
    CreateRandGen();
  } else if (!IsDrawEnable()) {
    return false;
  }

  // Disappear puts the tile back here, possibly much later, when MissionOkFinished calls it.
  LocalPos = GetNode().LocalPosition();
  if (TableInfo->s_NextTile.empty()) {
    // When the mission takes the tile, its end is left to MissionOkFinished; otherwise it ends
    // now.
    if (!IngameMission::MissionCheck(this, sprite, false, IngameMission::kObjectCleared)) Disappear();
    return true;
  }

  // A generator that is still covered, or that renews itself, picks its next stone unseen.
  SetTile(TableInfo->s_NextTile);
  if (TableInfo && CurAbility == E_Ability::PreRandGen) {
    // CurAbility may be borrowed from a later form. A cover whose own ability is None but whose
    // next form is PreRandGen passes the first test; a record that names itself as its next tile
    // passes the second.
    const bool again = TableInfo->c_Ability.e_Ability == E_Ability::None || TableInfo->s_NextTile == TableInfo->s_Index;
    // Null renews the working copy from the remembered stone and settles a new choice. That also
    // shows the preview, so it is hidden again afterwards.
    if (again && SetRecalDolInfo(nullptr)) SetActivePreviewDol(false);
  }
  return false;
}

void BaseTile::ForceDisappear() {
  // Unlike IsBroken, this goes straight to the end, past any later forms and without asking the
  // mission.
  if (!b_Broken || !IsDrawEnable()) return;
  LocalPos = GetNode().LocalPosition();
  Disappear();
}

void BaseTile::Disappear() {
  if (TableInfo && CurAbility == E_Ability::SelfChangeSprite) {
    SetSprite(TableInfo->c_Ability.s_Content);
    PlayReport::Ability(E_Ability::SelfChangeSprite);
  }
  // From here on IsBroken and ForceDisappear return at their first test, so a tile cannot end
  // twice through them.
  b_Broken = false;
  GetNode().SetLocalPosition(LocalPos);
}

// Painting

void BaseTile::SetPaintType(E_PaintType paint, bool instant) {
  // The paint counts from this moment; with `instant` false only the picture lags behind, until
  // the routine ends.
  e_Paint = paint;
  // Without this, an older routine could finish after the new one began and show the wrong colour.
  routine_GenPaint.Stop();
  ShowPaint(instant ? paint : E_PaintType::None);
  if (!instant) routine_GenPaint = StartRoutine(Coroutine_GenPaint(paint));
  IngameMission::SetPaintTile(this);
}

void BaseTile::ShowPaint(E_PaintType paint) {
  SetPartShown(eff_GenRed, false);
  SetPartShown(eff_GenBlue, false);
  SetPartShown(sprite_PaintRed, paint == E_PaintType::Red);
  SetPartShown(sprite_PaintBlue, paint == E_PaintType::Blue);
}

Routine BaseTile::Coroutine_GenPaint(E_PaintType paint) {
  // The order is a turn's wait, the sound, the effect for its lifetime, and last the lasting
  // overlay.
  co_await Seconds(GameValue::TURN_INTERVAL_TIME());
  SoundManager::Instance().Play(E_SoundIndex::Paint);
  // Any paint but Red picks the blue effect here, so None has to be excluded by the next test.
  const Handle<BaseVfx> effect = paint == E_PaintType::Red ? eff_GenRed : eff_GenBlue;
  if (effect && paint != E_PaintType::None) {
    effect->Show();
    effect->Play();
    co_await Seconds(effect->f_LifeTime);
    effect->Stop();
  }
  // Hides both effects as well as setting the overlay; for None it leaves the cell bare.
  ShowPaint(paint);
}

// The remembered stone

bool BaseTile::SetRecalDolInfo(const Table::MapDolInfo* entry) {
  if (CurAbility == E_Ability::None) return false;
  // The remembered copy stays as the level gave it. PreviewNextStone overwrites the type and
  // clears RandChange in the working copy, so each renewal needs the original to choose afresh.
  if (entry) Table_RecallDolInfo = *entry;
  if (Table_RecallDolInfo) Clone_RecallDolInfo = Table_RecallDolInfo;
  if (!Clone_RecallDolInfo) return false;

  if (CurAbility == E_Ability::PreRandGen) {
    PreviewNextStone();
  } else {
    SetPartShown(sprite_PreviewDol, false);
    SetPartShown(sprite_PreviewCapsule, false);
  }
  return true;
}

// Settles now which stone will come, and shows it.
void BaseTile::PreviewNextStone() {
  Table::MapDolInfo& next = *Clone_RecallDolInfo;
  next.Type = BlockInfo::ChooseKind(next);
  // The choice is made. With RandChange left in place, a later ChooseKind on this copy could swap
  // the stone for one that the preview did not show.
  next.RandChange.clear();

  const auto preview = [](Sprite* widget, const Table::PieceInfo* piece) {
    // No record means no such piece, and the widget is hidden, so a stone without a capsule shows
    // only itself.
    SetPartShown(widget, piece);
    if (piece) Helper::SetSprite(widget, piece->s_Resource);
  };
  preview(sprite_PreviewDol, TableManager::Instance().GetDolInfo(next.Type));
  preview(sprite_PreviewCapsule, TableManager::Instance().GetCapsuleInfo(next.Capsule));
}

bool BaseTile::CreateRecallDol() {
  if (!IsRecallType() || !Clone_RecallDolInfo) return false;
  const POS cell(IndexPos);
  // Among the recall abilities only RecallFall makes a stone that is not firm.
  const bool firm = CurAbility != E_Ability::RecallFall;
  // The cell is passed explicitly, so the stone comes to this tile and not to the place written in
  // its entry. A refusal leaves the working copy for another try.
  if (!ParentBoard->InfoBlock->CreateRecalDol(&*Clone_RecallDolInfo, firm, cell.x, cell.y, true)) return false;
  PlayReport::Ability(CurAbility);
  PlayAbilityEffect();
  return true;
}

void BaseTile::CreateRandGen() {
  if (!Clone_RecallDolInfo || !TableInfo) return;
  const POS cell(IndexPos);
  ParentBoard->OwnerUser->CheckDeathAbility(cell.x, cell.y, &TableInfo->c_Ability, &*Clone_RecallDolInfo);
}

// Looks

// The effect stands in for the tile's picture while it plays.
void BaseTile::PlayAbilityEffect() {
  if (!TableInfo || TableInfo->c_Ability.s_EffectName.empty()) return;
  EffectManager& effects = EffectManager::Instance();
  const EffectInfo* effect = effects.GetEffectInfo(effects.PlayEffect(TableInfo->c_Ability.s_EffectName, &GetNode()));
  // Without a known effect there is no lifetime to wait for, so the picture must not be hidden.
  if (!effect) return;
  SetSpriteEnable(false);
  Invoke("Invoke_Visiable", effect->f_LifeTime, [this] { Invoke_Visiable(); });
}

void BaseTile::CreateEffect(std::string_view name) { EffectManager::Instance().PlayEffect(name, &GetNode()); }

void BaseTile::TintTo(Color color, float seconds) {
  TweenColor::Begin(sprite_Bottom ? sprite_Bottom->GetNode() : GetNode(), seconds, color);
}

Tween& BaseTile::ScaleTo(Vec3 scale, float seconds) {
  // One handle holds the running scale tween. Cancelling it first keeps two tweens from writing
  // the same scale.
  Tween::Cancel(LT_Scale);
  LT_Scale = Tween::Scale(GetNode(), scale, seconds);
  return *LT_Scale;
}

void BaseTile::SetSelected() {
  TintTo(Color_Select, kSelectTime);
  InitScale();
  ScaleTo(Vec3(kSelectScale), kSelectTime).OnComplete([this] { InitScale(); });
}

void BaseTile::ResetSelected() {
  TintTo(Color_Max, kDeselectTime);
  // The tween goes first; if it were still running, it would overwrite the scale that InitScale
  // sets.
  Tween::Cancel(LT_Scale);
  InitScale();
}

void BaseTile::SetActiveDimm(bool active) { SetPartShown(sprite_Dimm, active); }

void BaseTile::SetActiveHilight(bool active) { SetPartShown(sprite_Hilight, active); }

void BaseTile::SetActivePreviewDol(bool active) { SetPartShown(sprite_PreviewDol, active); }

void BaseTile::SetActiveHighLingtTweener(bool active) {
  if (!tween_HighLight) return;
  // Rewound in both cases, so that the highlight does not resume from the middle of an earlier
  // run.
  tween_HighLight->Restart();
  tween_HighLight->SetEnabled(active);
}

void BaseTile::WaveBlock() {
  // The flag is set by FadeAway and ComeBack, not by SetSelected. It keeps a wave from cancelling
  // their scale tween, until OnResetSelected clears it.
  if (IsSelected) return;
  ScaleTo(v3Wave, kWaveTime).SetEase(Ease::InBack).OnComplete([this] {
    // The way back starts only when the shrinking to 0.85 is complete, because ScaleTo would
    // cancel a tween still under way.
    ScaleTo(v3Org, kWaveTime).SetEase(Ease::OutBack).OnComplete([this] { InitScale(); });
  });
}

void BaseTile::FadeAway() {
  IsSelected = true;
  // The tile vanishes by shrinking to nothing, not by turning transparent; ComeBack reverses it by
  // scale too.
  ScaleTo(Vec3(), kFadeTime);
}

void BaseTile::ComeBack() {
  IsSelected = true;
  ScaleTo(v3Org, kFadeTime);
}

void BaseTile::OnResetSelected() {
  IsSelected = false;
  RecoverColor();
}

// Taps

void BaseTile::SetActiveButton(bool active) {
  if (button) button->SetEnabled(active);
}

void BaseTile::OnClicked_Tile() {
  const BaseGameMode* mode = IngameScene::GameMode();
  if (!mode || !mode->IsAnySkillUsing()) return;
  // The select slot has precedence; if it is not in use, the random slot is tried.
  const int slot =
      mode->IsSkillUsing[BaseGameMode::kSelectSlot] ? BaseGameMode::kSelectSlot : BaseGameMode::kRandomSlot;
  // Null when the slot is empty or its skill does not work by taps; the tap is then ignored.
  if (auto* skill = dynamic_cast<TapSkill*>(mode->UseSkill[slot].Get())) {
    IngameScene::Instance().ItemSkillApplying(skill);
    skill->Selected_Tile(POS(IndexPos).x, POS(IndexPos).y);
  }
}
