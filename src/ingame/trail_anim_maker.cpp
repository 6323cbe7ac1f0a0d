/*
 * Carries an item to its target by putting it into a temporary wrapper node and moving that
 * wrapper along a curve. A flight is built in three steps: Wrap makes the wrapper, one of the path
 * functions bends the curve, and PlayTween adds trail and spin and takes the wrapper apart on
 * landing. Because the wrapper travels and the item turns inside it, the two motions do not
 * disturb each other. SetInfo has to run before flights to the HUD or to a cell, since they read
 * the shared targets it fills.
 */
#include "ingame/trail_anim_maker.h"

#include "core/types/gbv.h"
#include "effects/effect_manager.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "ingame/panels/panel_mode_info.h"

namespace {

constexpr Ease moveType = Ease::InQuad;
constexpr float kMaxStartDelay = 0.2f;
constexpr float kBendSpread = 0.3f;
constexpr float kPivotOffset = 40.0f;
constexpr float kCurveCChance = 0.6f;
constexpr float kPivotChance = 0.3f;
constexpr Vec3 kViewAxis{0, 0, 1};

// In the world. The two players' targets and the board's centre lie at the origin.
constexpr Vec3 targetMe{}, targetOp{}, boardCenter{};
struct Targets {
  Vec2 pos0{-3.15f, -3.61f};  // the board's first cell
  Vec3 selectSkill, randomSkill, collect, mission, playTime;
} g_targets;

// A HUD part that is absent gives the origin, so a flight to it still has a goal.
Vec3 PlaceOf(const Node* node) { return node ? node->Position() : Vec3(); }

// How far a control point lies from its end of the curve.
Vec3 Corner(bool right, bool up) { return Vec3(right ? 200 : -200, up ? 170 : -220, 0) * GBV::scaleRate; }

// The corner on the goal's side of the start, but bowing away from the goal's height; and its opposite.
Vec3 Outward(Vec3 start, Vec3 goal) { return Corner(start.x < goal.x, start.y >= goal.y); }
// Both choices are reversed, but the offsets are no mirror images. From (0, 0) to (100, 300),
// Outward gives (200, -220) and this gives (-200, 170), both before scaling.
Vec3 Inward(Vec3 start, Vec3 goal) { return Corner(start.x >= goal.x, start.y < goal.y); }

// The shares of the way on each axis, each made a little larger by chance.
Vec2 Spread(Vec2 shares) { return shares + Vec2{Random::Float(0, kBendSpread), Random::Float(0, kBendSpread)}; }
// Each axis gets its own share, and z is dropped. From (0, 0) to (100, 200) with shares of 0.1 and
// 0.45, x falls between 10 and 40 and y between 90 and 150.
Vec3 Toward(Vec3 start, Vec3 goal, Vec2 shares) { return {Vec2(start) + Vec2(goal - start) * Spread(shares), 0}; }

// Swings wide, away from the other button.
BezierPath MoveToSkillUI(Vec3 start, Vec3 goal, Vec3 other, bool right) {
  const Vec2 swing = Vec2(start.x - other.x, start.y + other.y) * Spread({0.6f, 0.6f});
  return {start, start + Corner(right, true), {Vec2(start) + swing, 0}, goal};
}

BezierPath MoveToTopUI(Vec3 start, Vec3 goal) {
  // With 0.8 plus up to 0.3, the third point can lie as much as a tenth of the way beyond the
  // goal.
  return {start, start + Corner(true, true), Toward(start, goal, {0.8f, 0.8f}), goal};
}

// Dips first. From the far side of the board it heads for the goal, from the near side for `other`.
BezierPath MoveToSideUI(Vec3 start, Vec3 goal, Vec3 other, bool right) {
  // A path to the right counts as coming from the far side when it starts left of the pivot
  // centre; for the left it is the other way round.
  const bool from_far_side = right ? start.x < GBV::pivotCenter.x : start.x > GBV::pivotCenter.x;
  const Vec3 bend = from_far_side ? Toward(start, goal, {0.1f, 0.45f}) : Toward(start, other, {0.45f, 0.45f});
  return {start, start + Corner(right, false), bend, goal};
}

BezierPath PathToUI(Vec3 start, E_TrailPoint goal) {
  switch (goal) {
    using enum E_TrailPoint;
    case SelectSkillUI: return MoveToSkillUI(start, g_targets.selectSkill, g_targets.randomSkill, false);
    case RandomSkillUI: return MoveToSkillUI(start, g_targets.randomSkill, g_targets.selectSkill, true);
    case MissionUI: return MoveToTopUI(start, g_targets.mission);
    case PlayTimeUI: return MoveToTopUI(start, g_targets.playTime);
    case LeftUI: return MoveToSideUI(start, targetMe, targetOp, false);
    case RightUI: return MoveToSideUI(start, targetOp, targetMe, true);
    case CollectStar:
    case CollectGhost:
    case CollectLamp:
    case CollectUfo: return MoveToSideUI(start, g_targets.collect, targetOp, false);
    // Points without a case of their own, such as CenterUI and Object, end at the origin.
    default: return MoveToSideUI(start, {}, targetOp, false);
  }
}

// Passes by the board's centre.
BezierPath FreePath(Vec3 start, Vec3 goal) {
  const bool start_right = start.x > boardCenter.x, start_up = start.y > boardCenter.y;
  const bool goal_right = goal.x > boardCenter.x, goal_up = goal.y > boardCenter.y;
  // Start and goal share a quarter of the board, so both inner points are pushed towards the
  // opposite quarter to make the curve leave it. In the upper right that push is (-200, -220)
  // before scaling. A coordinate exactly on the centre line counts as left or down.
  if (start_right == goal_right && start_up == goal_up) {
    const Vec3 inward = Corner(!start_right, !start_up);
    return {start, start + inward, boardCenter + inward, goal};
  }
  // From the lower left to the upper right, the inner points are the centre plus (200, -220) and
  // the goal plus (200, -220), before scaling.
  return {start, boardCenter + Corner(!start_right, start_up), goal + Corner(goal_right, !goal_up), goal};
}

// Puts the item into the wrapper that will carry it.
TrailPathInfo Wrap(Node& item, std::string_view effect, Vec3 goal = {}) {
  // The wrapper must stand at the item's position before the item goes in, because the callers
  // take the start of the path from the wrapper. An empty effect name keeps the default trail.
  Node& wrapper = Node::Create("Trailer");
  wrapper.SetParent(item.Parent());
  wrapper.SetPosition(item.Position());
  item.SetParentInPlace(&wrapper);

  TrailPathInfo info;
  info.goMain = wrapper;
  info.goDol = item;
  info.targetOb = goal;
  info.SetGenEffect(effect);
  return info;
}

}  // namespace

