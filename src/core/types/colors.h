// A palette of named colours.
#pragma once

#include "engine/base/math.h"

// Compile-time constants only, with no state. Rgb takes 0xRRGGBB and, where given, an alpha from 0
// to 1; the block shapes give their channels as fractions instead, so 167 / 255.0f is about 0.655.
// Some names are aliases and follow their source: a new D1 also recolours I2, and a new BgStep4
// also recolours BgApocalypse. A source must be declared before its alias. Equal literals are not
// linked: BgStep6 and Purple are both 0x6a3585, but changing one leaves the other. I4, T4 and X5
// have a cell layout in VT3 but no colour under their names here.
struct CLR {
  // Plain colours
  static constexpr Color White = kWhite, Red = Rgb(0xff0000), Pink = Rgb(0xff7eb6), Orange = Rgb(0xff9440),
                         Yellow = Rgb(0xffeb04), Green = Rgb(0x00ff00), Blue = Rgb(0x0000ff), Black = kBlack,
                         Cyan = Rgb(0x00ffff), Violet = Rgb(0xb05cf0), Gray = Rgb(0x808080), LgtGray = Rgb(0xc8c8c8),
                         LgtRed = Rgb(0xff8c8c), LgtBlue = Rgb(0x8cc0ff), LgtOrange = Rgb(0xffc08c),
                         LgtGreen = Rgb(0xa0eeaa), DarkGray = Rgb(0x484848), Dark = Rgb(0x202020),
                         DarkBlue = Rgb(0x120f35), LgtBlue2 = Rgb(0xb9b0f2), DarkRed = Rgb(0x8c1830),
                         DeepYellow = Rgb(0xe0a800), DeepGreen = Rgb(0x1c7c38), Purple = Rgb(0x6a3585),
                         DeepPurple = Rgb(0x40358f), Gold = Rgb(0xffd23c), Amethyst = Rgb(0x9966cc);

  // Shades and effects
  static constexpr Color DarkAlpha = Rgb(0x000000, 0.7f), Shadow = Rgb(0x000000, 0.35f), Burst = Rgb(0xfff2b0),
                         ExBurst = Rgb(0xffb060), Splash = Rgb(0x9ce8f0), Hazard1 = Rgb(0xff6040),
                         Hazard2 = Rgb(0xffb020), BgNormal = Rgb(0x1c1748), Brown = Rgb(0x8a5a34),
                         BrightYellow = Rgb(0xfff680), BrightBlue = Rgb(0x60c8ff);

  // Backgrounds by step
  static constexpr Color BgStep1 = Rgb(0x241a54), BgStep2 = Rgb(0x321f60), BgStep3 = Rgb(0x40256a),
                         BgStep4 = Rgb(0x4e2a74), BgStep5 = Rgb(0x5c307c), BgStep6 = Rgb(0x6a3585), BgGrndStep1 = White,
                         BgGrndStep2 = Rgb(0xece8fc), BgGrndStep3 = Rgb(0xdad2f8), BgGrndStep4 = Rgb(0xc8bef4),
                         BgGrndStep5 = Rgb(0xb4a8ee), BgGrndStep6 = Rgb(0xa092e6), BgBomb = BgStep1, BgColumn = BgStep2,
                         BgThunder = BgStep3, BgApocalypse = BgStep4, Success = Amethyst, Fail = White;

  // Block shapes; the larger ones repeat the colours of smaller ones
  static constexpr Color V3 = {167 / 255.0f, 0.1921f, 0.7803f, 1}, I3 = {0.2274f, 0.6352f, 178 / 255.0f, 1},
                         O4 = {0.3019f, 0.7568f, 0.3254f, 1}, J4 = {0.796f, 0.2627f, 0.3725f, 1},
                         L4 = {0.2352f, 122 / 255.0f, 0.8117f, 1}, S4 = {247 / 255.0f, 0.4901f, 0.1764f, 1},
                         Z4 = {0.6627f, 0.7725f, 0.1764f, 1}, D1 = {247 / 255.0f, 0.796f, 0.0627f, 1}, I2 = D1, J5 = J4,
                         L5 = L4, S5 = S4, Z5 = Z4, U5 = V3, O6 = O4;

  // Extras
  static constexpr Color Extra1 = Rgb(0xf2587e), Extra2 = Rgb(0x2fc4d4), S2 = Rgb(0xb9dc3c), Dot = Rgb(0xe8e4ff),
                         Hilight = Rgb(0xfffbe0), E1 = Gold, E2 = White, E3 = Rgb(0x7466d6);

  // Combos and themes
  static constexpr Color Combo1 = Rgb(0x55d068, 0.95f), Combo2 = Rgb(0x2fc4d4, 0.95f), Combo3 = Rgb(0x4690f5, 0.95f),
                         Combo4 = Rgb(0xb05cf0, 0.95f), Combo5 = Rgb(0xf2587e, 0.95f), ComboX = Rgb(0xffd23c, 0.95f),
                         Background = Rgb(0x120f35, 0.95f), BgBoss = Rgb(0x48102c, 0.95f),
                         Theme1 = Rgb(0x40358f, 0.95f), Theme2 = Rgb(0x24508c, 0.95f), Theme3 = Rgb(0x1c6c68, 0.95f),
                         Theme4 = Rgb(0x7c4424, 0.95f), Theme5 = Rgb(0x782c5c, 0.95f);

  // States
  static constexpr Color Full = Rgb(0x55d068), Empty = Rgb(0x2a2364), Select = Rgb(0xffe680), Stuck = Rgb(0xd04060),
                         Disable = Rgb(0x787490), NoBouns = Rgb(0x9894ac), UISkin = Rgb(0x7466d6),
                         UISkinDark = Rgb(0x2c2468), Invalid = Rgb(0xff4060), NoAlpha = Rgb(0xffffff, 0.0f),
                         HalfAlpha = Rgb(0xffffff, 0.5f), ThirdAlpha = Rgb(0xffffff, 0.66f),
                         FourthAlpha = Rgb(0xffffff, 0.75f), ResourceEnough = Rgb(0xa0eeaa);

  // Texts and bars
  static constexpr Color ButtonTxtNormal = Rgb(0xffffff), ButtonTxtReady = Rgb(0xfff2b0),
                         ButtonTxtActive = Rgb(0xffd23c), ButtonTxtComplete = Rgb(0xa0eeaa), NameReady = Rgb(0xe8e4ff),
                         NameActive = Rgb(0xffd23c), NameRecharge = Rgb(0xb9b0f2), BarTxtReady = Rgb(0xffffff),
                         BarTxtActive = Rgb(0xfff2b0), BarTxtComplete = Rgb(0xd8ffdc), BarTxtRecharge = Rgb(0xb9b0f2),
                         BarLocked = Rgb(0x484460), BarReady = Rgb(0x4690f5), BarActive = Rgb(0xff9440),
                         BarMaking = Rgb(0x2fc4d4), BarComplete = Rgb(0x55d068), BarRecharge = Rgb(0x7466d6);
};
