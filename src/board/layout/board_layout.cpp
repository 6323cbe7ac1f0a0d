/*
 * Builds the node tree of the board and the templates of its pieces, and fills in the handles that
 * their components expect from the layout. BuildBoard makes a board at once, while RegisterBoard
 * only files build functions under names for later use. The cache scene looks its templates up
 * under the same "Prefabs/Cache/" names, so a name changed in one place must be changed in the
 * other. Effect templates are looked up here too, but RegisterBoard does not register them.
 */
#include "board/layout/board_layout.h"

#include "board/cache_resource.h"
#include "board/pieces/base_dol.h"
#include "board/pieces/base_gimmick.h"
#include "board/player_board.h"
#include "core/game_manager.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "effects/layout/effects_layout.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween_components.h"
#include "theme/kit.h"

namespace {

// The board sizes its frames close round the tiles; this gives their rims room.
constexpr float kFrameScale = 1.035f;

// Tiles

Sprite& AddHidden(Node& parent, std::string_view name, std::string_view picture) {
  Sprite& sprite = kit::AddSprite(parent, name, picture);
  sprite.Hide();
  return sprite;
}

void Pulse(Node& node, float faintest, float seconds) {
  auto& pulse = node.Add<TweenAlpha>();
  pulse.from = 1.0f;
  // Both uses stop above zero, at 0.35 and 0.25, so the picture fades without vanishing.
  pulse.to = faintest;
  pulse.duration = seconds;
  pulse.ease = Ease::InOutSine;
  pulse.style = TweenComponent::Style::PingPong;
}

// Picture, collider, tile and button share one node, so a click on the picture reaches the tile
// through the button's handler. The overlays are children of that node and move with it.
BaseTile& AddTile(Node& row) {
  Sprite& picture = kit::AddSprite(row, "Tile", "tile_normal");
  Node& node = picture.GetNode();
  node.SetTag("Tile");
  node.Add<Collider>();
  auto& tile = node.Add<BaseTile>();
  auto& button = node.Add<Button>();
  button.handler = HANDLER(tile, OnClicked_Tile);
  button.sprite_target = picture;

  tile.sprite_PaintRed = AddHidden(node, "PaintRed", "tile_paint_red");
  tile.sprite_PaintBlue = AddHidden(node, "PaintBlue", "tile_paint_blue");
  tile.eff_GenRed = AddPaintSplash(node, "GenRed", kit::kRose);
  tile.eff_GenBlue = AddPaintSplash(node, "GenBlue", Rgb(0x4690f5));
  tile.sprite_PreviewDol = AddHidden(node, "PreviewDol", "000");
  tile.sprite_PreviewCapsule = AddHidden(node, "PreviewCapsule", "000");
  tile.sprite_Dimm = AddHidden(node, "Dimm", "tile_white");
  // The white picture takes the tint, and at 0.68 alpha what lies beneath still shows through.
  tile.sprite_Dimm->SetColor(WithAlpha(kit::kNight, 0.68f));
  tile.sprite_Hilight = AddHidden(node, "Hilight", "tile_outline");
  Pulse(tile.sprite_Hilight->GetNode(), 0.35f, 0.55f);
  return tile;
}

TileInfo& AddTiles(Node& board) {
  auto& tiles = board.AddChild("TileInfo").Add<TileInfo>();
  // Tiles are made for the largest board. Rows are pushed by rising y and tiles by rising x, so
  // Lines[y].Tiles[x] is the cell (x, y); another order of pushing would break that.
  for (int y = 0; y < GameValue::BOARD_SIZE_Y(); ++y) {
    auto& line = tiles.GetNode().AddChild(Helper::GetAppendString("Grid_Line_{0}", y)).Add<TileLine>();
    for (int x = 0; x < GameValue::BOARD_SIZE_X(); ++x) line.Tiles.push_back(AddTile(line.GetNode()));
    tiles.Lines.push_back(line);
  }
  return tiles;
}

// The board

GimmickInfo& AddRail(Node& board, E_Direction side) {
  auto& rail = board.AddChild(Helper::GetAppendString("Rail_{0}", side)).Add<GimmickInfo>();
  // IsUpright reads the side, so it has to be set before the slots are counted. With the default,
  // Left, the upper and lower rails would get as many slots as there are rows.
  rail.e_PosType = side;
  const int slots = rail.IsUpright() ? GameValue::BOARD_SIZE_Y() : GameValue::BOARD_SIZE_X();
  for (int slot = 0; slot < slots; ++slot) {
    rail.Array_Gimmick.push_back(kit::AddSprite(rail.GetNode(), "Slot", "rail_slot"));
  }
  return rail;
}

Sprite& AddFrame(Node& board, std::string_view name, std::string_view picture, Color color, int depth) {
  Sprite& frame = kit::AddSprite(board, name, picture, {}, {}, depth);
  frame.SetColor(color);
  // The scale is kept apart from the size, so it still holds when the board sizes the frame: one
  // of 700 units is drawn 724.5 wide.
  frame.GetNode().SetLocalScale(kFrameScale);
  return frame;
}

void FillBoard(Node& node) {
  auto& board = node.Add<PlayerBoard>();
  // The depths rise from back to front, -10, -8, -7 and -5. The green frame for added time
  // therefore covers the pulsing rose one, and the board's own frame lies over both.
  board.sprite_Bg = kit::AddSprite(node, "NeonBg", "rounded", {}, Vec2(2 * GameManager::TileSize + 16), -10);
  board.sprite_Bg->SetColor(WithAlpha(kit::kNight, 0.6f));
  board.board_TimeBg = AddFrame(node, "TimeBg", "rounded", kit::kRose, -8);
  Pulse(board.board_TimeBg->GetNode(), 0.25f, 0.5f);
  board.board_AddTimeBg = AddFrame(node, "AddTimeBg", "rounded", kit::kGreen, -7);
  board.board_Bg = AddFrame(node, "Frame", "board_frame", kWhite, -5);

  board.InfoTile = AddTiles(node);
  board.InfoBlock = node.AddChild("BlockInfo").Add<BlockInfo>();
  board.gimmick_L = AddRail(node, E_Direction::Left);
  board.gimmick_R = AddRail(node, E_Direction::Right);
  board.gimmick_U = AddRail(node, E_Direction::Up);
  board.gimmick_D = AddRail(node, E_Direction::Down);
}

// Pieces

Sprite& AddPicture(Node& node, std::string_view picture, int depth) {
  auto& sprite = node.Add<Sprite>();
  sprite.SetSpriteName(picture);
  // The native size is that of the picture, so the name has to be set first.
  sprite.SetNativeSize();
  sprite.SetDepth(depth);
  return sprite;
}

// Stones come into view and sink out of it by their fill.
Sprite& AddStonePart(Node& node, std::string_view picture, E_IngameDepth layer) {
  Sprite& sprite = AddPicture(node, picture, ToInt(layer));
  sprite.SetType(SpriteType::Filled);
  sprite.SetFillDirection(FillDirection::Vertical);
  return sprite;
}

void BuildStone(Node& node) {
  AddStonePart(node, "stone_violet", E_IngameDepth::Dol);
  auto& stone = node.Add<BaseDol>();
  stone.sprite_FallBg = AddStonePart(node.AddChild("FallBg"), "stone_fall_bg", E_IngameDepth::DolFallBg);
  stone.obj_Capsule = AddStonePart(node.AddChild("Capsule"), "ice_1", E_IngameDepth::Capsule).GetNode();
  // BaseDol finds this component through obj_Capsule in its OnCreate, and hides it until the stone
  // gets a capsule.
  stone.obj_Capsule->Add<BaseCapsule>();
  stone.label_Debug = kit::AddLabel(node, "Debug", "", {}, {.size = 20});
  // SetDebugText shows the label, and the stone's OnDisable hides it again for the next life.
  stone.label_Debug->Hide();
}

void BuildGimmick(Node& node) {
  AddPicture(node, "ghost", ToInt(E_IngameDepth::Dol));
  node.Add<BaseGimmick>();
}

// The cache

// What the icon templates show until they are given a sprite, in the order of E_SpriteObject.
constexpr std::string_view kIcons[] = {"ice_1",         "stone_violet", "ghost",       "icon_coin",
                                       "mission_score", "skill_hammer", "tile_normal", "buff_time"};

const Template* Cached(std::string_view name) { return Template::Find("Prefabs/Cache/" + std::string(name)); }

// Both the registration and the cache use this name, which is made from the enumeration's member,
// so the two stay in step.
std::string IconName(int kind) { return Helper::GetAppendString("Icon_{0}", static_cast<E_SpriteObject>(kind)); }

void BuildCacheScene(Node& root) {
  auto& cache = root.AddChild("CacheResource").Add<CacheResource>();
  cache.PrefabDol = Cached("Dol");
  cache.PrefabGimmick = Cached("Gimmick");
  cache.PrefabLCEffect = Cached("LineClear");
  cache.Fx_UILightningAnim = Cached("Lightning");
  cache.Fx_UIPlasma = Cached("Plasma");
  cache.Fx_UIBadPlasma = Cached("BadPlasma");
  cache.Fx_Num = Cached("NumEffect");
  cache.Fx_NumShake = Cached("NumEffectShake");
  // The index is the kind itself, so kIcons must not have more entries than E_SpriteObject::Max,
  // or the writes would pass the end of Sprites. A kind without an entry stays null, and
  // SpawnSprite then returns null for it.
  for (int kind = 0; kind < std::ssize(kIcons); ++kind) cache.Sprites[kind] = Cached(IconName(kind));
  for (std::string_view name : {"Board", "UI", "Portraits"}) {
    // An atlas that is not found is left out, since CacheResource::Init reads the name of each
    // entry without a null check.
    if (const Atlas* atlas = Atlas::Find(name)) cache.Atlases.push_back(atlas);
  }
}

}  // namespace

