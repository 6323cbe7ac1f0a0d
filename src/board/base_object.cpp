/*
 * Hands an object's own node to the shared pool manager.
 */
#include "board/base_object.h"

#include "core/services/object_pool_manager.h"

void BaseObject::Recycle() { ObjectPoolManager::Instance().Recycle(&GetNode()); }
