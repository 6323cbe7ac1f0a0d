/*
 * Gives each object a slot and that slot's current generation; raising the generation turns all
 * the object's handles null at once.
 */
#include "engine/scene/handle.h"

#include <stdexcept>

#include "engine/base/lasting.h"

namespace {

struct Slots {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> free;
  int last_instance_id = 0;
};

}  // namespace

Object::Object() {
  Slots& slots = Lasting<Slots>();
  if (slots.free.empty()) {
    slots.free.push_back(slots.generations.size());
    slots.generations.push_back(1);
    // Growing the vector may move its storage, so the pointer that IsAlive() reads is renewed.
    generations_ = slots.generations.data();
  }
  identity_ = {slots.free.back(), slots.generations[slots.free.back()]};
  instance_id_ = ++slots.last_instance_id;
  slots.free.pop_back();
}

Object::~Object() { Expire(); }

void Object::Expire() {
  // After an early Expire(), the destructor must not free the slot twice.
  if (!IsAlive(identity_)) return;
  Slots& slots = Lasting<Slots>();
  ++slots.generations[identity_.slot];
  slots.free.push_back(identity_.slot);
}

void ThrowNullHandle() { throw std::logic_error("a node or component that is missing or destroyed was used"); }
