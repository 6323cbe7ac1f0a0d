// The base of every service and scene controller: one component of its type, found in the open scenes or made on
// first use. An overriding Init() calls this one first, and an overriding Release() calls this one last.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/lasting.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

// A re-entrant lock, which spares every user of a singleton the standard threading headers.
class SingletonLock final {
 public:
  class Guard final {
   public:
    explicit Guard(SingletonLock& lock);
    Guard(const Guard&) = delete;
    ~Guard();

   private:
    SingletonLock& lock_;
  };

  SingletonLock();
  ~SingletonLock();

 private:
  struct Mutex;
  std::unique_ptr<Mutex> mutex_;
};

template <class T>
class MonoSingleton : public Component {
 public:
  static T& Instance() {
    Shared& shared = Lasting<Shared>();
    const SingletonLock::Guard guard(shared._lock);
    if (T* existing = LookUp(shared)) return *existing;
    T& made = Node::Create().Add<T>();
    shared._instance = made;
    return made;
  }

  // The same look-up, but null where Instance() would make one.
  static T* Existing() {
    Shared& shared = Lasting<Shared>();
    const SingletonLock::Guard guard(shared._lock);
    return LookUp(shared);
  }

  virtual void Init() { thisObject = thisTransform = GetNode(); }
  virtual void Release() { thisObject = thisTransform = nullptr; }

  // After Init().
  void SetDontDestroy() { thisObject->SurviveSceneChanges(); }

  // The singleton's own node, from Init() to Release().
  Handle<Node> thisObject;
  Handle<Node> thisTransform;

 protected:
  // How a service starts: the base Init(), a name for its node, and a life beyond the scene.
  void InitService(std::string_view name) {
    MonoSingleton::Init();
    thisObject->SetName(name);
    SetDontDestroy();
  }

  // For one that replaces another of its type, which may still be there.
  void BecomeInstance() { Lasting<Shared>()._instance = static_cast<T*>(this); }

 private:
  struct Shared {
    Handle<T> _instance;
    SingletonLock _lock;
  };

  // With the lock held: the services are asked for many times a frame, so the lock is taken once a look-up.
  static T* LookUp(Shared& shared) {
    if (!shared._instance) shared._instance = World::Find<T>();
    return shared._instance;
  }
};
