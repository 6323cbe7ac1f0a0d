/*
 * Draws beams between a root node and its End node by filling a line renderer with fresh points
 * several times a second. Both ends must be placed before Play(), which may then let End travel
 * out from the root. OnUpdate() counts the time, calls Advance() and Redraw() for what differs
 * between the beams, and hands over to RunOut() when the time is up. The plasma beam also has a
 * Main node as the start of its curve, and shrinks by moving Main to End.
 */
#include "effects/beams/line_beams.h"

#include "core/game_manager.h"
#include "core/services/object_pool_manager.h"
#include "core/types/gbv.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"

namespace {

// A small margin that keeps two times apart which would otherwise fall together.
constexpr float kTick = 0.001f;
constexpr float kJagsEnd = 20;  // this near to the end, a jagged line goes straight there

// Up to `limit` each way, in a quadrant chosen at random.
Vec3 Stray(float limit) {
  if (limit == 0) return {};
  constexpr Vec2 kQuadrants[] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
  const Vec2 sign = kQuadrants[Random::Int(0, 4)];
  const float x = Random::Float(0, limit);
  return {sign.x * x, sign.y * Random::Float(0, limit), 0};
}

}  // namespace

void LineBeamFx::OnCreate() {
  if (!End) End = GetNode().FindChild("End");
  if (!lineRend) lineRend = GetNode().GetInChildren<LineRenderer>();
}

void LineBeamFx::PlaceOnCells(int start_x, int start_y, int end_x, int end_y) {
  const float size = GameManager::TileSize;
  GetNode().SetLocalPosition({GBV::pos0X + start_x * size, GBV::pos0Y + start_y * size, 0});
  // End is placed relative to the root, so it takes the difference of the cells: from (1, 2) to
  // (4, 2) it is three tile sizes to the right.
  End->SetLocalPosition(Vec3(end_x - start_x, end_y - start_y, 0) * size);
}

void LineBeamFx::Play() {
  BaseVfx::Play();
  if (!bGenFx) return;
  // End's place is also the beam's target, so it is read before End is put back on the root to
  // grow out from there.
  const Vec3 target = End->LocalPosition();
  End->SetLocalPosition(Vec3());
  Tween::MoveLocal(*End, target, f_GenTime);
}

void LineBeamFx::Stop() {
  BaseVfx::Stop();
  PlayTime = 0;
  lineRend->points.clear();
}

void LineBeamFx::OnUpdate() {
  if (!isActive) return;
  PlayTime += Clock::DeltaTime();
  // The frame that passes the end draws nothing more.
  if (PlayTime > f_TotalLifeTime) return RunOut();
  Advance();
  // At least 1, so that an FPS of 0 does not divide by zero.
  const float rate = 1.0f / std::max(1, FPS);
  // What is left of `delta` carries over to the next frame. With an FPS of 20 the rate is 0.05, so
  // a delta of 0.12 redraws twice and keeps 0.02.
  for (delta += Clock::DeltaTime(); delta > rate; delta -= rate) Redraw();
}

void LineBeamFx::Redraw() { lineRend->points = CurveFrom(GetNode().Position()); }

std::vector<Vec3> LineBeamFx::CurveFrom(Vec3 start) const {
  const Vec3 end = End->Position();
  // The two inner control points stray anew at each redraw, which makes the beam flicker while its
  // ends stay fixed.
  const Vec3 p1 = Lerp(start, end, 0.4f) + Stray(inaccuracy);
  const BezierPath path(start, p1, Lerp(start, end, 0.6f) + Stray(inaccuracy), end);
  // A distance of 100 with a unit length of 30 gives 3 inner points, at 0.25, 0.5 and 0.75 of the
  // path, so 5 with the ends. A distance below one unit gives a straight line.
  const int inner = static_cast<int>(glm::distance(start, end) / unitLength);
  std::vector<Vec3> points{start};
  for (int k = 1; k <= inner; ++k) points.push_back(path.Point(k / (inner + 1.0f)));
  points.push_back(end);
  return points;
}

void LineBeamFx::StartTest(bool is_test, Action prepare) {
  if (!IsTestingInScene(is_test)) return;
  StartTestFx(kTestInterval, [this, prepare] {
    int cells[4];
    for (int& coordinate : cells) coordinate = Random::Int(0, GBV::boardCountX);
    PlaceOnCells(cells[0], cells[1], cells[2], cells[3]);
    Run(prepare);
  });
}

// The plain lines

UIDrawLineFx::UIDrawLineFx() {
  inaccuracy = 50;
  // The lifetime told to the effect manager is a little longer than the drawing, so the beam runs
  // out by itself first.
  f_LifeTime = f_TotalLifeTime + kTick;
}

