/*
 * Turns a skill type into the component that carries it out. A new child of the given parent,
 * named after the type, gets one skill component, and the caller receives that component through
 * its base class.
 */
#include "engine/scene/node.h"
#include "rules/skills/random_skills.h"
#include "rules/skills/tap_skills.h"

// Nothing here looks for an earlier child, so a second call with the same type adds a second node
// and skill.
BaseSkill* SkillContainer::SetSkill(E_SkillType type, Node& parent) {
  Node& node = parent.AddChild(EnumName(type));
  switch (type) {
    case E_SkillType::Magnet: return &node.Add<Skill_Magnetic>();
    case E_SkillType::SelectCreateChangeDol: return &node.Add<Skill_SelectCreateChangeDol>();
    case E_SkillType::SelectCreateDol: return &node.Add<Skill_SelectCreateDol>();
    case E_SkillType::SelectHammer: return &node.Add<Skill_Hammer>();
    case E_SkillType::DeleteDol: return &node.Add<Skill_DeleteDol>();
    case E_SkillType::AddCapsule: return &node.Add<Skill_AddCapcule>();
    case E_SkillType::RandCreateChangeDol: return &node.Add<Skill_RandCreateChangeDol>();
    case E_SkillType::RandCreateDol: return &node.Add<Skill_RandCreateDol>();
    case E_SkillType::RandHammer: return &node.Add<Skill_RandHammer>();
    case E_SkillType::ScopeBomb: return &node.Add<Skill_ScopeBomb>();
    case E_SkillType::NextBlockChangeDol: return &node.Add<Skill_NextBlockChangeDol>();
    case E_SkillType::SelectSlideDown: return &node.Add<Skill_SlideDown>();
    case E_SkillType::SelectClearDown: return &node.Add<Skill_ClearDown>();
    case E_SkillType::RandSlideDown: return &node.Add<Skill_RandSlideDown>();
    case E_SkillType::RandClearDown: return &node.Add<Skill_RandClearDown>();
    case E_SkillType::SemiCreateDol: return &node.Add<Skill_SemiCreateDol>();
    // A type without a case gives null, so the caller must test the result before using it.
    default: return nullptr;
  }
}
