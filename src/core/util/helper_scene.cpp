/*
 * Fetches texts, sprites and nodes for the scene, with a fallback for what is missing. A text
 * without a table entry shows its key, an unknown sprite becomes kBlankSprite, and a node that is
 * not found gives null.
 */
#include "core/hooks.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/table_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

constexpr std::string_view kBlankSprite = "000";

}  // namespace

std::string Helper::GetLangString(std::string_view key) {
  const std::string text = TableManager::Instance().GetString(key);
  // An empty entry in the table counts as missing too.
  return text.empty() ? std::string(key) : text;
}

std::string Helper::GetLangString(int key) {
  const std::string text = TableManager::Instance().GetString(key);
  return text.empty() ? std::to_string(key) : text;
}

void Helper::SetLangString(Label* label) {
  // The translation replaces the key in the label, so a second call would look up the translated
  // text.
  if (label) SetLangString(label, label->Text());
}

void Helper::SetLangString(Label* label, std::string_view key) {
  if (label) label->SetText(GetLangString(key));
}

void Helper::SetSprite(Sprite* sprite, std::string_view sprite_name) {
  if (!sprite || sprite_name.empty()) return;
  sprite->SetSpriteName(Atlas::FindSprite(sprite_name) ? sprite_name : kBlankSprite);
}

// A sprite's name is unique over all atlases, so showing one of the named atlas's sprites switches to that atlas.
void Helper::SetSprite(Sprite* sprite, std::string_view atlas_name, std::string_view sprite_name) {
  if (!sprite) return;
  const Atlas* atlas = atlas_name.empty() ? nullptr : PlayHooks::Get().GetAtlas(atlas_name);
  // Without a usable atlas the search covers whatever Atlas::FindSprite() finds.
  if (!atlas) return SetSprite(sprite, sprite_name);
  if (!sprite_name.empty()) sprite->SetSpriteName(atlas->GetSprite(sprite_name) ? sprite_name : kBlankSprite);
}

Node* Helper::FindChild(Node* parent, std::string_view name) {
  if (!parent) return nullptr;
  Node* child = parent->FindChild(name);
  if (!child) GameLog::ErrorLog(GetAppendString("{0} 내부 자식 찾기 실패 {1} ", parent->Name(), name));
  return child;
}

Node* Helper::FindChildren(Node* root, std::string_view name) {
  // An inactive node hides its whole subtree from the search, even active children.
  if (!root || !root->IsActive()) return nullptr;
  if (root->Name() == name) return root;
  // Goes depth first: a match deep under the first child wins over the second child itself.
  for (Node* child : root->Children()) {
    if (Node* found = FindChildren(child, name)) return found;
  }
  return nullptr;
}

void Helper::LogMissingComponent(Node* node) {
  GameLog::ErrorLog(GetAppendString("{0} 내부 컴포넌트 찾기 실패", node->Name()));
}
