/*
 * Gathers the effect names from the stone, capsule, tile, skill and bomb function tables into one
 * map, then looks up a template for each under "Prefabs/Effect/". RegisterEffects runs before the
 * lookups, as the templates come from code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/loaders.h"
#include "effects/layout/effects_layout.h"
#include "engine/scene/template.h"

namespace {

// The effect templates are built in code, so the names that the built tables give them are checked here.
TEST(EffectNames, EveryEffectThatATableNamesHasItsTemplate) {
  RegisterEffects();
  std::map<std::string, std::string> named;  // effect, and the row that names it
  const auto note = [&](std::string_view effect, std::string_view row) {
    // Empty names are left out, and emplace keeps the first row that names an effect, so a failure
    // points to one row even if several share the effect.
    if (!effect.empty()) named.emplace(effect, row);
  };

  DolDB stones("DolDB");
  CapsuleDB capsules("CapsuleDB");
  TileDB tiles("TileDB");
  SkillDB skills("skilldb");
  ASSERT_TRUE(stones.Init() && capsules.Init() && tiles.Init() && skills.Init());
  for (const auto& [id, stone] : stones.GetAll()) {
    for (const std::string& effect : {stone.s_Effect_Gen, stone.s_Effect_Death, stone.s_Effect_Damage})
      note(effect, id);
  }
  for (const auto& [id, capsule] : capsules.GetAll()) {
    for (const std::string& effect : {capsule.s_EffDeath, capsule.s_EffDamage}) note(effect, id);
  }
  for (const auto& [id, tile] : tiles.GetAll()) note(tile.c_Ability.s_EffectName, id);
  for (const auto& [id, skill] : skills.GetAll()) note(skill.s_ApplyEffect, std::to_string(id));

  zFuncDB functions;
  functions.Init();
  for (int id = 1000; id < 2000; ++id) {
    // The cast gives null for an id without a function and for functions of another kind, so only
    // bombs are noted.
    if (const auto* bomb = dynamic_cast<const Table::zFuncBomb*>(functions.GetInfo(id))) {
      note(bomb->s_EffectName, std::to_string(id));
    }
  }

  // Without this, tables that name no effect would pass the loop below unchecked.
  ASSERT_FALSE(named.empty());
  for (const auto& [effect, row] : named) {
    EXPECT_NE(Template::Find("Prefabs/Effect/" + effect), nullptr) << effect << ", named by " << row;
  }
}

}  // namespace
