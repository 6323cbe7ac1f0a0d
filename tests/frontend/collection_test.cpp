// The lobby's collection page and the buy popups, played by touch over a collection of the test's own.
#include "core/state/my_account.h"
#include "core/state/my_collection.h"
#include "core/state/my_player_prefs.h"
#include "data/records/meta.h"
#include "data/table_manager.h"
#include "driver/commands.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "frontend/lobby/collect_cells.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/lobby/page_collect.h"
#include "frontend/lobby/page_home.h"
#include "frontend/lobby/panel_lobby_guide.h"
#include "frontend/popups/popup_buy_coin.h"
#include "frontend/popups/popup_buy_confirm.h"
#include "frontend/popups/popup_buy_detail.h"
#include "frontend/popups/popup_not_enough_coin.h"
#include "support/played_game.h"

namespace {

using testing::Contains;
using testing::Not;

// index:level:pieces; skills and stones need 5 pieces for level 2 and are at their top at level 5.
constexpr std::string_view kCollection =
    "602001:2:3/602005:5:0/602003:-1:0/602004:1:0/604001:1:3/604002:1:6/605001:1:4/606001:1:0/607002:-1:0/";

// A screen point for TapAt. The cells of the row lie 150 apart, so adding 150 to x hits the second
// skill, 602005, and adding 300 the third, 602003.
constexpr Vec2 kFirstSkillCell = {-345, -114};

// A widget's rectangle in the world.
Rect Area(const Widget& widget) {
  // A mirrored node swaps which corner is the lesser, so both are converted and then sorted again.
  // Two corners are enough only for a widget that is not tilted.
  const Vec3 a = widget.GetNode().LocalToWorld({widget.Area().min, 0});
  const Vec3 b = widget.GetNode().LocalToWorld({widget.Area().max, 0});
  return {glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
}

// Each edge moves in by the given amount, so width and height shrink by twice that.
Rect Shrunk(const Rect& rect, float by) { return {rect.min + by, rect.max - by}; }

// Edges that touch count as inside here and as apart in Apart, so a rectangle that is neither is
// really cut by the other's edge.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

bool Apart(const Rect& a, const Rect& b) {
  return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

class Collection : public PlayedGame {
 protected:
  // The ASSERT at the end needs a void function, because a failed one returns from here. It ends
  // only this helper and not the test that called it.
  void OpenPage(Options::Assignments prefs = {}) {
    // The caller's own settings come first and these three follow, so a test passes just what
    // differs, such as a level or a number of rubies.
    prefs.insert(prefs.end(), {{"Language", "Eng"}, {"InfiniteGame", "1"}, {"Collection", std::string(kCollection)}});
    Boot(std::move(prefs));
    driver->Tap("OnClicked_HometoCollection");
    driver->Wait(1);
    ASSERT_EQ(LobbyScene::e_CurPage, E_LobbyPage::Page_Collect);
  }

  static Page_Collect& Page() { return *LobbyScene::Instance().page_Collect; }

  // Searches the cells that are active in the tree, so a cell that is hidden is not found. Cells
  // without collection info are passed over before their index is read. It returns a reference and
  // has no null to give, so a missing entry throws, which gtest reports as a failure of the test.
  static UI_CollectInfo& Cell(int index) {
    for (UI_CollectInfo* cell : World::FindAll<UI_CollectInfo>()) {
      if (cell->GetNode().IsActiveInTree() && cell->CollectionInfo() && cell->CollectionInfo()->i_Index == index) {
        return *cell;
      }
    }
    throw std::runtime_error("no cell for " + std::to_string(index));
  }

  // An empty handle counts as not shown, so a test can ask about a part without checking first
  // that it exists. Both overloads look at the whole tree: a node below a hidden parent does not
  // show.
  static bool Shows(const Handle<Node>& node) { return node && node->IsActiveInTree(); }
  static bool Shows(const Node& node) { return node.IsActiveInTree(); }

  bool CanPress(std::string_view handler) const { return std::ranges::count(driver->Buttons(), handler) > 0; }
};

TEST_F(Collection, ACellShowsItsLevelAndPieces) {
  OpenPage();
  struct Case {
    int index;
    std::string level, pieces;
    int gauge;  // -1 for no bar
    bool level_up;
  };
  // One case for each look of a cell: pieces short of the need show the bar, six of five swap it
  // for the level-up mark, the top level says MAX whatever the pieces are, and no pieces at all
  // show the count but no bar.
  for (const Case& expected : std::vector<Case>{{604001, "Lv. 1", "3/5", 51, false},
                                                {604002, "Lv. 1", "6/5", -1, true},
                                                {602005, "Lv. 5", "MAX", -1, false},
                                                {602004, "Lv. 1", "0/5", -1, false}}) {
    SCOPED_TRACE(expected.index);
    const UI_CollectInfo& cell = Cell(expected.index);
    EXPECT_EQ(cell.label_Level->Text(), expected.level);
    EXPECT_EQ(cell.label_PieceCount->Text(), expected.pieces);
    // The expected gauge serves twice: its sign says whether the bar shows at all, and only then
    // is it compared as a width.
    EXPECT_EQ(Shows(cell.sprite_Guage->GetNode()), expected.gauge >= 0);
    if (expected.gauge >= 0) {
      EXPECT_EQ(cell.sprite_Guage->Width(), expected.gauge);
    }
    EXPECT_EQ(Shows(cell.obj_LevelUp), expected.level_up);
  }

  // A locked skill shows neither level nor pieces, and its locked picture.
  const UI_CollectInfo& locked = Cell(602003);
  EXPECT_FALSE(Shows(locked.label_Level->GetNode()));
  EXPECT_FALSE(Shows(locked.obj_Guage));
  EXPECT_EQ(locked.thisSprite->SpriteName(), "skill_locked");
  EXPECT_EQ(Cell(606001).thisSprite->SpriteName(), "owl");

  // Skills of a raised level lead the skill grid; drags lead the objects.
  EXPECT_EQ(Page().DragFirstInfo()->CollectionInfo()->i_Index, 604001);

  // Each visit rebuilds the grids from the pools, fillers too.
  const auto cells = [] { return std::ssize(Page().grid_Object->GetNode().Children()); };
  // Taken before the page is left and compared after two more visits: cells or fillers left behind
  // by a rebuild would raise the count, and ones not given back to the grid would lower it.
  const auto before = cells();
  for (int visit = 0; visit < 2; ++visit) {
    driver->Tap("OnClicked_CollectiontoHome");
    driver->Wait(1);
    driver->Tap("OnClicked_HometoCollection");
    driver->Wait(1);
  }
  EXPECT_EQ(cells(), before);
}

TEST_F(Collection, TheHomePagesSkillSlotOpensThePageOnItsSkill) {
  Boot({{"Language", "Eng"}, {"Collection", std::string(kCollection)}, {"QuickSlotInfo", "0/602001"}});
  // Slots count from 0: in "0/602001" slot 0 is empty and slot 1 holds the skill, so this presses
  // the filled one.
  LobbyScene::Instance().Clicked_HomeSkillSlot(1);
  driver->Wait(1);
  EXPECT_EQ(LobbyScene::e_CurPage, E_LobbyPage::Page_Collect);
  EXPECT_EQ(Page().ClickedUnit(), &Cell(602001));
}

// The rewards come one window at a time, and the end follows the last once.
TEST_F(Collection, TheHomePageShowsItsRewardsInTurnAndThenEnds) {
  Boot({{"Language", "Eng"}});
  int ends = 0;
  // The callback counts instead of setting a flag, so that a second call would be noticed too.
  LobbyScene::Instance().page_Home->NoticeRewarded({{100001, 100}, {100002, 5}}, [&ends] { ++ends; });
  // The end must not have come while a window is still open, the last one included, so it is
  // checked before each close. The wait after the close gives the next window time to open.
  for (const std::string count : {"x100", "x5"}) {
    ASSERT_TRUE(AwaitPopup(E_Popup::BuyConfirm));
    driver->Wait(1);
    EXPECT_THAT(driver->Labels(), Contains(count));
    EXPECT_EQ(ends, 0);
    PopupScene::Instance().LastClose();
    driver->Wait(1);
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(PopupScene::Instance().PopupCount(), 0);
}

TEST_F(Collection, ASkillIsPutIntoASlotAndTakenOutByTouch) {
  OpenPage();
  driver->TapAt(kFirstSkillCell);
  driver->Wait(0.5);
  ASSERT_EQ(Page().ClickedUnit(), &Cell(602001));
  EXPECT_THAT(driver->Labels(), Contains("Hammer(Score : 12, Gauge : 120)"));
  EXPECT_TRUE(CanPress("OnClicked_SelectEquip0"));

  // Choosing a slot does three things at once: it stores the skill at that slot's place, drops the
  // selection, and takes the slot buttons away, as nothing is left to be put into them.
  driver->Tap("OnClicked_SelectEquip1");
  driver->Wait(0.5);
  EXPECT_EQ(MyPlayerPrefs::QuickSlotInfo(), "0/602001");
  EXPECT_EQ(Page().ClickedUnit(), nullptr);
  EXPECT_FALSE(CanPress("OnClicked_SelectEquip0"));
  EXPECT_TRUE(Shows(Page().sprite_Skill[1]->GetNode()));
  EXPECT_EQ(Page().sprite_Skill[1]->SpriteName(), "skill_hammer");

  // A skill in a slot offers no slot, but its slot's release button.
  driver->TapAt(kFirstSkillCell);
  driver->Wait(0.5);
  EXPECT_FALSE(CanPress("OnClicked_SelectEquip0"));
  // The index is that of the slot which holds the selected skill, here 1. It goes with one of two
  // release buttons, and for this slot the automatic one shows while the manual one stays hidden.
  EXPECT_EQ(Page().ReleaseIndex(), 1);
  EXPECT_TRUE(Shows(Page().button_AutoRelease->GetNode()));
  EXPECT_FALSE(Shows(Page().button_ManualRelease->GetNode()));

  // A second tap drops the selection; the slot itself selects its skill again.
  driver->TapAt(kFirstSkillCell);
  driver->Wait(0.5);
  EXPECT_EQ(Page().ClickedUnit(), nullptr);
  EXPECT_FALSE(CanPress("OnClicked_SkillRelease"));
  // Tapping the cell now would select the skill as well; going through the slot checks the second
  // way to reach the release button.
  driver->Tap("OnClicked_Slot1");
  driver->Wait(0.5);
  EXPECT_EQ(Page().ClickedUnit(), &Cell(602001));
  driver->Tap("OnClicked_SkillRelease");
  driver->Wait(0.5);
  // Releasing writes 0 back to the slot and keeps its place in the text. The emptied slot shows no
  // picture and can no longer be pressed.
  EXPECT_EQ(MyPlayerPrefs::QuickSlotInfo(), "0/0");
  EXPECT_FALSE(Shows(Page().sprite_Skill[1]->GetNode()));
  EXPECT_FALSE(CanPress("OnClicked_Slot1"));
}

TEST_F(Collection, AnEntryThatIsNotOwnedOffersNoSlot) {
  OpenPage();
  // The third cell is 602003, stored with level -1, which means not owned. It can still be
  // selected, but with a mark of its own and without slot buttons.
  driver->TapAt(kFirstSkillCell + Vec2(150 * 2, 0));
  driver->Wait(0.5);
  ASSERT_EQ(Page().ClickedUnit(), &Cell(602003));
  EXPECT_TRUE(Shows(Cell(602003).obj_NoHaveSelect));
  EXPECT_FALSE(CanPress("OnClicked_SelectEquip0"));

  // Another cell takes the selection over.
  driver->TapAt(kFirstSkillCell + Vec2(150, 0));
  driver->Wait(0.5);
  EXPECT_EQ(Page().ClickedUnit(), &Cell(602005));
  EXPECT_FALSE(Shows(Cell(602003).obj_NoHaveSelect));
  EXPECT_TRUE(Shows(Cell(602005).obj_HaveSelect));

  driver->Tap("OnClicked_SkillSlotDesc");
  EXPECT_TRUE(AwaitPopup(E_Popup::SkillSlotDesc));
}

TEST_F(Collection, TheGaugeAndTheRewardsFollowTheAccountLevel) {
  OpenPage({{"Level", "3"}, {"Exp", "175"}, {"LevelReward", "2"}});  // halfway from 150 to 200
  // Each level is a step of 0.05263158. Level 3 has two steps behind it, and 175 is halfway from
  // 150 to 200, so the scale is 2.5 steps, about 0.1316. The tolerance takes up float rounding.
  EXPECT_NEAR(Page().sprite_ExpGauge->GetNode().LocalScale().x, 0.5f * 0.05263158f + 2 * 0.05263158f, 1e-5);

  // Keyed by level, so two cells for the same level would fall together and fail the count of 20.
  // The count comes first because looking up a level that is absent would insert a null pointer.
  std::map<int, UI_LevelReward*> rewards;
  for (UI_LevelReward* cell : World::FindAll<UI_LevelReward>()) rewards[cell->ApplyLevel()] = cell;
  ASSERT_EQ(rewards.size(), 20u);
  // A received reward and one out of reach have the same dim picture. What tells them apart is the
  // count label, hidden at level 2 and "x10" at level 5.
  EXPECT_EQ(rewards[2]->sprite_Icon->SpriteName(), "RubyDim");  // received
  EXPECT_EQ(rewards[2]->sprite_Icon->Width(), UI_LevelReward::i_DeActiveSize);
  EXPECT_FALSE(Shows(rewards[2]->label_RewardCount->GetNode()));
  EXPECT_EQ(rewards[3]->sprite_Icon->SpriteName(), "Ruby");
  EXPECT_TRUE(rewards[3]->spriteButton->Enabled());
  EXPECT_EQ(rewards[5]->sprite_Icon->SpriteName(), "RubyDim");  // not reached
  EXPECT_FALSE(rewards[5]->spriteButton->Enabled());
  EXPECT_EQ(rewards[5]->label_RewardCount->Text(), "x10");

  // The reachable reward shakes now and then; the others stand still.
  bool shook = false;
  // The shake comes at intervals, so the loop steps frame by frame and stops at the first one that
  // finds the icon turned; 80 frames without a turn fail the test.
  for (int frame = 0; frame < 80 && !shook; ++frame) {
    driver->Step();
    shook = rewards[3]->sprite_Icon->GetNode().LocalRotation() != Quat();
  }
  EXPECT_TRUE(shook);
  EXPECT_EQ(rewards[5]->sprite_Icon->GetNode().LocalRotation(), Quat());
}

// At rest the strip shows each reward cell whole or not at all, wherever it is centred.
TEST_F(Collection, TheRewardStripCutsNoCell) {
  OpenPage();
  // The grid's parent is the panel that clips the strip. Its clip is turned into world coordinates
  // because Area gives the plates in them too.
  const auto* view = Page().grid_Reward->GetNode().Parent()->Get<Panel>();
  ASSERT_TRUE(view && view->Clip());
  const Vec3 a = view->GetNode().LocalToWorld({view->Clip()->min, 0});
  const Vec3 b = view->GetNode().LocalToWorld({view->Clip()->max, 0});
  const Rect seen{Vec2(a), Vec2(b)};
  // The strip is centred by the account level, so these cover its start, its middle and its end.
  // The second of waiting lets it come to rest, as a moving strip may well cut a cell.
  for (const int level : {1, 4, 12, 21}) {
    SCOPED_TRACE(level);
    MyPlayerPrefs::SetLevel(level);
    Page().SetLevelRewardUpdate();
    driver->Wait(1);
    int whole = 0;
    for (UI_LevelReward* cell : World::FindAll<UI_LevelReward>()) {
      if (!Shows(cell->GetNode())) continue;
      const Rect plate = Area(*cell->GetNode().FindChild("Plate")->Get<Sprite>());
      EXPECT_TRUE(Inside(plate, seen) || Apart(plate, seen)) << "the cell of level " << cell->ApplyLevel();
      whole += Inside(plate, seen);
    }
    // Without this a strip that shows no cell at all would pass, since the loop above would have
    // nothing to object to.
    EXPECT_GE(whole, 4);
  }
}

TEST_F(Collection, TheGuidesStepsPressTheFirstEntryAndTheFirstReward) {
  OpenPage({{"Level", "2"}});
  Panel_LobbyGuide& guide = *LobbyScene::Instance().panel_LobbyGuide;
  // Taken before the guide hides the entry: Cell looks only among active cells and could not find
  // it afterwards.
  UI_CollectInfo& entry = *Page().DragFirstInfo();
  const MyCollection::Collection& info = *entry.CollectionInfo();
  // The step is stored before SetInfo is called, so that the guide is filled in for that step.
  MyPlayerPrefs::SetLobbyGuide(Panel_LobbyGuide::kEntry);
  guide.SetInfo();
  // The guide shows its own picture of the entry over the page, whose entry hides until the step is pressed.
  EXPECT_EQ(guide.sprite_Guide3Dol->SpriteName(), info.TableDolInfo->s_Resource);
  EXPECT_EQ(guide.label_Guide3Level->Text(), "Lv. " + std::to_string(info.i_Level));
  EXPECT_EQ(guide.label_Guide3GaugeCount->Text(),
            std::to_string(info.i_PieceCount) + "/" + std::to_string(info.LevelMaxPieceCount()));
  EXPECT_FALSE(Shows(entry.GetNode()));
  // Pressing the step brings the page's entry back, moves the stored step on by one, selects the
  // entry as a tap would, and closes the guide.
  guide.OnClicked_Step3();
  EXPECT_TRUE(Shows(entry.GetNode()));
  EXPECT_EQ(MyPlayerPrefs::LobbyGuide(), Panel_LobbyGuide::kEntry + 1);
  EXPECT_EQ(Page().ClickedUnit(), Page().DragFirstInfo());
  EXPECT_FALSE(guide.IsShown());

  UI_LevelReward& reward = *Page().LevelRewardFirstInfo();
  MyPlayerPrefs::SetLobbyGuide(Panel_LobbyGuide::kLevelReward);
  // The step before left the guide hidden, so it has to be shown again before it is filled in for
  // the next one.
  guide.Show();
  guide.SetInfo();
  EXPECT_EQ(guide.Guide6levelReward->ApplyLevel(), reward.ApplyLevel());
  EXPECT_TRUE(Shows(guide.Guide6levelReward->GetNode()));
  EXPECT_FALSE(Shows(reward.GetNode()));
  guide.OnClicked_Step6();
  EXPECT_TRUE(Shows(reward.GetNode()));
  EXPECT_EQ(MyPlayerPrefs::LobbyGuide(), Panel_LobbyGuide::kLevelReward + 1);
}

class BuyPopups : public Collection {
 protected:
  // Does not wait after opening, unlike Detail, because the tests look at the window's first
  // moments as well as at its end.
  PopupBuyConfirm& Confirm(int item, int count) {
    auto* popup = PopupScene::Instance().Open<PopupBuyConfirm>(E_Popup::BuyConfirm);
    popup->SetInfo(item, count, "UI_BuyItem_Confirm");
    return *popup;
  }

  PopupBuyDetail& Detail(int row) {
    auto* popup = PopupScene::Instance().Open<PopupBuyDetail>(E_Popup::BuyDetail);
    // The row must be in the shop table, as its pointer is followed unchecked. The wait lets the
    // window settle before it is read or tapped.
    popup->SetInfo(*TableManager::Instance().GetShopInfo(row));
    driver->Wait(1);
    return *popup;
  }

  // The sprite of the content's picture, or empty when none shows.
  static std::string Picture(const PopupBuyDetail::BuyDetailInfo& detail) {
    const Sprite* picture = detail.trans->GetInChildren<Sprite>();
    return picture ? picture->SpriteName() : "";
  }
};

TEST_F(BuyPopups, GoodsShowAtOnceWithTheirCountAndNoGauge) {
  OpenPage();
  PopupBuyConfirm& popup = Confirm(100001, 3);
  // Three seconds is longer than the gauges of the other tests take to finish, so a gauge that is
  // absent now is not merely late.
  driver->Wait(3);
  EXPECT_TRUE(Shows(popup.sprite_GoodsItem->GetNode()));
  EXPECT_EQ(popup.sprite_GoodsItem->SpriteName(), "icon_coin");
  EXPECT_EQ(popup.label_Count->Text(), "x3");
  EXPECT_FALSE(Shows(popup.obj_Gauge));
  EXPECT_EQ(popup.label_BuyConfirm->Text(), "You got it!");
}

TEST_F(BuyPopups, TheGaugeCountsUpToTheEntrysPieces) {
  OpenPage();
  // The window shows the pieces already in the collection and does not add the count it was given:
  // 4 stays "4/5" and does not become "5/5".
  PopupBuyConfirm& popup = Confirm(605001, 1);  // 4 of 5
  EXPECT_TRUE(Shows(popup.sprite_DolCollection->GetNode()));
  // The number climbs with time: at 1 s it stands at 2, and by 2.5 s it has reached 4 and stays
  // there.
  driver->Wait(1);
  EXPECT_EQ(popup.label_GaugeCount->Text(), "2/5");
  EXPECT_GT(popup.sprite_Guage->Width(), 0);
  driver->Wait(1.5);
  EXPECT_EQ(popup.label_GaugeCount->Text(), "4/5");
  EXPECT_FALSE(Shows(popup.obj_GaugeLevelUp));
  PopupScene::Instance().CloseAll(false);

  PopupBuyConfirm& enough = Confirm(604002, 1);  // 6 of 5
  // With 6 of 5 the number is not held at the need. Once it gets there, the level-up mark takes
  // the place of the bar.
  driver->Wait(2.5);
  EXPECT_EQ(enough.label_GaugeCount->Text(), "6/5");
  EXPECT_TRUE(Shows(enough.obj_GaugeLevelUp));
  EXPECT_FALSE(Shows(enough.sprite_Guage->GetNode()));
  PopupScene::Instance().CloseAll(false);

  // A skill at its top level springs up first, and says so at once when its gauge starts.
  PopupBuyConfirm& top = Confirm(602005, 1);
  // Read with no frame in between: the count is held back until the picture has sprung up, and is
  // there after two seconds.
  EXPECT_FALSE(Shows(top.label_Count->GetNode()));
  driver->Wait(2);
  EXPECT_TRUE(Shows(top.label_Count->GetNode()));
  EXPECT_EQ(top.label_GaugeCount->Text(), "MAX");
  EXPECT_TRUE(Shows(top.obj_GaugeLevelUpBg));
}

// A window closed while its picture was still to spring up shows nothing of that item the next time it opens.
TEST_F(BuyPopups, AQuicklyClosedRevealLeavesTheNextItemAlone) {
  OpenPage();
  Confirm(602005, 1);
  // Too short for the reveal to finish. The three seconds further down are long enough for
  // anything left over from it to show on the goods, which have neither gauge nor "new" mark.
  driver->Wait(0.2);
  PopupScene::Instance().CloseAll(false);
  driver->Wait(0.2);
  PopupBuyConfirm& goods = Confirm(100001, 3);
  driver->Wait(3);
  EXPECT_FALSE(Shows(goods.obj_Gauge));
  EXPECT_FALSE(Shows(goods.obj_New));
  EXPECT_TRUE(Shows(goods.label_Count->GetNode()));
}

TEST_F(BuyPopups, AShopRowShowsItsContentsAndPriceAndAsksForMoreMoney) {
  OpenPage({{"Ruby", "10"}});
  PopupBuyDetail& detail = Detail(400101);  // three contents for 30 rubies, 15% off
  // The layouts are indexed by the number of contents less one: three contents use layout 2 and
  // hide layout 0, while the single content of row 400001 further down uses layout 0.
  EXPECT_FALSE(Shows(detail.c_DetailPack[0].obj_Parent));
  EXPECT_TRUE(Shows(detail.c_DetailPack[2].obj_Parent));
  EXPECT_EQ(detail.c_DetailPack[2].Array_Detail[0].label->Text(), "x 1000");
  EXPECT_EQ(detail.c_DetailPack[2].Array_Detail[2].label->Text(), "x 2~5");
  EXPECT_EQ(Picture(detail.c_DetailPack[2].Array_Detail[2]), "skill_hammer");
  EXPECT_TRUE(Shows(detail.obj_BuyRuby));
  EXPECT_FALSE(Shows(detail.obj_BuyCoin));
  EXPECT_EQ(detail.label_BuyCount->Text(), "30");
  // Ten rubies do not cover the price of 30, so the price is not white, and pressing buy opens the
  // window about missing rubies instead of buying.
  EXPECT_NE(detail.label_BuyCount->GetColor(), kWhite);
  EXPECT_EQ(detail.label_Sale->Text(), "15%");

  driver->Tap("OnClicked_Buy");
  ASSERT_TRUE(AwaitPopup(E_Popup::NotEnoughCoin));
  EXPECT_THAT(driver->Labels(), Contains("You do not have enough rubies."));
  PopupScene::Instance().CloseAll(false);
  // The contents' pictures go back to their pool with the window.
  for (const auto& place : detail.c_DetailPack[2].Array_Detail)
    EXPECT_EQ(place.trans->GetInChildren<Sprite>(true), nullptr);

  // Exactly the price: having just enough counts as being able to pay, so the label turns white
  // and the purchase goes through.
  MyPlayerPrefs::SetRuby(30);
  bool closed_for_purchase = false;
  // The function given to Open reports the purchase. It holds a reference to a local flag, so the
  // window has to be closed before this test returns.
  auto* affordable = PopupScene::Instance().Open<PopupBuyDetail>(
      E_Popup::BuyDetail, {}, [&closed_for_purchase] { closed_for_purchase = true; });
  affordable->SetInfo(*TableManager::Instance().GetShopInfo(400101));
  driver->Wait(1);
  EXPECT_EQ(affordable->label_BuyCount->GetColor(), kWhite);
  driver->Tap("OnClicked_Buy");
  driver->Wait(0.5);
  EXPECT_TRUE(closed_for_purchase);
  EXPECT_FALSE(PopupScene::Instance().IsActive(E_Popup::BuyDetail));

  PopupBuyDetail& plain = Detail(400001);  // coins for rubies, no discount
  EXPECT_FALSE(Shows(plain.obj_Sale));
  EXPECT_TRUE(Shows(plain.c_DetailPack[0].obj_Parent));
}

// Everything of the shop window but its close button keeps clear of the window's rim.
TEST_F(BuyPopups, TheShopWindowKeepsItsPartsOffItsRim) {
  // Area works in world units, so the margin of 16 layout units is converted before it is taken
  // off each side.
  constexpr float kMargin = 16 / kLayoutUnitsPerWorldUnit;
  OpenPage();
  PopupBuyDetail& detail = Detail(400101);
  // This row has a discount, so the sale badge is showing and is measured with the other parts.
  ASSERT_TRUE(Shows(detail.obj_Sale));
  const Node& window = *detail.label_Title->GetNode().Parent();
  const Rect inside = Shrunk(Area(*window.Get<Sprite>()), kMargin);
  const Node& close = *window.FindChild("Button_Close");
  for (const Widget* part : window.GetAllInChildren<Widget>()) {
    // The window's own widgets could never fit into its shrunken area, and hidden parts do not
    // matter to the eye.
    if (&part->GetNode() == &window || !part->GetNode().IsActiveInTree()) continue;
    if (part->GetNode().IsInside(close)) continue;
    EXPECT_TRUE(Inside(Area(*part), inside)) << part->GetNode().Name();
  }
}

// The window is made once; it speaks the language that was chosen since.
TEST_F(BuyPopups, TheShortWalletSpeaksTheLanguageChosenSinceItWasMade) {
  OpenPage();
  // This first opening makes the window while the language is English. Texts set only then would
  // still be English at the second opening.
  PopupScene::Instance().OpenNotEnoughCoin(true);
  driver->Wait(0.5);
  EXPECT_THAT(driver->Labels(), Contains("You do not have enough coins."));
  PopupScene::Instance().CloseAll(false);

  MyAccount::SetLanguage(E_Language::Fra);
  PopupScene::Instance().OpenNotEnoughCoin(true);
  driver->Wait(0.5);
  EXPECT_THAT(driver->Labels(), Contains("Vous n'avez pas assez de pièces."));
}

TEST_F(BuyPopups, TheCoinHintLeadsAwayFromEveryPopup) {
  OpenPage();
  // Two windows lie on top of each other, and one press on Ok must close both. False chooses
  // rubies, so the ruby text shows and the coin text does not; the labels' parents are what is
  // switched.
  PopupScene::Instance().Open<PopupNotEnoughCoin>(E_Popup::NotEnoughCoin)->SetInfo(false);
  auto* hint = PopupScene::Instance().Open<PopupBuyCoin>(E_Popup::BuyCoin);
  hint->SetInfo(false);
  driver->Wait(1);
  EXPECT_FALSE(Shows(*hint->label_BuyCoinDesc->GetNode().Parent()));
  EXPECT_TRUE(Shows(*hint->label_BuyRubyDesc->GetNode().Parent()));
  driver->Tap("OnClicked_Ok");
  driver->Wait(0.5);
  EXPECT_EQ(PopupScene::Instance().PopupCount(), 0);
}

TEST_F(BuyPopups, TheDriverOpensThemWithSampleContents) {
  OpenPage();
  // Commands answer in JSON. A window name that is not known gives "ok":false as a normal answer
  // and does not throw, so a script can read the failure.
  EXPECT_EQ(RunCommand(*driver, "popup BuyDetail"), R"({"ok":true})");
  EXPECT_TRUE(PopupScene::Instance().IsLastActive(E_Popup::BuyDetail));
  EXPECT_THAT(driver->Labels(), Contains("x 2~5"));
  EXPECT_THAT(RunCommand(*driver, "popup Nothing"), testing::HasSubstr(R"("ok":false)"));
}

}  // namespace
