// Flies items along curved paths, spinning and with a trail, to targets that are fixed when the round is set up.
// The item is the caller's again on arrival, at the top of the scene. A flight goes ahead without its effect too.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/tween/bezier_path.h"
#include "ingame/trail_point.h"

struct TrailPathInfo {
  void SetGenEffect(std::string_view name) {
    if (!name.empty()) s_GenEffectName = name;
  }

  Handle<Node> goMain;  // the wrapper that moves along the path
  Handle<Node> goDol;   // the item
  std::string s_GenEffectName = "CommonTrailFx";
  E_TrailPoint endPoint = E_TrailPoint::Object;
  Vec3 targetOb;
  BezierPath bezierPath;
};

class TrailAnimMaker final : public Component {
 public:
  // Reads where the HUD's targets and the board are.
  void SetInfo();

  TrailAnimMaker& SetLifeTime(float seconds);
  // The time of one turn of the item; 0 for none.
  TrailAnimMaker& SetrotaryLifeTime(float seconds);

  void PlayTrailToUI(Node& item, E_TrailPoint goal, std::string_view effect, Action arrived);
  void PlayTrailGlobal(Node& item, Vec3 goal, std::string_view effect, Action arrived);
  void PlayTrailToBoard(Node& item, Vec3 goal, std::string_view effect, Action arrived);
  void PlayTrailToBoard(Node& item, const Node& goal, std::string_view effect, Action arrived);
  void PlayTrailToBoard(Node& item, int x, int y, std::string_view effect, Action arrived);

  // Curves from one place on the board to another.
  static BezierPath MoveToObCurveC(Vec3 start, Vec3 goal);
  static BezierPath MoveToObCurveS(Vec3 start, Vec3 goal);
  static BezierPath MoveToObCurveSnake(Vec3 start, Vec3 goal);
  static BezierPath MoveToObBump(Vec3 start, Vec3 goal);

  void OnCreate() override;
  void OnStart() override;

  static inline bool isTest = false;

 private:
  void MoveToObject(TrailPathInfo& info);
  void SetRotaryPivot(const TrailPathInfo& info);
  void PlayTween(const TrailPathInfo& info, Action arrived);
  Routine TestFx();

  float lifeTime = 0.6f;
  float rotaryLifeTime = 0.2f;
  float rotaryDelayTime = 0.2f;
};
