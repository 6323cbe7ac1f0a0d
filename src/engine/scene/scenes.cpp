/*
 * Holds the open scenes as a list of root nodes whose first is the active one, beside a root that
 * outlives scene changes. Load(), LoadAdditive() and Unload() only queue closures;
 * FinishRequests() runs them in order through Open() and Close(). Close() puts a nameless root in
 * place of the last scene, so that ActiveRoot() has a node to give.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/base/lasting.h"
#include "engine/base/log.h"

struct Scenes::State {
  State() { open.push_back(Node::MakeRoot("")); }

  size_t IndexOf(std::string_view name) const {
    // Gives open.size() for an unknown name, which IsLoaded() relies on; of two scenes with one
    // name, the first is found.
    return std::find_if(open.begin(), open.end(), [=](auto& root) { return root->Name() == name; }) - open.begin();
  }

  std::map<std::string, Builder> builders;
  std::vector<Action> requests;
  std::vector<std::unique_ptr<Node>> open;  // never empty; the first is the active scene
  std::unique_ptr<Node> lasting = Node::MakeRoot("Lasting");
};

void Scenes::Register(std::string_view name, Builder build) {
  Lasting<State>().builders[std::string(name)] = std::move(build);
}

void Scenes::Load(std::string_view name) {
  Lasting<State>().requests.push_back([name = std::string(name)] { Open(name, true); });
}

void Scenes::LoadAdditive(std::string_view name) {
  Lasting<State>().requests.push_back([name = std::string(name)] { Open(name, false); });
}

void Scenes::Unload(std::string_view name) {
  Lasting<State>().requests.push_back([name = std::string(name)] {
    // Looked up only now, because the requests before it may have changed the list.
    if (IsLoaded(name)) Close(Lasting<State>().IndexOf(name));
  });
}

bool Scenes::IsLoaded(std::string_view name) { return Lasting<State>().IndexOf(name) < Lasting<State>().open.size(); }

Node& Scenes::ActiveRoot() { return *Lasting<State>().open.front(); }
Node& Scenes::LastingRoot() { return *Lasting<State>().lasting; }

std::vector<Node*> Scenes::Roots() {
  std::vector<Node*> roots = {&LastingRoot()};
  for (const auto& root : Lasting<State>().open) roots.push_back(root.get());
  return roots;
}

void Scenes::FinishRequests() {
  // Taken out first: what a builder asks for goes into a fresh list and waits for the next call.
  for (const Action& request : std::exchange(Lasting<State>().requests, {})) Guarded("a scene load", request);
}

void Scenes::Open(const std::string& name, bool alone) {
  State& state = Lasting<State>();
  const auto builder = state.builders.find(name);
  if (builder == state.builders.end()) return Log::Error(fmt::format("there is no scene \"{}\"", name));

  if (alone) {
    for (size_t count = state.open.size(); count > 0; --count) Close(count - 1);
    // Closing the last scene left the nameless root that Close() put in; it goes too, so that the
    // new scene comes first.
    state.open.clear();
  }
  Node& root = *state.open.emplace_back(Node::MakeRoot(name));
  root.Hide();
  builder->second(root);
  root.Show();
}

void Scenes::Close(size_t index) {
  auto& open = Lasting<State>().open;
  open[index]->Dismantle();
  open.erase(open.begin() + index);
  if (open.empty()) open.push_back(Node::MakeRoot(""));
}

void Scenes::CloseEverything() {
  State& state = Lasting<State>();
  for (size_t count = state.open.size(); count > 0; --count) Close(count - 1);
  state.lasting->Dismantle();
  state.lasting = Node::MakeRoot("Lasting");
  state.requests.clear();
}
