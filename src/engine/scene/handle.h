// Weak references. Whatever derives from Object has one owner; everyone else keeps a Handle, which reads as null once
// its target is gone. A handle is a plain value that converts to and from a pointer.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <vector>

// Names one object for good: a slot is reused, but never in the same generation.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Identity() const { return identity_; }

  // Unique in the process, and never 0.
  int InstanceId() const { return instance_id_; }

  static bool IsAlive(ObjectId id) { return id.generation != 0 && generations_[id.slot] == id.generation; }

 protected:
  // Makes every handle read as null already.
  void Expire();

 private:
  static inline const uint32_t* generations_ = nullptr;

  ObjectId identity_;
  int instance_id_;
};

[[noreturn]] void ThrowNullHandle();

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target)
      : target_(target), id_(target ? target->Identity() : ObjectId{}) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return Object::IsAlive(id_) ? target_ : nullptr; }
  operator T*() const { return Get(); }

  // Going through a null handle throws, which ends only the callback or routine that did it.
  T* operator->() const {
    if (!Object::IsAlive(id_)) ThrowNullHandle();
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
  ObjectId id_;
};
