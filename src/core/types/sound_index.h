// The sounds that the game asks for; each is a key of the sound table.
#pragma once

#include "engine/base/enum.h"

NAMED_ENUM(E_SoundIndex, LobbyBgm, IngameBgm, LogoReminder, Win, Lose, Reward, LeagueUp, FireWorks, Draw, Click,
           LineClear, Supply, Plasma, Mission, TurnChange, FinalRound, NoSpace, Bomb, Cracker, Paint, PlayReward,
           ClockRuns, Tick, Cuckoo, SkillCast, Gimmick, Generator, Collect, Damage, Flip, Max);
