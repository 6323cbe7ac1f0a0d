// The template cache: the tray's block pictures and the sprites that switch atlas.
#include "board/cache_resource.h"

#include "core/services/resource_path.h"
#include "core/util/helper.h"
#include "engine/ui/sprite.h"
#include "ingame/hud/ui_block.h"
#include "support/log_capture.h"
#include "support/played_game.h"

namespace {

class TemplateCache : public PlayedGame {
 protected:
  static CacheResource& Cache() { return CacheResource::Instance(); }
};

TEST_F(TemplateCache, AShapesPictureIsTheTemplatesOwnAndATemplateWithoutOneLeavesItsSlotEmpty) {
  // A picture template that someone forgot to give its picture, registered ahead of the game's own for that path.
  Template::Register(ResourcePath::GetPath(E_PathType::Prefab_Enum, "Block_X5"),
                     [](Node& node) { node.AddChild("Center"); });
  Boot();
  driver->Tap("OnClicked_ScorePlay");
  ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
  driver->Wait(1);

  const UIBlock* picture = Cache().GetShapeInfo(E_ShapeType::I3);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(Cache().GetShapeInfo(E_ShapeType::I3), picture);
  TableBlockContainer::ChangeCurrentBlock("I3", 1, E_Direction::Down);
  driver->Wait(0.25);
  EXPECT_FALSE(Tray().GetIsEmptyNext(1));
  EXPECT_FALSE(picture->GetNode().IsActiveInTree());  // the slot shows a copy

  const LogCapture log;
  EXPECT_EQ(Cache().GetShapeInfo(E_ShapeType::X5), nullptr);
  EXPECT_TRUE(log.Contains("Block_X5 내부 컴포넌트 찾기 실패"));
  TableBlockContainer::ChangeCurrentBlock("X5", 1, E_Direction::Down);
  driver->Wait(0.25);
  EXPECT_TRUE(Tray().GetIsEmptyNext(1));
}

TEST_F(TemplateCache, ASpriteShowsOnlyWhatTheNamedAtlasHolds) {
  Boot();
  Node& node = Node::Create();
  Sprite& sprite = node.Add<Sprite>();
  const struct {
    std::string_view atlas, name, shown;
  } cases[] = {
      {"Board", "tile_normal", "tile_normal"},
      {"Portraits", "tile_normal", "000"},  // another atlas has it
      {"Portraits", "nothing_of_the_kind", "000"},
      {"NoSuchAtlas", "tile_normal", "tile_normal"},  // an unknown atlas is left out
      {"", "nothing_of_the_kind", "000"},
  };
  for (const auto& [atlas, name, shown] : cases) {
    sprite.SetSpriteName("tile_x");
    Helper::SetSprite(&sprite, atlas, name);
    EXPECT_EQ(sprite.SpriteName(), shown) << atlas << " " << name;
  }
  sprite.SetSpriteName("tile_x");
  Helper::SetSprite(&sprite, "Board", "");
  EXPECT_EQ(sprite.SpriteName(), "tile_x");
}

}  // namespace