void TrailAnimMaker::OnCreate() { GBV::CalcPivotZero(); }

void TrailAnimMaker::OnStart() {
  if (isTest && Scenes::ActiveName() == "XFX") StartRoutine(TestFx());
}

// Takes a snapshot: a HUD part that moves later is not followed until this runs again.
void TrailAnimMaker::SetInfo() {
  const IngameScene& scene = IngameScene::Instance();
  const UIIngame_Panel_ModeInfo& panel = *scene.UIModeInfo();
  g_targets = {.pos0 = Vec2(GBV::pos0X, GBV::pos0Y) * GBV::scaleRate,
               .selectSkill = PlaceOf(scene.UIUseInfo()->GetSelectSkillTransform()),
               .randomSkill = PlaceOf(scene.UIUseInfo()->GetRandomSkillTransform()),
               .collect = PlaceOf(panel.GetTrailBoxTransform()),
               .mission = PlaceOf(panel.GetMissionTransform()),
               .playTime = PlaceOf(panel.GetPlayTimeTransform())};
}

// The value stays in force for later flights too, not just for the one chained to this call.
TrailAnimMaker& TrailAnimMaker::SetLifeTime(float seconds) {
  lifeTime = seconds;
  return *this;
}

TrailAnimMaker& TrailAnimMaker::SetrotaryLifeTime(float seconds) {
  rotaryLifeTime = seconds;
  return *this;
}

void TrailAnimMaker::PlayTrailToUI(Node& item, E_TrailPoint goal, std::string_view effect, Action arrived) {
  TrailPathInfo info = Wrap(item, effect);
  info.endPoint = goal;
  info.bezierPath = PathToUI(info.goMain->Position(), goal);
  PlayTween(info, std::move(arrived));
}

void TrailAnimMaker::PlayTrailGlobal(Node& item, Vec3 goal, std::string_view effect, Action arrived) {
  TrailPathInfo info = Wrap(item, effect, goal);
  info.bezierPath = FreePath(info.goMain->Position(), goal);
  PlayTween(info, std::move(arrived));
}

void TrailAnimMaker::PlayTrailToBoard(Node& item, Vec3 goal, std::string_view effect, Action arrived) {
  TrailPathInfo info = Wrap(item, effect, goal);
  MoveToObject(info);
  PlayTween(info, std::move(arrived));
}

void TrailAnimMaker::PlayTrailToBoard(Node& item, const Node& goal, std::string_view effect, Action arrived) {
  PlayTrailToBoard(item, goal.Position(), effect, std::move(arrived));
}

// Cells are counted from the first one, so (2, 0) lies two cell distances to its right.
void TrailAnimMaker::PlayTrailToBoard(Node& item, int x, int y, std::string_view effect, Action arrived) {
  PlayTrailToBoard(item, Vec3(g_targets.pos0 + Vec2(x, y) * GBV::cellDist, 0), effect, std::move(arrived));
}

