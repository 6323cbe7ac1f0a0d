/*
 * Checks what the board reports to a play listener as it is built and played. A recorder registers
 * itself on construction and turns reports into lines of text, which the tests compare or count.
 * When listening starts decides what is heard: after the board is laid for the cascade and the
 * skill, before it is built for map entries.
 */
#include "board/play_report.h"

#include <fmt/core.h>

#include "data/table_manager.h"
#include "rules/mode/ingame_mission.h"
#include "rules/skills/tap_skills.h"
#include "rules/small_board.h"

namespace {

using Picture = std::vector<std::string>;

// Writes each report as a line.
class Recorder final : public PlayListener {
 public:
  // Registers its own address, so the object must stay where it was built; the destructor
  // withdraws the pointer before it dangles.
  Recorder() { PlayReport::Listen(this); }
  ~Recorder() override { PlayReport::Listen(nullptr); }

  void AbilityActed(E_Ability ability) override { heard.push_back(fmt::format("ability {}", EnumName(ability))); }
  void FunctionRan(E_FuncLinkType kind) override { heard.push_back(fmt::format("function {}", EnumName(kind))); }
  void SkillFired(E_SkillType skill) override { heard.push_back(fmt::format("skill {}", EnumName(skill))); }
  void MissionCounted(E_MissionProcess process, E_MissionTargetType target) override {
    heard.push_back(fmt::format("mission {} {}", EnumName(process), EnumName(target)));
  }
  void MapFlagTookEffect(std::string_view map, std::string_view member) override {
    heard.push_back(fmt::format("map {} {}", map, member));
  }

  std::vector<std::string> heard;
};

class PlayReports : public SmallBoard {
 protected:
  // Kills the stone on that cell, as a hit from a skill would, and lets the board resolve.
  static void SetOff(POS cell) {
    User().ClearCliBlock(cell, E_AttackType::Item, 1);
    Resolve();
  }

  // Only what happens after the board is laid.
  void Listen() { recorder.emplace(); }

  // While this is empty the fixture hears nothing. Filling it again destroys the old recorder
  // first, so the listener is cleared before the new one registers.
  std::optional<Recorder> recorder;
};

struct Case {
  const char* name;
  Picture board;
  std::optional<POS> hit;  // else a cascade as after a placement
  std::vector<std::string> heard;
};

// The row of x tiles keeps every column from being full and a free cell does the same for each
// other row, so no line clear mixes into the reports.
const Case kCases[] = {
    {"a stone that stands still sets off nothing", {"xxx", "r.."}, std::nullopt, {}},
    {"a beetle that walks", {"xxxxx", "..<..", "....."}, std::nullopt, {"ability MoveLeftNLC"}},
    {"a beetle before a stone does not walk", {"xxxx", "r<.."}, std::nullopt, {}},
    {"an egg under a stone cracks and one with nothing above waits",
     {"xxx", "r..", "E.E"},
     std::nullopt,
     {"ability DamageByUpper"}},
    {"a lantern turns", {"xxx", "L.."}, std::nullopt, {"ability TransferByNLC"}},
    {"a bomb goes off", {"xxxxx", "rgbr.", "rBgr.", "rgbr."}, POS{1, 1}, {"function Bomb"}},
    {"a plain stone that dies has no function", {"xxx", "r.."}, POS{0, 0}, {}},
};

TEST_F(PlayReports, TellEachAbilityAndFunctionOnceWhenItActs) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    Lay(test.board);
    Listen();
    if (test.hit) {
      SetOff(*test.hit);
    } else {
      Resolve();
    }
    // Comparing the whole list also catches repeats: the beetle has two free cells to its left and
    // must still report a single move.
    EXPECT_EQ(recorder->heard, test.heard);
    recorder.reset();
  }
}

TEST_F(PlayReports, TellTheMembersOfAMapEntryThatShapedItsStones) {
  Listen();
  Table::MapDolInfo& run = AddStone(0, 0, "stone_rose");
  run.GroupClone = "H3";
  run.KeepCount = true;
  AddStone(0, 1, "stone_green").Capsule = "ice_1";
  Build();
  const auto count = [&](std::string_view line) { return std::ranges::count(recorder->heard, line); };
  EXPECT_EQ(count("map stone GroupClone"), 1);
  // The one entry with GroupClone "H3" reports its cloning once but KeepCount three times.
  EXPECT_EQ(count("map stone KeepCount"), 3);
  EXPECT_EQ(count("map stone Capsule"), 1);
  EXPECT_EQ(count("map stone RandPos"), 0);
}

TEST_F(PlayReports, TellAMissionCheckWhenItCountsAndASkillOnceWhenItFires) {
  stage.s_MissionIndex = "clear_lines";
  Lay({"xxxx", "rgb.", "rgb."});
  IngameMission::SetMission(true);
  Listen();
  // Fills the gap at (3, 0), which completes the bottom row and no other, so a single mission line
  // is due.
  User().CreateMapDol(3, 0, "stone_rose", true, false);
  Resolve();
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"mission Gain LineClear"}));

  recorder->heard.clear();
  const Table::SkillInfo* info = TableManager::Instance().GetSkillInfo(90001);
  ASSERT_NE(info, nullptr);
  // A cast of null gives null, so the next check covers both a skill that was not made and one
  // that takes no tap.
  auto* hammer = dynamic_cast<TapSkill*>(SkillContainer::SetSkill(info->e_SkillType, Mode().GetNode()));
  ASSERT_NE(hammer, nullptr);
  hammer->SetInfo(&Board(), info, 1, 0);
  ASSERT_TRUE(hammer->Use([](int) {}));
  hammer->Selected_Tile(0, 1);
  RunSeconds(6);
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"skill SelectHammer"}));
}

}  // namespace
