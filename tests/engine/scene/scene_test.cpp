/*
 * Checks the order in which a frame wakes, updates and destroys components, and how nodes, scenes,
 * routines and delayed calls behave around it. Probes write their hooks to one shared event list,
 * which the tests drain and compare between frames. Routines are timed by the frame number at
 * which they go on. Set-up events have to be drained before the part under test, or they turn up
 * in the next comparison.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/collider.h"
#include "engine/ui/ui_input.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_events;
// Takes the events and leaves the list empty, so each check sees only what happened since the last
// call.
std::vector<std::string> Events() { return std::exchange(g_events, {}); }

// Each hook notes itself before it runs its action, so whatever the action causes is listed after
// it. Updates are not noted by themselves; otherwise every frame would add an event.
struct Probe final : Component {
  void Note(const char* what) { g_events.push_back(GetNode().Name() + ' ' + what); }
  void OnCreate() override {
    Note("create");
    Run(on_create);
  }
  void OnEnable() override {
    Note("enable");
    Run(on_enable);
  }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Run(on_update); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Action on_create;
  Action on_enable;
  Action on_update;
};

struct Clicked final : TouchTarget {
  void OnClick() override { g_events.push_back(GetNode().Name() + " click"); }
};

// Runs a frame and drops the events of waking, so the caller gets a probe that has already
// started.
Probe& MakeProbe(const char* name = "a") {
  auto& probe = Node::Create(name).Add<Probe>();
  RunFrames();
  Events();
  return probe;
}

// The parameters are taken by value because they then live in the coroutine's own frame; a
// reference to a temporary lambda would dangle after the first wait.
Routine After(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

// The co_return makes this a coroutine, one that ends without ever waiting.
Routine AtOnce() { co_return; }

Routine NoteAndWait(Probe* probe) {
  probe->Note("first");
  co_await NextFrame();
  probe->Note("second");
}

// Stores the number of the frame in which the wait ended. The target must outlive the routine, and
// it keeps its old value if the routine is stopped first.
template <class Awaited>
Routine Await(Awaited awaited, int64_t* frame) {
  co_await std::move(awaited);
  *frame = Clock::FrameCount();
}

TEST(Frame, RunsItsPhasesInOrder) {
  Probe& probe = MakeProbe();
  Node::Create("Camera").Add<Camera>();
  Node& button = Node::Create("button");
  button.Add<Collider>().SetSize({1, 1});
  button.Add<Clicked>();
  // The press gets a frame of its own; the release then makes the click fall into the frame that
  // is compared.
  Input::FeedTouchDown(0, {});
  RunFrames();
  Input::FeedTouchUp(0);
  Scenes::Register("Extra", [](Node& scene) { scene.AddChild("b").Add<Probe>(); });
  // From here the work is set up in the reverse of the order in which it must run, so the expected
  // list cannot come from the order of the calls. The node is destroyed first, yet its update,
  // call, routine and tween still run, because destruction waits for the end of the frame.
  probe.GetNode().Destroy();
  Tween::Value(probe.GetNode(), 0, 1, 1, [&](float) { probe.Note("tween"); });
  probe.StartRoutine(After(0, [&] { probe.Note("routine"); }));
  probe.Invoke("Call", 0, [&] { probe.Note("call"); });
  probe.on_update = [&] { probe.Note("update"); };
  Scenes::LoadAdditive("Extra");
  RunFrames();
  EXPECT_THAT(Events(), ElementsAre("b create", "b enable", "b start", "button click", "a update", "a call",
                                    "a routine", "a tween", "a disable", "a destroy"));
}

TEST(Frame, AnErrorEndsOnlyItsOwnCallback) {
  Probe& probe = MakeProbe();
  probe.on_update = [] { Handle<Node>()->Hide(); };
  // What is thrown is an int and no std::exception, so errors of any type must be caught. With the
  // empty handle above that makes two errors, and the next routine still runs.
  probe.StartRoutine(After(0, [] { throw 1; }));
  probe.StartRoutine(After(0, [&] { probe.Note("routine"); }));
  RunFrames();
  EXPECT_THAT(Events(), ElementsAre("a routine"));
  EXPECT_EQ(Log::ErrorCount(), 2);
}

TEST(Nodes, ATemplateWakesWholeAndOnlyWhereItIsActive) {
  const Template source("a", [](Node& node) {
    // The children are added after this line, so a count of 2 shows that the hook waits until the
    // whole tree is built.
    node.Add<Probe>().on_create = [&node] { EXPECT_EQ(node.ChildCount(), 2); };
    node.AddChild("b").Add<Probe>();
    node.AddChild("c").Add<Probe>().Hide();
    EXPECT_THAT(Events(), IsEmpty());
  });
  Node& copy = source.Instantiate();
  // Children wake before their parent, and the hidden c does not wake at all.
  EXPECT_THAT(Events(), ElementsAre("b create", "b enable", "a create", "a enable"));

  Node& hidden = *copy.FindChild("c");
  hidden.Show();
  hidden.Hide();
  hidden.Show();
  // Creation happens once, at the first showing; later ones only enable.
  EXPECT_THAT(Events(), ElementsAre("c create", "c enable", "c disable", "c enable"));
}

TEST(Nodes, AHookThatShowsAnotherNodeWakesItBeforeTheRestOfItsOwn) {
  Node& other = Node::Create("other");
  other.Hide();
  other.AddChild("y").Add<Probe>();
  Node& shown = Node::Create("shown");
  shown.Hide();
  // Runs in the middle of waking the tree under shown: y wakes completely before q has its turn.
  // The hook of shown itself runs last and hides other again.
  shown.AddChild("p").Add<Probe>().on_enable = [&other] { other.Show(); };
  shown.AddChild("q").Add<Probe>();
  shown.Add<Probe>().on_enable = [&other] { other.Hide(); };
  ASSERT_THAT(Events(), IsEmpty());

  shown.Show();
  EXPECT_THAT(Events(), ElementsAre("p create", "p enable", "y create", "y enable", "q create", "q enable",
                                    "shown create", "shown enable", "y disable"));
  // No event of y here, since other was already hidden.
  shown.Hide();
  shown.Show();
  EXPECT_THAT(Events(), ElementsAre("p disable", "q disable", "shown disable", "p enable", "y enable", "q enable",
                                    "shown enable", "y disable"));
}

TEST(Nodes, ALeavingChildKeepsTheOthersInOrderUnlessTheirOrderMeansNothing) {
  for (const bool unordered : {false, true}) {
    Node& parent = Node::Create("parent");
    parent.SetChildrenUnordered(unordered);
    for (const char* name : {"a", "b", "c", "d"}) parent.AddChild(name);
    Node& other = Node::Create("other");
    parent.FindChild("a")->SetParent(&other);
    parent.FindChild("c")->SetParent(&other);

    const auto names = [](const Node& node) {
      std::vector<std::string> names;
      for (const Node* child : node.Children()) names.push_back(child->Name());
      return names;
    };
    // Without order the last child fills the gap: a leaves b, c, d as d, b, c, and then c leaves
    // d, b.
    EXPECT_THAT(names(parent), unordered ? ElementsAre("d", "b") : ElementsAre("b", "d"));
    EXPECT_THAT(names(other), ElementsAre("a", "c"));
  }
}

TEST(Nodes, AHandleStaysNullWhenItsSlotIsUsedAgain) {
  const Handle<Node> node = Node::Create();
  const Handle<Probe> probe = node->AddChild("child").Add<Probe>();
  node->Destroy();
  // The destroyed nodes live on until the frame ends, so the handle is still good here.
  EXPECT_TRUE(probe);
  RunFrames();
  for (int i = 0; i < 4; ++i) Node::Create();
  EXPECT_FALSE(node);
  EXPECT_FALSE(probe);
}

TEST(Nodes, MovingToAnotherParentCanKeepThePlaceInTheWorld) {
  Node& parent = Node::Create();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalRotation(Euler(0, 0, 90));
  parent.SetLocalScale(2);
  Node& child = parent.AddChild("child");
  child.SetLocalPosition({1, 0, 0});
  // The child's 1 is scaled to 2, turned by 90 degrees onto y and moved by the parent's 10, which
  // gives (10, 2, 0).
  EXPECT_LT(glm::distance(child.Position(), Vec3(10, 2, 0)), 1e-5f);

  child.SetParentInPlace(nullptr);
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(10, 2, 0)), 1e-5f);
  EXPECT_NEAR(EulerAngles(child.LocalRotation()).z, 90, 1e-3f);
  EXPECT_EQ(child.LocalScale(), Vec3(2));
  // A node cannot go under its own descendant, as that would close a loop.
  EXPECT_THROW(parent.SetParent(&parent.AddChild("inner")), std::logic_error);
}

TEST(Scenes, AChangeComesNextFrameAndSparesSurvivors) {
  Scenes::Register("Main", [](Node& scene) { scene.AddChild("main").Add<Probe>(); });
  Scenes::Register("Extra", [](Node&) {});
  const Handle<Node> survivor = Node::Create();
  survivor->SurviveSceneChanges();
  Scenes::Load("Main");
  // Both requests wait for the next frame, and the one for Main does not discard the Extra asked
  // for after it.
  Scenes::LoadAdditive("Extra");
  EXPECT_FALSE(Scenes::IsLoaded("Main"));
  RunFrames();
  EXPECT_TRUE(Scenes::IsLoaded("Extra"));
  Events();

  Scenes::ReloadActive();
  RunFrames();
  // The old scene is gone before the new one is built, so the two never overlap.
  EXPECT_THAT(Events(), ElementsAre("main disable", "main destroy", "main create", "main enable", "main start"));
  EXPECT_FALSE(Scenes::IsLoaded("Extra"));

  Scenes::Unload("Main");
  RunFrames();
  EXPECT_EQ(World::FindNode("main"), nullptr);
  EXPECT_TRUE(survivor);
}

TEST(Routines, WaitsTakeWholeFrames) {
  Probe& probe = MakeProbe();
  probe.StartRoutine(NoteAndWait(&probe));
  EXPECT_THAT(Events(), ElementsAre("a first"));
  const int64_t start = Clock::FrameCount();
  int64_t zero = 0, beat = 0, ended = 0, part = 0;
  probe.StartRoutine(Await(Seconds(0), &zero));
  probe.StartRoutine(Await(Seconds(0.4f), &beat));
  probe.StartRoutine(Await(AtOnce(), &ended));
  probe.StartRoutine(Await(After(0.1f, [] {}), &part));
  RunSeconds(1);
  EXPECT_EQ(zero - start, 1);
  // The test clock runs 40 frames a second: 0.4 * 40 = 16, and 0.1 * 40 = 4 below. A wait of zero,
  // or for a routine that has already ended, still costs one frame.
  EXPECT_EQ(beat - start, 16);
  EXPECT_EQ(ended - start, 1);
  EXPECT_EQ(part - start, 4);
}

TEST(Routines, AWaitBegunEarlierInTheFrameDoesNotEndInIt) {
  Probe& probe = MakeProbe();
  // Delayed calls run before routines within a frame, so this routine starts just ahead of the
  // routine phase and must still sit that phase out.
  probe.Invoke("Start", 0, [&] { probe.StartRoutine(After(0, [&] { probe.Note("routine"); })); });
  RunFrames();
  EXPECT_THAT(Events(), IsEmpty());
  RunFrames();
  EXPECT_THAT(Events(), ElementsAre("a routine"));
}

TEST(Routines, WhoeverWaitsForAStoppedOneGoesOnInThatFrame) {
  const std::function<void(Probe&)> stops[] = {
      [](Probe& probe) { probe.StopRoutine("Long"); },
      [](Probe& probe) { probe.Hide(); },
      [](Probe& probe) { probe.GetNode().Destroy(); },
  };
  for (const auto& stop : stops) {
    Probe& owner = MakeProbe();
    Probe& waiter = MakeProbe();
    int64_t never = 0, released = 0;
    // The stop has to reach the inner routine too: its action would report a failure after 0.1
    // seconds.
    const RoutineHandle awaited = owner.StartRoutine(Await(After(0.1f, [] { ADD_FAILURE(); }), &never), "Long");
    waiter.StartRoutine(Await(awaited, &released));
    waiter.Invoke("Stop", 0, [&] { stop(owner); });
    RunFrames();
    EXPECT_EQ(released, Clock::FrameCount());
    RunSeconds(1);
    EXPECT_EQ(never, 0);
  }
}

TEST(Routines, OneStartedAfterAllWereStoppedStopsLikeAnyOther) {
  const std::function<void(Probe&)> stops[] = {
      [](Probe& probe) { probe.StopAllRoutines(); },
      [](Probe& probe) { probe.StopRoutine("Again"); },
      [](Probe& probe) { probe.GetNode().Hide(); },
  };
  for (const auto& stop : stops) {
    Probe& probe = MakeProbe();
    probe.StartRoutine(After(0.1f, [] { ADD_FAILURE(); }));
    probe.StopAllRoutines();
    // Started after the general stop, this routine must be tracked again, or none of the three
    // ways would find it.
    probe.StartRoutine(After(0.1f, [] { ADD_FAILURE() << "went on"; }), "Again");
    stop(probe);
    RunSeconds(1);
  }
}

Routine EndItself(Probe* probe) {
  co_await NextFrame();
  // A running routine is not cut off at once: it goes on to its next wait and never returns from
  // that. Its owner can still be used, since the node is destroyed only at the end of the frame.
  probe->StopAllRoutines();
  probe->GetNode().Destroy();
  probe->Note("runs on");
  co_await NextFrame();
  ADD_FAILURE();
}

TEST(Routines, OneMayStopItselfAndDestroyItsOwner) {
  Probe& probe = MakeProbe();
  const RoutineHandle routine = probe.StartRoutine(EndItself(&probe));
  RunFrames(3);
  EXPECT_THAT(Events(), ElementsAre("a runs on", "a disable", "a destroy"));
  EXPECT_FALSE(routine.IsRunning());
}

TEST(DelayedCalls, FireOnAnInactiveNodeUnlessCancelledOrDestroyed) {
  Probe& hidden = MakeProbe();
  Probe& doomed = MakeProbe();
  hidden.Invoke("Kept", 1, [&] { hidden.Note("kept"); });
  hidden.Invoke("Dropped", 1, [] { ADD_FAILURE(); });
  doomed.Invoke("Kept", 1, [] { ADD_FAILURE(); });
  hidden.CancelInvoke("Dropped");
  hidden.Hide();
  doomed.GetNode().Destroy();
  // One second is 40 frames, so the call is due in the very next one. The events of hiding and
  // destroying are dropped before it.
  RunFrames(39);
  Events();
  RunFrames();
  EXPECT_THAT(Events(), ElementsAre("a kept"));
}

}  // namespace
