// The notices before a stage round: what a timed round of each mode asks, and that a round is a lucky one. Closing one
// starts play.
#include "frontend/layout/frontend_layout.h"
#include "ingame/popups/layout/popup_frame.h"

using namespace kit;

namespace {

constexpr Vec2 kNoticeSize{720, 560};

void BuildRoundNotice(Node& node, PopupBase& popup) {
  const std::string kind(EnumName(popup.PopupType));
  Node& window = AddWindow(node, kNoticeSize);
  Sprite& badge = AddSprite(window, "Badge", "badge", {0, kNoticeSize.y / 2}, {132, 132}, kControlDepth);
  const bool lucky = kind.ends_with("LuckyNotify");
  AddSprite(badge.GetNode(), "Icon", lucky ? "icon_star" : "icon_clock", {}, {72, 72}).SetColor(kGold);
  popup.KeepLocalised({&AddTitle(window, "Label_Title", "UI_" + kind + "_Title", {0, 150}, 560),
                       &AddLabel(window, "Label_Msg", "UI_" + kind + "_Desc", {0, 30}, {.size = 34, .box = {600, 150}}),
                       LabelOf(AddButton(window, "Button_Ok", "UI_Round_Go", {0, -170}, 380, Tone::Yellow,
                                         HANDLER(popup, OnClicked_Close)))});
}

}  // namespace

void RegisterRoundNotices() {
  for (E_Popup kind : {E_Popup::Score_Start, E_Popup::Collect_Start, E_Popup::Explore_Start, E_Popup::StageStart,
                       E_Popup::CollectLuckyNotify, E_Popup::ScoreLuckyNotify}) {
    RegisterPopup(kind, BuildRoundNotice);
  }
}
