/*
 * Lends out copies of templates and takes them back for reuse instead of destroying them.
 * m_dicPool holds the idle copies of each template, hidden under this object's node, and
 * m_dicSpawned holds the lent ones by instance id, with the template they came from. Spawn() moves
 * a copy from the first to the second, and Recycle() moves it back.
 */
#include "core/services/object_pool_manager.h"

#include <vector>

void ObjectPoolManager::Init() {
  InitService("ObjectPoolManager");
  // The idle copies wait hidden, so their order under it shows nowhere: the list of each pool is their queue.
  GetNode().SetChildrenUnordered(true);
}

void ObjectPoolManager::Release() {
  DestroyAll();
  m_dicPool.clear();
  m_dicSpawned.clear();
}

ObjectPoolManager::Pool* ObjectPoolManager::CreatePoolList(const Template* source, unsigned pool_size) {
  if (!source) return nullptr;
  // The size counts only for a new pool; an existing one grows by a single copy. Two calls with
  // size 5 give 5 copies, then 6.
  const unsigned new_copies = m_dicPool.contains(source) ? 1 : pool_size;
  // Leaves before the pool is created, so CreatePool() can rely on a pool with at least one entry.
  if (new_copies == 0) return nullptr;
  Pool& pool = m_dicPool[source];
  for (unsigned i = 0; i < new_copies; ++i) AddPool(pool, *source);
  return &pool;
}

Node* ObjectPoolManager::CreatePool(const Template* source, unsigned pool_size) {
  const Pool* pool = CreatePoolList(source, pool_size);
  return pool ? pool->front().Get() : nullptr;
}

Node* ObjectPoolManager::AddPool(Pool& pool, const Template& source) {
  Node& copy = source.Instantiate(&GetNode());
  Park(copy, pool);
  return &copy;
}

Node* ObjectPoolManager::Spawn(const Template* source, Node* parent, Vec3 position, Quat rotation) {
  if (!source) return nullptr;
  // Creates an empty pool for a template seen for the first time, so no CreatePool() is needed
  // beforehand.
  Pool& pool = m_dicPool[source];
  while (!pool.empty() && !pool.front()) pool.pop_front();
  if (pool.empty()) AddPool(pool, *source);
  Node* copy = pool.front();
  pool.pop_front();
  if (m_dicSpawned.contains(copy->InstanceId())) return nullptr;

  // The parent comes first, because the position, rotation and scale below are relative to it.
  // They also overwrite what the last use left behind.
  copy->SetParent(parent);
  copy->Show();
  copy->SetLocalPosition(position);
  copy->SetLocalRotation(rotation);
  copy->SetLocalScale(1.0f);
  m_dicSpawned[copy->InstanceId()] = {copy, source};
  return copy;
}

bool ObjectPoolManager::Recycle(Node* copy) {
  const auto spawned = copy ? m_dicSpawned.find(copy->InstanceId()) : m_dicSpawned.end();
  // Covers null, nodes that were never lent and a second recycling of the same copy.
  if (spawned == m_dicSpawned.end()) return false;
  Recycle(copy, spawned->second.source);
  return true;
}

void ObjectPoolManager::Recycle(Node* copy, const Template* source) {
  if (!copy) return;
  // Forgotten first, so that a copy which recycles itself as it is disabled is not listed twice.
  m_dicSpawned.erase(copy->InstanceId());
  CreateAndRecycle(copy, source);
}

void ObjectPoolManager::CreateAndRecycle(Node* node, const Template* source) {
  // Without a template there is no pool to return to, and the node stays as it is.
  if (node && source) Park(*node, m_dicPool[source]);
}

void ObjectPoolManager::RecycleAll(const Template* source) {
  // Collected first, since Recycle() erases from the map being walked. Handles are kept because
  // recycling one copy may destroy another.
  std::vector<Handle<Node>> copies;
  for (const auto& [id, spawned] : m_dicSpawned) {
    if (!source || spawned.source == source) copies.push_back(spawned.copy);
  }
  for (Node* copy : copies) Recycle(copy);
}

void ObjectPoolManager::DestroyPooled(const Template* source) {
  for (auto& [pool_source, pool] : m_dicPool) {
    if (source && pool_source != source) continue;
    // The pool is emptied before the first Destroy(), so nothing that happens during destruction
    // can disturb this loop.
    for (Node* copy : std::exchange(pool, {})) {
      if (copy) copy->Destroy();
    }
  }
}

void ObjectPoolManager::DestroyAll(const Template* source) {
  // Lent copies must be back in their pools first, or DestroyPooled() would miss them.
  RecycleAll(source);
  DestroyPooled(source);
}

void ObjectPoolManager::ForgetDestroyed() {
  std::erase_if(m_dicSpawned, [](const auto& entry) { return !entry.second.copy; });
}

void ObjectPoolManager::Park(Node& copy, Pool& pool) {
  copy.Hide();
  // Joins at the back while Spawn() takes from the front, so the copy idle longest is used next.
  pool.push_back(copy);
  // A copy made by AddPool() is already under this node.
  if (copy.Parent() != &GetNode()) copy.SetParent(&GetNode());
}