// The jags are measured in the beam's own units.
void UIDrawLightningFx::Redraw() {
  const Vec3 end = End->LocalPosition();
  lineRend->points = {GetNode().Position()};
  for (Vec3 point; glm::distance(point, end) > kJagsEnd;) {
    // A step towards the end, bent by the stray. The heading is taken anew from each point, so the
    // line keeps turning back to its goal.
    const Vec3 heading = Normalized(end - point) + Stray(inaccuracy);
    point += heading * Random::Float(minLength, maxLength);
    lineRend->points.push_back(GetNode().LocalToWorld(point));
  }
  lineRend->points.push_back(End->Position());
}

// The plasma beams

UIDrawSpriteFx::UIDrawSpriteFx(float width_factor) : width_factor_(width_factor) { f_TotalLifeTime = 1.1f; }

void UIDrawSpriteFx::OnCreate() {
  // The base finds the renderer that is changed below, so it goes first. The scaling multiplies
  // the values in place and must happen only once for each beam.
  LineBeamFx::OnCreate();
  if (!mats.empty()) matIdx = Random::Int(0, static_cast<int>(mats.size()));
  unitLength *= GBV::scaleRate;
  inaccuracy *= GBV::scaleRate;
  lineRend->width *= GBV::scaleRate * width_factor_;
}

UIDrawSpriteFx& UIDrawSpriteFx::PlayWorldEffect(Vec3 start, Vec3 end, Action callback) {
  SetEndPositions(start, end);
  Play();
  _EndCallBack = std::move(callback);
  return *this;
}

UIDrawSpriteFx& UIDrawSpriteFx::PlayEffect(int start_x, int start_y, int end_x, int end_y, Action callback) {
  SetEndPositions(start_x, start_y, end_x, end_y);
  // The tile positions are read back from the nodes, so both forms of the call start in the same
  // way.
  return PlayWorldEffect(GetNode().Position(), End->Position(), std::move(callback));
}

void UIDrawSpriteFx::SetEndPositions(Vec3 start, Vec3 end) {
  FindBoard();
  GetNode().SetPosition(start);
  End->SetPosition(end);
}

void UIDrawSpriteFx::SetEndPositions(int start_x, int start_y, int end_x, int end_y) {
  FindBoard();
  const std::optional<Vec3> start = TilePosition(start_x, start_y);
  const std::optional<Vec3> end = TilePosition(end_x, end_y);
  // If either tile is missing, both ends stay where they were.
  if (start && end) SetEndPositions(*start, *end);
}

// The times (0.3, 0.8, 0.3) let the beam grow for 0.3, start to shrink at 0.5 and end after 0.8.
// The shrinking never lasts longer than the whole life. Stop() sets the start of the shrinking
// back to 0, so a reused beam needs its times set again before it plays.
UIDrawSpriteFx& UIDrawSpriteFx::SetTime(float gen_time, float life_time, float dest_time) {
  bGenFx = gen_time > 0;
  f_GenTime = std::max(0.0f, gen_time);
  bDestFx = dest_time > 0;
  const float shrinking = std::min(life_time, dest_time);
  // Slightly shorter than the time left, so that Main arrives before the beam runs out.
  f_DestTime = bDestFx ? shrinking - kTick : 0.0f;
  if (bDestFx) destStartTime = life_time - shrinking;
  f_TotalLifeTime = life_time;
  return *this;
}

void UIDrawSpriteFx::Advance() {
  // The handle keeps the move from being started again on each later frame.
  if (bDestFx && !animDest && PlayTime > destStartTime) animDest = Tween::Move(*Main, End->Position(), f_DestTime);
}

void UIDrawSpriteFx::Redraw() {
  if (!mats.empty()) lineRend->material = mats[matIdx++ % mats.size()];
  // Starts at Main and not at the root, so the beam shortens as Main moves towards End.
  lineRend->points = CurveFrom(Main->Position());
}

void UIDrawSpriteFx::Stop() {
  LineBeamFx::Stop();
  // The move is ended before Main goes back to the root, or it would carry Main away again.
  Tween::Cancel(animDest);
  Main->SetLocalPosition(Vec3());
  destStartTime = 0;
}

void UIDrawSpriteFx::RunOut() {
  Stop();
  if (!_EndCallBack) return;
  ObjectPoolManager::Instance().Recycle(&GetNode());
  // The callback is taken out of the member before it runs, so it may play this beam again with a
  // new callback without losing that one. Without a callback the beam only stops, and returning it
  // to the pool is left to others.
  Run(std::exchange(_EndCallBack, {}));
}

void UIDrawSpriteFx::StartPlasmaTest(bool is_test) {
  StartTest(is_test, [this] {
    lineRend->width = 30 * GBV::scaleRate;
    SetTime(0.3f, 0.8f, 0.3f);
  });
}
