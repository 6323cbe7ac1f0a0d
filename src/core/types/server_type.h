// The family of servers that the requests go to: live or development, main or sub.
#pragma once

#include "engine/base/enum.h"

NAMED_ENUM(E_ServerType, None, AmazonMain, AmazonSub, DevMain, DevSub, Max);
