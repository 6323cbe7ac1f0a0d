/*
 * Drives components and nodes through a frame by three lists of handles in one Agenda. Schedule()
 * enters a component for its OnStart() and, if it has one, its OnUpdate(); BeginFrame() and
 * Update() walk those lists. Doom() only notes a node, and EndFrame() takes the noted ones apart
 * once the callbacks are through.
 */
#include "engine/scene/world.h"

#include "engine/base/lasting.h"
#include "engine/scene/delayed_calls.h"

namespace {

// Callbacks add to these lists while they are walked, so every walk goes by index.
struct Agenda {
  std::vector<Handle<Component>> starting;
  std::vector<Handle<Component>> updating;
  std::vector<Handle<Node>> doomed;
};

// Depth first, and without testing `node` itself. An inactive child hides its whole subtree.
Node* FindActiveBelow(const Node& node, std::string_view name) {
  for (Node* child : node.Children()) {
    if (!child->IsActiveInTree()) continue;
    if (child->Name() == name) return child;
    if (Node* found = FindActiveBelow(*child, name)) return found;
  }
  return nullptr;
}

void NotifyAll(const char* hook, const std::function<void(Component&)>& call) {
  for (Component* component : World::FindAll<Component>()) {
    // Asked again here, since an earlier callback may have switched this one off.
    if (component->IsActiveAndEnabled()) Guarded(hook, [&] { call(*component); });
  }
}

}  // namespace

Node* World::FindNode(std::string_view name) {
  for (const Node* root : Scenes::Roots()) {
    if (Node* found = FindActiveBelow(*root, name)) return found;
  }
  return nullptr;
}

void World::Schedule(Component& component) {
  Agenda& agenda = Lasting<Agenda>();
  if (!component.started_) agenda.starting.push_back(component);
  if (component.has_update_ && !std::exchange(component.scheduled_, true)) agenda.updating.push_back(component);
}

void World::Doom(Node& node) { Lasting<Agenda>().doomed.push_back(node); }

void World::Start(Component& component) {
  // Marked before the call and only while live: a component listed twice starts once, and one that
  // is not live can still start when scheduled again.
  if (component.live_ && !std::exchange(component.started_, true)) Guarded("OnStart", [&] { component.OnStart(); });
}

void World::BeginFrame() {
  Scenes::FinishRequests();
  auto& starting = Lasting<Agenda>().starting;
  for (size_t i = 0; i < starting.size(); ++i) {
    if (starting[i]) Start(*starting[i]);
  }
  starting.clear();
}

void World::Update() {
  auto& updating = Lasting<Agenda>().updating;
  for (size_t i = 0; i < updating.size(); ++i) {
    // A component that woke in this frame has its first callbacks in the next.
    Component* component = updating[i];
    if (component && component->live_ && component->started_) Guarded("OnUpdate", [=] { component->OnUpdate(); });
  }
  // The test also writes `scheduled_`: a component that is no longer live drops out with the flag
  // cleared, so that Schedule() can add it again.
  std::erase_if(updating,
                [](Component* component) { return !component || !(component->scheduled_ = component->live_); });

  DelayedCalls::RunDue();
  Routines::RunDue();
}

void World::EndFrame() {
  auto& doomed = Lasting<Agenda>().doomed;
  Routines::Settle();
  // A node's end can release a waiting routine, which can destroy further nodes.
  while (!doomed.empty()) {
    // Nodes doomed meanwhile go into the emptied list, for the next round.
    for (Handle<Node> node : std::exchange(doomed, {})) {
      if (!node) continue;
      node->Dismantle();
      node->Detach();
    }
    Routines::Settle();
  }
}

void World::NotifyFocus(bool focused) {
  NotifyAll("OnFocus", [=](Component& component) { component.OnFocus(focused); });
}

void World::Shutdown() {
  NotifyAll("OnQuit", [](Component& component) { component.OnQuit(); });
  Scenes::CloseEverything();
  EndFrame();
}
