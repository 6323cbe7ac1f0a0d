// Pools of nodes made from templates. A copy is either idle (inactive, under the pool's node) or handed out.
// The copy that has been idle longest is handed out first, and an empty pool grows by one.
#pragma once

#include <deque>
#include <map>

#include "core/mono_singleton.h"
#include "engine/scene/template.h"

class ObjectPoolManager final : public MonoSingleton<ObjectPoolManager> {
 public:
  using Pool = std::deque<Handle<Node>>;

  void Init() override;

  // Destroys every copy, handed out or idle.
  void Release() override;

  // Making copies

  // A new pool gets `pool_size` copies, and none is made for 0; a pool that exists gets one more.
  Pool* CreatePoolList(const Template* source, unsigned pool_size);

  // The same, answering the pool's first copy.
  Node* CreatePool(const Template* source, unsigned pool_size);
  Node* AddPool(Pool& pool, const Template& source);

  // Handing out and taking back

  // An active copy at that local place with a scale of one, or null without a template.
  Node* Spawn(const Template* source, Node* parent, Vec3 position = {}, Quat rotation = {});

  // False, and nothing changes, for a node that is not handed out.
  bool Recycle(Node* copy);
  void Recycle(Node* copy, const Template* source);

  // Takes a node that the pool did not make in as an idle copy.
  void CreateAndRecycle(Node* node, const Template* source);

  // For one template, or for all when it is null

  void RecycleAll(const Template* source = nullptr);
  void DestroyPooled(const Template* source = nullptr);
  void DestroyAll(const Template* source = nullptr);

  // Drops the records of copies that were destroyed with their scene while they were handed out.
  void ForgetDestroyed();

 private:
  struct Spawned {
    Handle<Node> copy;
    const Template* source;
  };

  void Park(Node& copy, Pool& pool);

  std::map<const Template*, Pool> m_dicPool;
  std::map<int, Spawned> m_dicSpawned;  // by the copy's instance id
};
