// The drawing layers of the in-game view; higher ones are in front. A part of the board adds its layer to the base
// order of its row. The effect layers and those from 2000 on are absolute.
#pragma once

#include "engine/base/enum.h"

NAMED_ENUM(E_IngameDepth, None = -1, Board = 0, BottomBlock = 5, TilePaint = 10, Tile = 11, TileDebug = 12,
           TileEffect = 13, TileDolPreview = 15, TileCapsulePreview = 16, DolFallBg = 20, Dol = 21, DolEffect = 22,
           Capsule = 30, DolDebug = 31, OverBlockTile = 90, OverBlockTileDebug = 91, TileDimm = 100, TileHilight = 101,
           MissionOk = 2000, RandGen = 2100, SkillGage = 2200, Max);
