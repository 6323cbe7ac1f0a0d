/*
 * Paints a block's stones from the stone table and keeps them upright.
 */
#include "ingame/hud/ui_block.h"

#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/table_manager.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kStoneDepth = 5;

}  // namespace

// An unknown stone name is logged and leaves the old picture in place. The size is set after the
// sprite is swapped, so every stone ends up 24 by 24.
void UIBlock::SetSprite(std::string_view stone_name) {
  if (Sprites.empty()) return;
  const Table::DolInfo* stone = TableManager::Instance().GetDolInfo(stone_name);
  if (!stone) {
    return GameLog::ErrorLog(
        Helper::GetAppendString("UIBlock - SetSprite() : '{0}' 돌 정보를 찾을 수 없다", stone_name));
  }
  for (Sprite* sprite : Sprites) {
    Helper::SetSprite(sprite, stone->s_Resource);
    sprite->SetDepth(kStoneDepth);
    sprite->SetSize(Vec2(kStoneSize));
  }
}

std::string UIBlock::GetSpriteName(int index) const {
  return index >= 0 && index < std::ssize(Sprites) ? Sprites[index]->SpriteName() : "";
}

void UIBlock::StandStonesUpright() {
  for (Sprite* sprite : Sprites) sprite->GetNode().SetRotation(Quat());
}
