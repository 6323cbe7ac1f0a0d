// Where an item that is credited to the HUD flies to.
#pragma once

enum class E_TrailPoint {
  CenterUI,
  LeftUI,
  RightUI,
  SelectSkillUI,
  RandomSkillUI,
  Object,
  MissionUI,
  PlayTimeUI,
  CollectStar,
  CollectGhost,
  CollectLamp,
  CollectUfo,
  Max
};

// The same as the rules name it.
enum class E_TrailAniTargetType {
  Mission,
  PlayTime,
  SelectSkillSlot,
  RandomSkillSlot,
  Object,
  CollectStar,
  CollectGhost,
  CollectLamp,
  CollectUfo,
  Max
};
