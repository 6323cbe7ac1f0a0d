/*
 * Builds the lobby's collection page as a tree of nodes and hands the parts that change later to
 * the Page_Collect component. AddCollectPage creates the component first, because the helpers
 * store their labels, buttons, grids and scroll views in its fields and bind their press handlers
 * to it. The cells are not placed here: three builders are registered as templates, whose
 * addresses the page keeps for its reward strip and its grids. LevelReward is also looked up by
 * name when the lobby's guide is built, so this page has to come before the guide.
 */
#include "frontend/layout/collect_layout.h"

#include "engine/scene/template.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/grid.h"
#include "frontend/layout/frontend_parts.h"
#include "frontend/lobby/collect_cells.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/lobby/page_collect.h"
#include "ingame/popups/layout/popup_frame.h"

using namespace kit;

namespace {

constexpr Vec2 kCellSize = {150, 176};
// The strip comes to rest with a cell in its middle, and its view holds an odd number of cells exactly, so that no
// cell is cut at either end.
constexpr Vec2 kRewardCellSize = {114, 176};
// Seven cells of 114 make 798, which fits inside the card's width of 840. Keep the factor odd if
// it changes, or the middle of the view falls between two cells.
constexpr float kRewardViewWidth = 7 * kRewardCellSize.x;
constexpr float kWidth = 840.0f;
constexpr int kGridDepth = 2;  // panels of the page's scroll views
constexpr float kPulse = 1.12f;

// The slots and the skill grid sit between the reward strip and the object grid.
constexpr float kRewardsY = 400;
// The sections are stacked by hand, so a new height means checking the neighbours. The slots'
// card, 272 high, spans 256 to -16, the skill view, 184 high, -22 to -206, and the objects' back,
// 420 high, -230 to -650.
constexpr float kSlotsY = 120;
constexpr float kSkillsY = -114;
constexpr float kObjectsY = -440;
constexpr float kDescY = -726;

// The entry's cell: a plate with the picture, its kind's badge, the level and the pieces.
void BuildCollectCell(Node& node) {
  auto& cell = node.Add<UI_CollectInfo>();
  AddSprite(node, "Plate", "card_small", {}, {136, 160}, kCardDepth);
  cell.obj_NoHaveSelect = AddSprite(node, "NoHaveSelect", "outline", {}, {144, 168}, kControlDepth).GetNode();
  cell.obj_NoHaveSelect->Get<Sprite>()->SetColor(kQuietText);
  cell.obj_HaveSelect = AddSprite(node, "HaveSelect", "outline", {}, {144, 168}, kControlDepth).GetNode();
  cell.obj_HaveSelect->Get<Sprite>()->SetColor(kGold);

  // Pointers to members let one loop fill five separate button fields. A further kind needs its
  // field listed here, or its button is not made.
  Handle<Button> UI_CollectInfo::*kinds[] = {&UI_CollectInfo::button_Skill, &UI_CollectInfo::button_Dol,
                                             &UI_CollectInfo::button_Gimmick, &UI_CollectInfo::button_Buff,
                                             &UI_CollectInfo::button_Capsule};
  for (auto kind : kinds) {
    // All five areas lie on the same spot and have the plate's size, so the whole plate can be
    // pressed whichever kind is shown. They also share one handler, which therefore has to tell
    // the kinds apart by other means than the place of the press.
    auto& area = AddGroup(node, "Kind").Add<Widget>();
    area.SetSize({136, 160});
    AddSprite(area.GetNode(), "Icon", "", {0, 6}, {88, 88}, kIconDepth);
    cell.*kind = MakeButton(area, HANDLER(cell, OnClicked_Collect));
  }
  // The badge, the star and the arrow go one depth above the picture, since they overlap its
  // corners.
  cell.sprite_Type = AddSprite(node, "Type", "", {-48, 58}, {40, 40}, kIconDepth + 1);
  cell.obj_New = AddSprite(node, "New", "icon_star", {50, 58}, {40, 40}, kIconDepth + 1).GetNode();
  cell.label_Level = AddLabel(node, "Label_Level", "", {0, 60}, {22, kWhite, {70, 0}});
  cell.obj_LevelUp = AddSprite(node, "LevelUp", "icon_up", {50, -20}, {40, 40}, kIconDepth + 1).GetNode();
  cell.obj_LevelUp->Get<Sprite>()->SetColor(kGreen);

  Node& gauge = AddSprite(node, "Gauge", "bar", {0, -58}, {96, 26}, kControlDepth).GetNode();
  cell.obj_Guage = gauge;
  // The fill starts with no width and its pivot is on the left, so that setting the width makes it
  // grow to the right. It begins at -43, five units inside the gauge's left edge at -48.
  cell.sprite_Guage = AddSprite(gauge, "Fill", "bar_fill", {-43, 0}, {0, 16}, kControlDepth + 1);
  cell.sprite_Guage->SetPivot(Pivot::Left);
  cell.label_PieceCount = AddLabel(gauge, "Label_Piece", "", {0, 0},
                                   {.size = 20, .color = kWhite, .box = {92, 24}, .effect = LabelEffect::Outline});
}

// A place in the object grid where no entry is yet.
void BuildEmptyCell(Node& node) { AddSprite(node, "Plate", "well", {}, {136, 160}, kCardDepth); }

void BuildRewardCell(Node& node) {
  auto& cell = node.Add<UI_LevelReward>();
  // The plate is 8 narrower than the cell, 106 against 114, which leaves a gap between neighbours,
  // as the strip itself adds none.
  const float plate = kRewardCellSize.x - 8;
  AddSprite(node, "Plate", "well", {}, {plate, kRewardCellSize.y}, kCardDepth);
  cell.thislabel = AddLabel(node, "Label_Level", "", {0, 56}, {26, kWhite, {plate - 8, 0}});
  cell.sprite_Icon = AddSprite(node, "Icon", "Ruby", {0, -31}, {70, 70}, kIconDepth);
  // The button is on the icon, not on the plate, so only the 70 x 70 picture takes the press.
  MakeButton(*cell.sprite_Icon, HANDLER(cell, OnClicked_Reward));
  cell.label_RewardCount = AddLabel(node, "Label_Count", "", {0, -76}, {24, kWhite, {plate - 8, 0}});
  cell.label_Exp = AddLabel(node, "Label_Exp", "", {0, 22}, {20, kQuietText, {plate - 8, 0}});
}

// The builder is stored under its prefab path, so a cell can be had either through the returned
// reference or by looking up the same path. The callers keep the template's address, so it has to
// outlive the page.
const Template& CellTemplate(std::string_view name, void (*build)(Node&)) {
  return Template::Register("Prefabs/UI/" + std::string(name), build);
}

void AddRewards(Node& page, Page_Collect& collect) {
  Node& card = AddCard(page, "Rewards", {0, kRewardsY}, {kWidth, 280}).GetNode();
  Sprite& trough = AddSprite(card, "ExpBar", "bar", {0, 118}, {760, 30}, kControlDepth);
  // The full bar is 744 wide and starts at -372, which leaves 8 units free at both ends of the 760
  // trough. With the pivot on the left, a smaller width takes away from the right end only.
  collect.sprite_ExpGauge = AddSprite(trough.GetNode(), "Fill", "bar_fill", {-372, 0}, {744, 18}, kControlDepth + 1);
  collect.sprite_ExpGauge->SetPivot(Pivot::Left);

  ScrollView& view = AddScrollView(card, "Scroll_Reward", {0, -22}, {kRewardViewWidth, 190}, kGridDepth,
                                   ScrollView::Movement::Horizontal);
  // The strip's origin is the middle of the first cell, half a cell in from the view's left edge:
  // (114 - 798) / 2 = -342, where the edge is at -399.
  Node& strip = AddGroup(view.GetNode(), "Grid_Reward", {(kRewardCellSize.x - kRewardViewWidth) / 2, 0});
  collect.grid_Reward = strip.Add<Grid>();
  collect.grid_Reward->cell_size = kRewardCellSize;
  collect.grid_Reward->pivot = Pivot::Left;
  collect.RewardCenterOnChild = strip.Add<CenterOnChild>();
  collect.ui_LevelReward = &CellTemplate("LevelReward", BuildRewardCell);
}

// A quick slot: its name over it, what it does under the name, the skill's picture, and a plus that pulses while a
// skill waits to be put in.
void AddSlot(Node& card, Page_Collect& collect, int slot, float x, std::string_view name, std::string_view hint,
             Handler press, Handler equip) {
  // These are references to the page's own handles, so the assignments below fill the fields of
  // the slot in question. Slot 0 is the manual one and any other number counts as the automatic
  // one, while the arrays below are indexed by the slot directly.
  Handle<Label>& name_label = slot == 0 ? collect.label_ManualSlotName : collect.label_AutonSlotName;
  Handle<Label>& hint_label = slot == 0 ? collect.label_ManualSelect : collect.label_AutoSelect;
  name_label = AddLabel(card, "Label_SlotName", name, {x, 100}, {32, kWhite, {300, 0}});
  hint_label = AddLabel(card, "Label_Select", hint, {x, 62}, {24, kQuietText, {300, 0}});
  collect.button_Slot[slot] = AddIconButton(card, "Button_Slot", "icon_plus", {x, -40}, std::move(press));
  Node& plate = collect.button_Slot[slot]->GetNode();
  plate.Get<Sprite>()->SetSize({150, 150});
  // The plus that comes with the icon button is kept only as a faint mark, and the skill's picture
  // is drawn over it.
  if (Node* icon = plate.FindChild("Icon")) icon->Get<Sprite>()->SetColor(WithAlpha(kWhite, 0.15f));
  collect.sprite_Skill[slot] = AddSprite(plate, "Skill", "", {}, {112, 112}, kIconDepth + 1);

  // The ring hangs on the card and not on the slot's plate, so its pulse carries its own plus
  // along but leaves the plate and the skill's picture still.
  Sprite& ring = AddSprite(card, "Button_Equip", "ring", {x, -40}, {164, 164}, kIconDepth + 4);
  ring.SetColor(kGold);
  AddSprite(ring.GetNode(), "Plus", "icon_plus", {}, {64, 64}, kIconDepth + 5).SetColor(kGold);
  collect.button_Equip[slot] = MakeButton(ring, std::move(equip));
  auto& pulse = TweenScale::Begin(ring.GetNode(), 0.6f, Vec3(1), Vec3(kPulse));
  pulse.style = TweenComponent::Style::PingPong;
}

void AddSlots(Node& page, Page_Collect& collect) {
  Node& card = AddCard(page, "Slots", {0, kSlotsY}, {kWidth, 272}).GetNode();
  // The slots stand far enough out for the 300 wide message and release buttons between them,
  // which end at 150. Even at the height of its pulse the ring's inner edge is at 250 - 82 * 1.12,
  // about 158.
  AddSlot(card, collect, 0, -250, "UI_Collection_ManualSlot", "UI_Collection_ManualSelect",
          HANDLER(collect, OnClicked_Slot0), HANDLER(collect, OnClicked_SelectEquip0));
  AddSlot(card, collect, 1, 250, "UI_Collection_AutoSlot", "UI_Collection_AutoSelect",
          HANDLER(collect, OnClicked_Slot1), HANDLER(collect, OnClicked_SelectEquip1));
  collect.label_EquipMsg = AddLabel(card, "Label_EquipMsg", "UI_Collection_Equip", {0, -40}, {28, kGold, {300, 110}});

  // Only one shows at a time, for the slot of the selected skill.
  Button& manual = AddSmallButton(card, "Button_ManualRelease", "UI_Collection_Release", {0, -40}, 300, Tone::Rose,
                                  HANDLER(collect, OnClicked_SkillRelease));
  Button& automatic = AddSmallButton(card, "Button_AutoRelease", "UI_Collection_Release", {0, -40}, 300, Tone::Rose,
                                     HANDLER(collect, OnClicked_SkillRelease));
  // Both buttons call the same handler, so the page has to know which slot is meant from its own
  // state. The labels are kept as well, apart from the buttons.
  collect.button_ManualRelease = manual;
  collect.button_AutoRelease = automatic;
  collect.label_ManualRelease = LabelOf(manual);
  collect.label_AutoRelease = LabelOf(automatic);
  AddIconButton(card, "Button_SlotDesc", "icon_help", {0, 96}, HANDLER(collect, OnClicked_SkillSlotDesc),
                "button_round")
      .GetNode()
      .SetLocalScale(0.7f);
}

// The first cell's middle is one half cell from the view's top left corner.
Grid& AddCellGrid(ScrollView& view, std::string_view name, Vec2 view_size, int per_line) {
  // For the object view of 800 x 400 this gives (-800 + 150) / 2 = -325 and (400 - 176) / 2 = 112.
  const Vec2 first = (Vec2(-view_size.x, view_size.y) + Vec2(kCellSize.x, -kCellSize.y)) / 2.0f;
  // A per_line of 0 is used for the single row that scrolls sideways. It is centred on the view's
  // height rather than set against its top, which for the skill view would be 4 units higher.
  Node& node = AddGroup(view.GetNode(), name, per_line == 0 ? Vec2(first.x, 0) : first);
  auto& grid = node.Add<Grid>();
  grid.cell_size = kCellSize;
  grid.max_per_line = per_line;
  grid.pivot = Pivot::TopLeft;
  return grid;
}

void AddGrids(Node& page, Page_Collect& collect) {
  constexpr Vec2 kSkillView = {kWidth, 184};
  // Five cells of 150 take 750 of these 800 units, so a sixth in the line would not fit. The
  // height shows two whole rows of 176 and part of a third.
  constexpr Vec2 kObjectView = {kWidth - 40, 400};
  collect.scroll_Skill =
      AddScrollView(page, "Scroll_Skill", {0, kSkillsY}, kSkillView, kGridDepth, ScrollView::Movement::Horizontal);
  collect.grid_Skill = AddCellGrid(*collect.scroll_Skill, "Grid_Skill", kSkillView, 0);

  AddSprite(page, "ObjectsBack", "card", {0, kObjectsY}, {kWidth + 16, 420}, kCardDepth);
  collect.scroll_Object = AddScrollView(page, "Scroll_Object", {0, kObjectsY}, kObjectView, kGridDepth);
  collect.grid_Object = AddCellGrid(*collect.scroll_Object, "Grid_Object", kObjectView, 5);

  // Entries and empty places use plates of the same size, so the two can be mixed in one grid
  // without shifting it.
  collect.UICollectUint = &CellTemplate("CollectCell", BuildCollectCell);
  collect.obj_CollectEmpty = &CellTemplate("CollectEmpty", BuildEmptyCell);
}

// The card is moved 60 to the right and spans -290 to 410. That leaves the left end free for the
// home button, which the lobby adds at -370 on the same height.
void AddDescription(Node& page, Page_Collect& collect) {
  Sprite& card = AddSprite(page, "Desc", "card_small", {60, kDescY}, {700, 130}, kCardDepth);
  collect.obj_ScrollDescDrag = card.GetNode();
  // The text is a child of the page, not of the card, so hiding or moving the card does not take
  // the text along.
  collect.label_Desc = AddLabel(page, "Label_Desc", "", {60, kDescY}, {30, kWhite, {650, 110}});
}

}  // namespace

void AddCollectPage(Node& carousel, LobbyScene& scene) {
  Node& page = AddGroup(carousel, "Page_Collect");
  auto& collect = page.Add<Page_Collect>();
  // The scene's handle is set here because the lobby reads it right after this call, to put the
  // home button on the page.
  scene.page_Collect = collect;
  AddRewards(page, collect);
  AddSlots(page, collect);
  AddGrids(page, collect);
  AddDescription(page, collect);
}
