// The base of the effects that animate one property of a widget's material.
#pragma once

#include <string_view>

#include "effects/base_vfx.h"
#include "effects/ingame_depth.h"

class Widget;

// Logs that a template lacks something that its effect needs.
void LogBadTemplate(const Node& node);

// Does nothing without a widget or a material.
void SetMaterialFloat(const Widget* widget, std::string_view property, float value);

class MaterialFx : public BaseVfx {
 public:
  void SetPosition(int x, int y) { MoveToTile(x, y); }

  // The callback runs when the effect ends by itself.
  MaterialFx& PlayEffect(Action callback);
  MaterialFx& PlayEffect(int x, int y, Action callback);

  Handle<Widget> textureMain;

 protected:
  // Finds the board and takes that life time and depth. Without a widget it logs, and the effect has no life.
  void SetUp(float life_time, E_IngameDepth depth);

  // Gives the widget a material of its own, so that it does not move with the others.
  void CopyMaterial();

  void SetFloat(std::string_view property, float value) const { SetMaterialFloat(textureMain, property, value); }

  // Stops; with a callback it also goes back to the pool and calls it.
  void FinishAndRecycle();

  // A self-test that plays first and then waits.
  void StartEagerTest(bool is_test, float interval);

  Action _EndCallBack;
};
