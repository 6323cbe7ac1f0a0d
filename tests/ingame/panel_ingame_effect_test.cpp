// The rising notices of the banner layer, made from templates that may lack some of their parts.
#include "ingame/hud/panel_ingame_effect.h"

#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "rules/mode/ingame_mission.h"
#include "support/log_capture.h"
#include "support/played_game.h"

namespace {

// Each lacks the children that the notices look for: "Sprite_Bg", "Sprite_Icon" and "Label_Goal".
const Template kLabelOnly("TimePop", [](Node& node) { node.Add<Label>(); });
const Template kEmpty("EmptyPop", [](Node&) {});
const Template kCountOnly("MissionPop", [](Node& node) {
  node.Add<Sprite>();
  node.AddChild("Label_Cur").Add<Label>();
});

class NoticePops : public PlayedGame {
 protected:
  void SetUp() override { StartEndless(); }

  static Panel_Ingame_Effect& Panel() { return *IngameScene::Instance().panel_Effect; }

  // The copy of that template that is out under the panel, or null.
  static Node* PopOf(const Template& source) {
    for (Node* child : Panel().GetNode().Children()) {
      if (child->Source() == &source && child->IsActive()) return child;
    }
    return nullptr;
  }
};

TEST_F(NoticePops, APopIsShownWithoutThePartsThatItsTemplateLacksAndGoesBackToItsPool) {
  const LogCapture log;
  Panel().label_TimeAdd = &kLabelOnly;
  Panel().TimeAddNotice(5);
  ASSERT_NE(PopOf(kLabelOnly), nullptr);
  EXPECT_FALSE(PopOf(kLabelOnly)->Get<Label>()->Text().empty());

  Panel().label_TimeAdd = &kEmpty;
  Panel().TimeAddNotice(5);
  EXPECT_NE(PopOf(kEmpty), nullptr);

  Panel().obj_MissionProcess = &kCountOnly;
  IngameMission::l_MeMissionCount = 3;
  Panel().PlayMissionProcess();
  ASSERT_NE(PopOf(kCountOnly), nullptr);
  EXPECT_EQ(PopOf(kCountOnly)->FindChild("Label_Cur")->Get<Label>()->Text(), "3");

  driver->Wait(2);
  EXPECT_EQ(PopOf(kLabelOnly), nullptr);
  EXPECT_EQ(PopOf(kEmpty), nullptr);
  EXPECT_EQ(PopOf(kCountOnly), nullptr);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(NoticePops, WithoutATemplateThereIsNoPop) {
  const int children = Panel().GetNode().ChildCount();
  Panel().label_TimeAdd = nullptr;
  Panel().TimeAddNotice(5);
  Panel().obj_MissionProcess = nullptr;
  IngameMission::l_MeMissionCount = 3;
  Panel().PlayMissionProcess();
  EXPECT_EQ(Panel().GetNode().ChildCount(), children);
}

}  // namespace
