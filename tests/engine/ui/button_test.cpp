/*
 * Checks which sprite a button shows as it is pressed, released, disabled and enabled. The button
 * changes its target sprite only for states that have a sprite of their own, and otherwise leaves
 * it alone.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/ui/collider.h"
#include "engine/ui/sprite.h"
#include "support/frames.h"

namespace {

// A button that wakes with its sprite target showing "idle".
class ButtonSprites : public testing::Test {
 protected:
  // The name is set before the node wakes, because the button takes its normal sprite from the
  // target then. This member must also stay first, as the two below are initialised from it.
  Node& node = Node::Create().AddChild("Button", [](Node& built) {
    Sprite& target = built.Add<Sprite>();
    target.SetSpriteName("idle");
    built.Add<Collider>();
    built.Add<Button>().sprite_target = target;
  });
  Sprite& sprite = *node.Get<Sprite>();
  Button& button = *node.Get<Button>();
};

TEST_F(ButtonSprites, EachStateShowsItsOwnSpriteAndLeavingItShowsTheNormalOne) {
  button.pressed_sprite = "down";
  button.disabled_sprite = "grey";
  EXPECT_EQ(button.NormalSprite(), "idle");  // taken from the target when it woke

  // The steps build on each other. A normal sprite set while disabled is kept and appears only on
  // enabling, and disabling wins over a press still held.
  const struct {
    std::function<void()> step;
    const char* shown;
  } steps[] = {
      {[&] { button.OnPress(true); }, "down"},     {[&] { button.OnPress(false); }, "idle"},
      {[&] { button.SetEnabled(false); }, "grey"}, {[&] { button.SetNormalSprite("ice"); }, "grey"},
      {[&] { button.SetEnabled(true); }, "ice"},   {[&] { button.OnPress(true); }, "down"},
      {[&] { button.SetEnabled(false); }, "grey"},
  };
  for (int i = 0; i < std::ssize(steps); ++i) {
    steps[i].step();
    EXPECT_EQ(sprite.SpriteName(), steps[i].shown) << "step " << i;
  }
}

TEST_F(ButtonSprites, StatesWithoutSpritesLeaveTheTargetAsItIs) {
  sprite.SetSpriteName("changed by someone else");
  button.OnPress(true);
  button.OnPress(false);
  button.SetEnabled(false);
  button.SetEnabled(true);
  EXPECT_EQ(sprite.SpriteName(), "changed by someone else");

  button.SetNormalSprite("ice");  // at rest, so shown at once
  EXPECT_EQ(sprite.SpriteName(), "ice");
}

}  // namespace
