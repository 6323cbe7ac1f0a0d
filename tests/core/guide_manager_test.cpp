// The one-time guides before a round, and the history that keeps them from showing twice.
#include <gmock/gmock.h>

#include "core/hooks.h"
#include "core/services/guide_manager.h"
#include "core/state/my_player_prefs.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "engine/platform/prefs.h"
#include "support/built_tables.h"

namespace {

using testing::ElementsAre;

// Takes the place of the popups so that GuideManager can be asked for guides without a screen:
// each request is noted by its kind, and the answer tells whether there was a row to show. A test
// stores the history or the mode first, calls Init(), sets the round in IngameData and then calls
// CheckGuide(). What was shown is read from the noted kinds, and what is remembered from the
// stored text.
class Guide : public OnBuiltTables, public PopupHooks {
 protected:
  bool OpenGuide(E_Popup kind, const Table::GuideInfo* guide, Action /*on_close*/) override {
    opened.push_back(kind);
    // Reports a guide as shown only when there is a row for it. The closing action is not run, so
    // the history has to be written without it.
    return guide != nullptr;
  }

  static GuideManager& Guides() { return GuideManager::Instance(); }

  std::vector<E_Popup> opened;
};

TEST_F(Guide, TheHistoryKeepsEveryItemOfItsText) {
  Prefs::SetString("GuideHistory", "101/203/");
  Guides().Init();
  // The text ends in a slash, so splitting leaves an empty third item, which reads as 0.
  EXPECT_THAT(Guides().list_GuideHistory, ElementsAre(101, 203, 0));
  Guides().AddHistory(203, true);
  Guides().AddHistory(7, true);
  // 203 was already there and is not added again. The 0 from the empty item is written back with
  // the rest, ahead of the new 7.
  EXPECT_EQ(MyPlayerPrefs::GuideHistory(), "101/203/0/7/");
}

TEST_F(Guide, AGuideShowsOnceAndNeverInTheEndlessGame) {
  // Guides belong to the normal rounds; with nothing stored, as in the next test, CheckGuide()
  // would answer false.
  Prefs::SetInt("InfiniteGame", 0);
  Guides().Init();
  IngameData::i_MatchIndex = 10101;
  IngameData::e_RoundModeType = E_RoundModeType::Explore;
  EXPECT_TRUE(Guides().CheckGuide());
  EXPECT_THAT(opened, ElementsAre(E_Popup::GuideMsg_BtnOk));
  EXPECT_EQ(MyPlayerPrefs::GuideHistory(), "10101/");
  // The index is in the history now, so no second popup is asked for.
  EXPECT_FALSE(Guides().CheckGuide());
  EXPECT_EQ(opened.size(), 1u);

  // A round without a guide: the answer is false and its index does not enter the history.
  IngameData::i_MatchIndex = 99999;
  EXPECT_FALSE(Guides().CheckGuide());
  EXPECT_EQ(MyPlayerPrefs::GuideHistory(), "10101/");
}

TEST_F(Guide, TheEndlessGameHasNoGuides) {
  Guides().Init();
  IngameData::i_MatchIndex = 10101;
  EXPECT_FALSE(Guides().CheckGuide());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(MyPlayerPrefs::GuideHistory(), "");
}

}  // namespace
