// The enumerations of the game data. Table cells hold their members by name, so the spellings are part of the format.
#pragma once

#include "engine/base/enum.h"

// Rounds and stages

NAMED_ENUM(E_RoundModeType, Tutorial, Score, Collect, Explore, Stage, Max);
NAMED_ENUM(E_StageGroupType, Working, ScoreMode, CollectMode, ExploreMode, Max);
NAMED_ENUM(E_ModeType, Time, Turn, Round, Max);
NAMED_ENUM(E_SupplyType, FillFall, FillTop, FillBottom, Max);
NAMED_ENUM(E_MissionTargetType, None, Score, DolType, DolIndex, CapsuleType, BottomType, GimmickType, GimmickIndex,
           TileType, TileIndex, TilePaint, Neon, LineClear, DrawCount, Max);
NAMED_ENUM(E_MissionProcess, Gain, Occupy, Max);

// Pieces

NAMED_ENUM(E_Ability, None, PropaByTurn, PropaByLC, ParasiteByTurn, SlideByTLC, MoveLeftNLC, MoveRightNLC, MoveUpNLC,
           MoveDownNLC, MoveRandomNLC, DamageBySame, FallBySame, DamageByUpper, FallByTLC, EatByTurn, CancelBomb,
           TransferByNLC, TransferByTurn, MagneticByLC, CreateChangeRand, CreateChangeByUser, Empty, PipeFall, PipeFirm,
           RecallFall, RecallFirm, RecallFix, RandGen, PreRandGen, Portal, SelfChangeSprite, RandomGimmick, NeonOn,
           TransferByLC, TransferByUser, NeonImmune, DeleteDolByGenTile, Max);
NAMED_ENUM(E_PaintType, None, Blue, Red, Max);
NAMED_ENUM(E_AttackType, LineClear, Bomb, Item, ForceKill, Max);

// How a piece takes one kind of attack. Normal turns it into its next form for each point of damage.
NAMED_ENUM(E_DamageApplyType, Normal, Death, Immune, DamageOp, Mission, Max);

// The rails that a new gimmick takes. "R_" is one of them at random; without it, one gimmick on each.
NAMED_ENUM(E_GimmickCreatePos, R_All, R_LR, R_UD, L, R, U, D, LR, UD, All, Max);

// Skills and stone-linked functions

NAMED_ENUM(E_SkillType, Magnet, SelectCreateChangeDol, SelectCreateDol, SelectHammer, DeleteDol, AddCapsule,
           RandCreateChangeDol, RandCreateDol, RandHammer, AddSkillGage, ScopeBomb, NextBlockChangeDol, SelectSlideDown,
           SelectClearDown, RandSlideDown, RandClearDown, SemiCreateDol, Max);
NAMED_ENUM(E_EffectType, None, Plasma, Trail, Max);

// A function's id divided by 1000.
NAMED_ENUM(E_FuncLinkType, None, Bomb, Turn, Time, Exp, Money, Paint, RandBox, SkillGaugeAdd, Max);

// Around the board

NAMED_ENUM(E_Money, Coin, Cash, Ruby, Max);
NAMED_ENUM(E_GoodsType, Coin, Ruby, Key, Max);
NAMED_ENUM(E_ShopItemType, None, Goods, SkillItem, Dol, Gimmick, Collection, Buff, Capsule, Promotion, Max);
NAMED_ENUM(E_CollectionApplyType, Skill, Drag, Gimmick, Dol, Buff, Capsule, Max);
NAMED_ENUM(E_AccountBuff, time, charge, respawn, lineclear, timedol, Max);
NAMED_ENUM(E_GuideType, None, UIClick, PopupMsg, PopupMsg_BtnOk, PopupMsg_Image, Max);
NAMED_ENUM(E_GuideMsgPosType, None, Up, Middle, Down, Max);
NAMED_ENUM(E_SpriteObject, Capsule, Dol, Gimmick, Goods, Mission, SkillItem, Tile, Buff, Max);
NAMED_ENUM(E_SoundType, BgmMain, BgmSub, Eff, Max);
