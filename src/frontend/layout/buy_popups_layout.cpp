/*
 * Builds the windows for buying and for the notices around it. The builders lay out a window,
 * store in the popup what it must reach later, and connect the buttons. BuildBuyConfirm() and
 * BuildBuyDetail() prepare variants at one place, such as six pictures or packs for different
 * counts, so that the popup can switch between ready parts. Labels with fixed keys go to
 * KeepLocalised(), and RegisterBuyPopups() makes the builders known.
 */
#include "engine/tween/tween_components.h"
#include "frontend/layout/frontend_layout.h"
#include "frontend/layout/frontend_parts.h"
#include "frontend/popups/popup_buy_coin.h"
#include "frontend/popups/popup_buy_confirm.h"
#include "frontend/popups/popup_buy_detail.h"
#include "frontend/popups/popup_not_enough_coin.h"
#include "ingame/popups/layout/popup_frame.h"

using namespace kit;

namespace {

// The size also places the close button: half of 720 by 560, less 24, is (336, 256).
constexpr float kWidth = 720.0f;
constexpr float kDetailHeight = 560.0f;
constexpr float kBuyY = -182;
constexpr float kSaleWidth = 124;
// The buy button is 400 wide and centred, so x 200 is its right edge. The mark, 124 wide, reaches
// from 138 to 262, within the window's half width of 360.
constexpr Vec2 kSalePlace{200, kBuyY + 58};

Label& AddMessage(Node& parent, std::string_view text, float y, float height = 160) {
  return AddLabel(parent, "Label_Desc", text, {0, y}, {.size = 36, .box = {620, height}});
}

void BuildBuyCoin(Node& node, PopupBuyCoin& popup) {
  Node& window = AddBadgedWindow(node, "icon_coin", 480);
  // The two messages share one place, and each has a group of its own, so that one can be hidden
  // without the other.
  popup.label_BuyCoinDesc = AddMessage(AddGroup(window, "Coin"), "UI_BuyCoin_Coin", 50);
  popup.label_BuyRubyDesc = AddMessage(AddGroup(window, "Ruby"), "UI_BuyCoin_Ruby", 50);
  Button& ok =
      AddButton(window, "Button_Ok", "UI_BuyCoin_Ok", {0, -140}, 400, Tone::Yellow, HANDLER(popup, OnClicked_Ok));
  popup.label_Ok = LabelOf(ok);
  popup.KeepLocalised({popup.label_BuyCoinDesc.Get(), popup.label_BuyRubyDesc.Get(), popup.label_Ok.Get()});
}

void BuildNotEnoughCoin(Node& node, PopupNotEnoughCoin& popup) {
  Node& window = AddBadgedWindow(node, "icon_warning", 420);
  popup.label_Desc = AddMessage(window, "", 40);
  popup.KeepLocalised({LabelOf(
      AddButton(window, "Button_Ok", "UI_Common_Ok", {0, -110}, 400, Tone::Yellow, HANDLER(popup, OnClicked_Close)))});
}

// The piece gauge: a trough, its bar, the count, and the level-up mark that glows once the pieces reach the next level.
void AddPieceGauge(Node& window, PopupBuyConfirm& popup) {
  Node& gauge = AddGroup(window, "Gauge", {0, -100});
  popup.obj_Gauge = gauge;
  // The trough is larger than the bar by 14 in width and 12 in height, which leaves a rim of 7 at
  // the sides and 6 above and below.
  AddSprite(gauge, "Trough", "bar", {}, {PopupBuyConfirm::i_MaxGuageWidth + 14, 34}, kControlDepth);
  popup.sprite_Guage =
      AddSprite(gauge, "Fill", "bar_fill", {-PopupBuyConfirm::i_MaxGuageWidth / 2.0f, 0}, {0, 22}, kControlDepth + 1);
  // The node is at the gauge's left end, and with the left pivot a wider fill grows to the right
  // from there. With the centre pivot it would spread both ways.
  popup.sprite_Guage->SetPivot(Pivot::Left);
  Sprite& full =
      AddSprite(gauge, "LevelUpBg", "bar_fill_white", {}, {PopupBuyConfirm::i_MaxGuageWidth, 22}, kControlDepth + 1);
  full.SetColor(kGreen);
  popup.obj_GaugeLevelUpBg = full.GetNode();
  Sprite& mark = AddSprite(gauge, "LevelUp", "icon_up", {104, 0}, {48, 48}, kIconDepth);
  mark.SetColor(kGreen);
  popup.obj_GaugeLevelUp = mark.GetNode();
  auto& pulse = TweenScale::Begin(mark.GetNode(), 0.4f, Vec3(1), Vec3(1.25f));
  pulse.style = TweenComponent::Style::PingPong;
  popup.label_GaugeCount = AddLabel(gauge, "Label_Count", "", {},
                                    {.size = 26, .color = kWhite, .box = {150, 30}, .effect = LabelEffect::Outline});
}

void BuildBuyConfirm(Node& node, PopupBuyConfirm& popup) {
  Node& window = AddBadgedWindow(node, "icon_gift", 560);
  AddSprite(window, "Glow", "rays", {0, 60}, {300, 300}, kCardDepth + 1).SetColor(WithAlpha(kGold, 0.35f));
  // Pointers to members let one loop fill six handles with sprites of the same place and size; a
  // further picture needs an entry here, or its handle stays unset.
  Handle<Sprite> PopupBuyConfirm::*pictures[] = {
      &PopupBuyConfirm::sprite_SkillItem,      &PopupBuyConfirm::sprite_GoodsItem,
      &PopupBuyConfirm::sprite_DolCollection,  &PopupBuyConfirm::sprite_GimmickCollection,
      &PopupBuyConfirm::sprite_BuffCollection, &PopupBuyConfirm::sprite_CapsuleCollection};
  for (auto picture : pictures) popup.*picture = AddSprite(window, "Item", "", {0, 60}, {160, 160});
  popup.obj_New = AddSprite(window, "New", "icon_star", {90, 130}, {56, 56}, kIconDepth + 1).GetNode();
  popup.label_Count = AddLabel(window, "Label_Count", "", {0, -40}, {40, kGold, {300, 0}});
  popup.label_BuyConfirm = AddLabel(window, "Label_Confirm", "", {0, 190}, {36, kWhite, {620, 0}});
  AddPieceGauge(window, popup);
  popup.KeepLocalised({LabelOf(
      AddButton(window, "Button_Ok", "UI_Common_Ok", {0, -196}, 400, Tone::Yellow, HANDLER(popup, OnClicked_Close)))});
}

// The places of one to four contents, side by side.
void AddPacks(Node& window, PopupBuyDetail& popup) {
  // The pack at index count - 1 has count places, so the pack for three contents is at index 2.
  // The packs overlap, being centred on the same point, which is why each has a parent to show or
  // hide.
  for (int count = 1; count <= std::ssize(popup.c_DetailPack); ++count) {
    PopupBuyDetail::BuyDetailPack& pack = popup.c_DetailPack[count - 1];
    pack.obj_Parent = AddGroup(window, "Pack", {0, 10});
    for (int i = 0; i < count; ++i) {
      // Centres the row: four places lie at -225, -75, 75 and 225. Being 136 wide and 150 apart,
      // they leave gaps of 14, and the outermost edge at 293 stays inside the window's 360.
      Node& place =
          AddSprite(*pack.obj_Parent, "Detail", "well", {(i - (count - 1) / 2.0f) * 150, 0}, {136, 170}, kCardDepth + 1)
              .GetNode();
      PopupBuyDetail::BuyDetailInfo& detail = pack.Array_Detail.emplace_back();
      detail.trans = AddGroup(place, "Icon", {0, 18});
      detail.label = AddLabel(place, "Label", "", {0, -58}, {26, kWhite, {130, 0}});
    }
  }
}

// The price on the buy button, with the money it is paid in.
Node& AddPrice(Node& button, std::string_view name, std::string_view icon) {
  Node& group = AddGroup(button, name);
  if (!icon.empty()) AddSprite(group, "Icon", icon, {-100, 0}, {64, 64}, kIconDepth + 1);
  return group;
}

void BuildBuyDetail(Node& node, PopupBuyDetail& popup) {
  Node& window = AddWindow(node, {kWidth, kDetailHeight});
  popup.label_Title = AddTitle(window, "Label_Title", "", {0, 196});
  popup.sprite_TitleBox = AddSprite(window, "TitleBox", "", {0, 196}, {360, 110});
  popup.label_Desc = AddLabel(window, "Label_Desc", "UI_BuyDetail_Desc", {0, 124}, {28, kQuietText, {600, 0}});
  AddPacks(window, popup);

  Button& buy = AddButton(window, "Button_Buy", "", {0, kBuyY}, 400, Tone::Violet, HANDLER(popup, OnClicked_Buy));
  // The discount sits on the button's upper right corner, well inside the window.
  Sprite& sale = AddSprite(window, "Sale", "pill_rose", kSalePlace, {kSaleWidth, 52}, kIconDepth + 1);
  popup.obj_Sale = sale.GetNode();
  popup.label_Sale = AddLabel(sale.GetNode(), "Label_Sale", "", {}, {28, kWhite, {kSaleWidth - 24, 0}});
  // The three prices lie on the one button, each in a group that can be shown by itself; the
  // amount is the button's own label, which they share.
  popup.obj_BuyCoin = AddPrice(buy.GetNode(), "Coin", "icon_coin");
  popup.obj_BuyRuby = AddPrice(buy.GetNode(), "Ruby", "icon_ruby");
  popup.obj_BuyCash = AddPrice(buy.GetNode(), "Cash", "");
  popup.label_BuyCount = LabelOf(buy);
  AddIconButton(window, "Button_Close", "icon_close", Vec2(kWidth, kDetailHeight) / 2.0f - 24.0f,
                HANDLER(popup, OnClicked_Close), "button_round");
  popup.KeepLocalised({popup.label_Desc.Get()});
}

// A title, a message and OK: the texts are the key with "_Title" and "_Desc".
void BuildMessageWindow(Node& node, PopupBase& popup, const std::string& icon, const std::string& key) {
  Node& window = AddBadgedWindow(node, icon, 640);
  Label& title = AddTitle(window, "Label_Title", key + "_Title", {0, 200});
  // The text box reaches from 130 down to -110, clear of the title's middle at 200 and the
  // button's at -220.
  Label& text = AddMessage(window, key + "_Desc", 10, 240);
  Label* ok = LabelOf(
      AddButton(window, "Button_Ok", "UI_Common_Ok", {0, -220}, 400, Tone::Yellow, HANDLER(popup, OnClicked_Close)));
  popup.KeepLocalised({&title, &text, ok});
}

// What the collection page's two quick slots are for.
void BuildSkillSlotDesc(Node& node, PopupBase& popup) { BuildMessageWindow(node, popup, "icon_help", "UI_SkillSlot"); }

// Keys cannot be bought here: the window says what they are for.
void BuildBuyKey(Node& node, PopupBase& popup) { BuildMessageWindow(node, popup, "icon_key", "UI_BuyKey"); }

}  // namespace

// The builders above have internal linkage, so registering them is what makes these windows
// reachable.
void RegisterBuyPopups() {
  RegisterPopup(E_Popup::SkillSlotDesc, BuildSkillSlotDesc);
  RegisterPopup(E_Popup::BuyKey, BuildBuyKey);
  RegisterPopup(E_Popup::BuyCoin, BuildBuyCoin);
  RegisterPopup(E_Popup::NotEnoughCoin, BuildNotEnoughCoin);
  RegisterPopup(E_Popup::BuyConfirm, BuildBuyConfirm);
  RegisterPopup(E_Popup::BuyDetail, BuildBuyDetail);
}
