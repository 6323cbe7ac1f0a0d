// The base of everything that lives on or around the board, and of the popups.
#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/scene/node.h"

NAMED_ENUM(E_Object, Tile, Dol, Capsule, Gimmick, BottomBlock, StatusEffect, Max);

class BaseObject : public Component {
 public:
  virtual void Release() {}
  virtual void Init() { thisObject = thisTransform = GetNode(); }

  // The end of an object that a mission has counted: at once, or when its flight to the mission display is over.
  virtual void MissionOkFinished() {}

  void SetActive(bool active) { GetNode().SetActive(active); }
  bool IsActive() const { return GetNode().IsActive(); }
  void InitScale() { GetNode().SetLocalScale(1.0f); }
  void InitRotation() { GetNode().SetLocalRotation(Quat()); }

  void SetUsed(bool used) { isUsed = used; }
  bool IsUsable() const { return !isUsed; }

  // Hands the node back to its pool.
  void Recycle();

  Handle<Node> thisObject;
  Handle<Node> thisTransform;
  bool isUsed = false;
  E_Object e_Object = E_Object::Max;
  std::string ObjectName;
};
