/*
 * Keeps the registered templates in one map by path, and makes copies by handing a template to
 * AddChild() of the parent.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/base/lasting.h"
#include "engine/scene/scenes.h"

namespace {

using Registry = std::map<std::string, Template, std::less<>>;

}  // namespace

Node& Template::Instantiate(Node* parent) const { return (parent ? *parent : Scenes::ActiveRoot()).AddChild(*this); }

const Template& Template::Register(std::string_view path, Builder build) {
  // Without a slash, rfind() gives npos, and npos + 1 is 0: the whole path is the name.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return Lasting<Registry>().try_emplace(std::string(path), name, std::move(build)).first->second;
}

const Template* Template::Find(std::string_view path) {
  const Registry& registry = Lasting<Registry>();
  const auto found = registry.find(path);
  return found != registry.end() ? &found->second : nullptr;
}

std::vector<const Template*> Template::InFolder(std::string_view folder) {
  // The slash keeps "Prefabs/Effects/Spark" out of "Prefabs/Effect"; deeper folders are included.
  const std::string prefix = std::string(folder) + '/';
  std::vector<const Template*> templates;
  for (const auto& [path, entry] : Lasting<Registry>()) {
    if (path.starts_with(prefix)) templates.push_back(&entry);
  }
  return templates;
}
