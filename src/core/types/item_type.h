// The kind of an item: its id divided by 100000.
#pragma once

#include "engine/base/enum.h"

NAMED_ENUM(E_ItemType, None, Goods, SkillItem, Shop = 4, RandomBox, Collections, Character, Profile, Package, Max);