PlayerBoard& BuildBoard(Node& parent, Vec2 center) {
  // The board rests a tile and the standard offset away from its parent, and keeps its frames there.
  const Vec2 rest = Vec2(GameValue::BoardStandardPos()) + Vec2(0, GameManager::TileSize);
  // The group is moved back by the rest offset, so that the board, resting at that offset inside
  // it, has its middle at `center`. With a center of (0, 50) and a rest of (0, 30), the group goes
  // to (0, 20) and the board comes out at (0, 50). FillBoard adds the PlayerBoard that Get
  // fetches.
  return *kit::AddGroup(parent, "Board", center - rest).AddChild("PlayerBoard", FillBoard).Get<PlayerBoard>();
}

void RegisterBoard() {
  Template::Register("Prefabs/Cache/Dol", BuildStone);
  Template::Register("Prefabs/Cache/Gimmick", BuildGimmick);
  for (int kind = 0; kind < std::ssize(kIcons); ++kind) {
    // The kind is captured by value because the function outlives the loop; a reference would
    // dangle when the template is built.
    Template::Register("Prefabs/Cache/" + IconName(kind),
                       [kind](Node& node) { AddPicture(node, kIcons[kind], kit::kIconDepth); });
  }
  Scenes::Register("Cache", BuildCacheScene);
}
