/*
 * Wraps a recursive mutex in a scoped guard, so the thread that holds the lock can take it again.
 */
#include "core/mono_singleton.h"

#include <mutex>

struct SingletonLock::Mutex : std::recursive_mutex {};

SingletonLock::SingletonLock() : mutex_(std::make_unique<Mutex>()) {}

SingletonLock::~SingletonLock() = default;

SingletonLock::Guard::Guard(SingletonLock& lock) : lock_(lock) { lock_.mutex_->lock(); }

SingletonLock::Guard::~Guard() { lock_.mutex_->unlock(); }