// Both inner points are shifted the same way, giving one bow. From (0, 0) to (0, 600) at scale 1
// they are (-200, -220) and (-200, 380).
BezierPath TrailAnimMaker::MoveToObCurveC(Vec3 start, Vec3 goal) {
  return {start, start + Outward(start, goal), goal + Outward(start, goal), goal};
}

// The shift at the goal is the reverse of that at the start, so the curve changes sides on the
// way.
BezierPath TrailAnimMaker::MoveToObCurveS(Vec3 start, Vec3 goal) {
  return {start, start + Outward(start, goal), goal + Inward(start, goal), goal};
}

// The inner points are swapped: the first lies near the goal and the second near the start, so the
// path doubles back on itself.
BezierPath TrailAnimMaker::MoveToObCurveSnake(Vec3 start, Vec3 goal) {
  return {start, goal + Outward(start, goal), start + Inward(start, goal), goal};
}

BezierPath TrailAnimMaker::MoveToObBump(Vec3 start, Vec3 goal) {
  return {start, goal + Outward(start, goal), start + Outward(start, goal), goal};
}

void TrailAnimMaker::MoveToObject(TrailPathInfo& info) {
  // Four flights in ten take the S curve. Of the other six, three in ten also loop, which is 0.6 *
  // 0.3 or 18 percent of all.
  const bool plain_curve = Random::Float(0, 1) < kCurveCChance;
  info.bezierPath = (plain_curve ? MoveToObCurveC : MoveToObCurveS)(info.goMain->Position(), info.targetOb);
  if (plain_curve && Random::Float(0, 1) < kPivotChance) SetRotaryPivot(info);
}

// Has the item loop once around a point beside it.
void TrailAnimMaker::SetRotaryPivot(const TrailPathInfo& info) {
  // The pivot lies away from the goal horizontally but towards it vertically. An item to the lower
  // left of its goal gets a pivot at (-40, 40) from itself, before scaling, and turns about the
  // positive view axis.
  const Vec3 start = info.goMain->Position();
  const bool above = start.y < info.targetOb.y, left = start.x < info.targetOb.x;
  Node& pivot = info.goMain->AddChild("Pivot");
  pivot.SetPosition(start + Vec3(left ? -1 : 1, above ? 1 : -1, 0) * kPivotOffset * GBV::scaleRate);
  info.goDol->SetParentInPlace(&pivot);
  // This delay runs from now, apart from the random one of the flight. With the default times the
  // loop is over after 0.4 seconds, before the earliest landing at 0.6.
  Tween::RotateAround(pivot, above == left ? kViewAxis : -kViewAxis, 360.0f, rotaryLifeTime).SetDelay(rotaryDelayTime);
}

void TrailAnimMaker::PlayTween(const TrailPathInfo& info, Action arrived) {
  // Spreads out items that are sent off together. With the default life time they land after 0.6
  // to 0.8 seconds.
  const float delay = Random::Float(0.0f, kMaxStartDelay);
  const int effect_id = EffectManager::Instance().PlayEffect(info.s_GenEffectName, info.goMain);
  Handle<Tween> turning;
  if (rotaryLifeTime > 0) {
    turning = Tween::RotateAround(*info.goDol, kViewAxis, 360.0f, rotaryLifeTime).SetRepeat(Tween::kForever);
  }

  // Runs long after this method has returned, so it captures handles and the callback by value. It
  // asks whether the item is inside the wrapper, not whether it is a direct child, because
  // SetRotaryPivot may have put a pivot in between.
  const auto land = [wrapper = info.goMain, item = info.goDol, effect_id, turning, arrived = std::move(arrived)] {
    // An item that went back to its pool on the way is no longer this flight's to move.
    if (item && item->IsInside(*wrapper)) item->SetParentInPlace(nullptr);
    // The effect is looked up again by its id, as it may be gone by now. If it is still there it
    // leaves the wrapper, so that it is not destroyed along with it.
    if (const EffectInfo* effect = EffectManager::Instance().GetEffectInfo(effect_id)) {
      effect->EffectObject->SetParentInPlace(nullptr);
    }
    // The spin repeats forever and would not end by itself.
    Tween::Cancel(turning);
    wrapper->Destroy();
    // Comes last, so that the callback finds the item already released and may move it or send it
    // off again.
    Run(arrived);
  };
  Tween::MoveAlong(*info.goMain, info.bezierPath, lifeTime).SetEase(moveType).SetDelay(delay).OnComplete(land);
}

Routine TrailAnimMaker::TestFx() {
  // Looks the node up anew on each round, so removing it ends the test.
  while (World::FindNode("TestDol")) {
    const Vec3 goal{Random::Float(-300, 300), Random::Float(-480, 480), 0};
    SetrotaryLifeTime(0).PlayTrailGlobal(*World::FindNode("TestDol"), goal * GBV::scaleRate, {}, {});
    co_await Seconds(2.0f);
  }
}
