// How a round ended.
#pragma once

#include "engine/base/enum.h"

// A new ending goes before Max, which closes the list.
NAMED_ENUM(E_GameResult, ForceExit, TimeOver_Ok, TimeOver_Fail, NoSpace_Ok, NoSpace_Fail, Explore_Success, Explore_Fail,
           Stage_Reward_Succeed, Stage_Reward_Failed, Stage_Mission_Failed, Tutorial, Max);
